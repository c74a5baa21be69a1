/*
 * Loads the phones of a model definition and answers which senones a phone has between given
 * neighbours. The constructor reads the file front to back, so its steps must keep the file's
 * order: names, tree, phone records, sequences. Afterwards the tables do not change. A lookup goes
 * from a triphone's place to a sequence number, and from there to three senones.
 */
#include "platform/backends/sphinx/PhoneSet.h"

#include <algorithm>
#include <fstream>

namespace kz {
namespace {

// These values are compared with the position byte of a record and index the triphone table, so
// their order is fixed by the file.
enum WordPosition { inside, atBeginning, atEnd, alone, positionCount };

// Preamble, Counts and PhoneRecord are filled byte for byte from the file, so the order and width
// of their fields must not change.
struct Preamble {
    std::array<char, 4> magic;
    std::int32_t version, descriptionLength;
};

struct Counts {
    std::int32_t plainPhones, phones, statesPerPhone, plainSenones, senones, matrices, sequences, contexts, treeNodes,
        silence;
};

struct PhoneRecord {
    std::int32_t sequence, matrix;
    std::uint8_t position, base, left, right;
};

constexpr int treeNodeBytes = 8;
// A record holds each phone number in one byte.
constexpr int mostPlainPhones = 255;

template <class T>
T read(std::istream& input) {
    T value{};
    input.read(reinterpret_cast<char*>(&value), sizeof value);
    return value;
}

}  // namespace

PhoneSet::PhoneSet(const std::filesystem::path& modelFolder) {
    const auto file = modelFolder / "mdef";
    std::ifstream input(file, std::ios::binary);
    // The stream is tested as well, so one call after a read also catches a file that ends early.
    const auto require = [&](bool condition) {
        if (!condition || !input) throw std::runtime_error("Not a usable model definition: " + file.string());
    };

    const auto preamble = read<Preamble>(input);
    require(std::string_view(preamble.magic.data(), preamble.magic.size()) == "BMDF");
    input.seekg(preamble.descriptionLength, std::ios::cur);
    const auto counts = read<Counts>(input);
    require(counts.statesPerPhone == statesPerPhone && counts.plainPhones <= mostPlainPhones && counts.silence >= 0 &&
            counts.silence < counts.plainPhones && counts.plainPhones <= counts.phones);
    silencePhone = counts.silence;
    senoneTotal = counts.senones;

    names.resize(counts.plainPhones);
    for (auto& name : names) std::getline(input, name, '\0');
    // The tree starts at the next multiple of 4: position 101 gives 104, and 100 stays 100. It is
    // skipped unread.
    const std::streamoff tree = (static_cast<std::streamoff>(input.tellg()) + 3) / 4 * 4;
    input.seekg(tree + std::streamoff{counts.treeNodes} * treeNodeBytes);

    // The place just past the last one is the table's size: 4 positions and 40 phones give 256000
    // entries. This needs `names` at its full size.
    triphoneSequences.assign(placeOf(positionCount, 0, 0, 0), -1);
    for (int phone = 0; phone < counts.phones; ++phone) {
        const auto record = read<PhoneRecord>(input);
        require(record.sequence >= 0 && record.sequence < counts.sequences);
        if (phone < count()) {
            plainSequences.push_back(record.sequence);
        } else {
            require(record.position < positionCount && std::max({record.left, record.base, record.right}) < count());
            triphoneSequences[placeOf(record.position, record.left, record.base, record.right)] = record.sequence;
        }
    }

    require(read<std::int32_t>(input) == counts.sequences * statesPerPhone);
    for (int sequence = 0; sequence < counts.sequences; ++sequence) {
        sequences.push_back(read<Senones>(input));
        require(std::ranges::max(sequences.back()) < senoneTotal);
    }

    plainSenones.resize(senoneTotal);
    for (int phone = 0; phone < count(); ++phone) {
        require(std::ranges::max(senones(phone)) < count() * statesPerPhone);
        for (const auto senone : senones(phone)) plainSenones[senone] = senone;
    }
    for (std::size_t place = 0; place < triphoneSequences.size(); ++place) {
        if (triphoneSequences[place] < 0) continue;
        // This undoes placeOf: with 40 phones, position 0, left 2, phone 5 and right 7 give 3407,
        // and 3407 / 40 % 40 is 5.
        const Senones& plain = senones(static_cast<int>(place / names.size() % names.size()));
        for (int state = 0; state < statesPerPhone; ++state) {
            plainSenones[sequences[triphoneSequences[place]][state]] = plain[state];
        }
    }
}

int PhoneSet::find(std::string_view name) const {
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) throw std::runtime_error("The acoustic model has no phone " + std::string(name));
    return static_cast<int>(found - names.begin());
}

bool PhoneSet::isFiller(int phone) const {
    return phone == silencePhone || names[phone].starts_with('+');
}

const PhoneSet::Senones& PhoneSet::senones(int left, int phone, int right, bool beginsWord, bool endsWord) const {
    const WordPosition exact = beginsWord ? (endsWord ? alone : atBeginning) : (endsWord ? atEnd : inside);
    // A triphone known only from another place in a word is preferred to the plain phone, which is
    // the last resort.
    for (const WordPosition position : {exact, inside, atBeginning, atEnd, alone}) {
        const std::int32_t sequence = triphoneSequences[placeOf(position, left, phone, right)];
        if (sequence >= 0) return sequences[sequence];
    }
    return senones(phone);
}

std::size_t PhoneSet::placeOf(int position, int left, int phone, int right) const {
    const std::size_t size = names.size();
    return ((position * size + left) * size + phone) * size + right;
}

}  // namespace kz
