#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kz {

// The phones of an acoustic model, and the states (senones) that each one goes through between two neighbours.
class PhoneSet {
public:
    static constexpr int statesPerPhone = 3;
    using Senones = std::array<std::uint16_t, statesPerPhone>;

    // Reads the binary "mdef" of a model folder. Throws std::runtime_error.
    explicit PhoneSet(const std::filesystem::path& modelFolder);

    [[nodiscard]] int count() const { return static_cast<int>(names.size()); }
    [[nodiscard]] int silence() const { return silencePhone; }
    [[nodiscard]] int senoneCount() const { return senoneTotal; }
    // Throws std::runtime_error for a name that the model does not have.
    [[nodiscard]] int find(std::string_view name) const;
    // Silence and the noises.
    [[nodiscard]] bool isFiller(int phone) const;

    [[nodiscard]] const Senones& senones(int phone) const { return sequences[plainSequences[phone]]; }
    [[nodiscard]] const Senones& senones(int left, int phone, int right, bool beginsWord, bool endsWord) const;
    // The senone of the same phone and state without regard to neighbours. These come first among the senones.
    [[nodiscard]] int plainSenone(int senone) const { return plainSenones[senone]; }

private:
    [[nodiscard]] std::size_t placeOf(int position, int left, int phone, int right) const;

    std::vector<std::string> names;
    int silencePhone = 0;
    int senoneTotal = 0;
    std::vector<Senones> sequences;
    std::vector<std::uint16_t> plainSenones;
    std::vector<std::int32_t> plainSequences;
    // By `placeOf`; -1 where the model has no such triphone.
    std::vector<std::int32_t> triphoneSequences;
};

}  // namespace kz
