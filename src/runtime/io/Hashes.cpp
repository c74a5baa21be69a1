/*
 * Computes SHA-256 and turns bytes into hexadecimal or base64 text. sha256() pads a copy of the
 * data to whole 64-byte blocks, has absorb() mix each block into eight words of state, and writes
 * these out through hex(). Bytes become numbers by way of unsigned char, since a negative char
 * would spoil the shifts and digit lookups.
 */
#include "runtime/io/Hashes.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace kz::Hashes {
namespace {

using Word = std::uint32_t;
using State = std::array<Word, 8>;
constexpr std::size_t blockBytes = 64;
constexpr std::size_t rounds = 64;

// SHA-256's constants are the first 32 bits of the fractions of the roots of the first primes.
template <std::size_t count, class Root>
std::array<Word, count> rootFractions(Root root) {
    std::array<Word, count> words{};
    int number = 2;
    for (std::size_t found = 0; found < count; ++number) {
        int divisor = 2;
        while (number % divisor != 0) ++divisor;
        // The smallest divisor above 1 is the number itself only for a prime. fmod keeps the
        // fraction of the root, and ldexp moves its first 32 bits in front of the point.
        if (divisor == number) words[found++] = static_cast<Word>(std::ldexp(std::fmod(root(number), 1.0), 32));
    }
    return words;
}

Word bigEndianWord(BytesView bytes) {
    Word word = 0;
    // Holds four bytes at most. A shorter group ends up in the low bits, which base64() counts on
    // when it shifts.
    for (const unsigned char byte : bytes) word = word << 8 | byte;
    return word;
}

void appendBigEndian(Bytes& bytes, std::uint64_t number, int size) {
    while (size-- > 0) bytes += static_cast<char>(number >> (8 * size));
}

void absorb(State& state, BytesView block) {
    using std::rotr;
    static const auto constants = rootFractions<rounds>([](double prime) { return std::cbrt(prime); });
    std::array<Word, rounds> w{};
    for (std::size_t i = 0; i < 16; ++i) w[i] = bigEndianWord(block.substr(4 * i, 4));
    for (std::size_t i = 16; i < rounds; ++i) {
        w[i] = w[i - 16] + (rotr(w[i - 15], 7) ^ rotr(w[i - 15], 18) ^ (w[i - 15] >> 3)) + w[i - 7] +
               (rotr(w[i - 2], 17) ^ rotr(w[i - 2], 19) ^ (w[i - 2] >> 10));
    }
    State mixed = state;
    for (std::size_t i = 0; i < rounds; ++i) {
        const auto [a, b, c, d, e, f, g, h] = mixed;
        const Word first = h + (rotr(e, 6) ^ rotr(e, 11) ^ rotr(e, 25)) + ((e & f) ^ (~e & g)) + constants[i] + w[i];
        const Word second = (rotr(a, 2) ^ rotr(a, 13) ^ rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
        // The names above are copies of the old values, so `mixed` can be replaced as a whole. The
        // sums wrap at 32 bits, as the algorithm requires.
        mixed = {first + second, a, b, c, d + first, e, f, g};
    }
    for (std::size_t i = 0; i < state.size(); ++i) state[i] += mixed[i];
}

}  // namespace

std::string sha256(BytesView data) {
    constexpr int lengthBytes = 8;
    // Three bytes of data become 4 with the marker, 56 with the zeros and 64 with the length. Data
    // of 56 bytes has no room left for the length and grows to 128.
    Bytes padded = Bytes(data) + '\x80';
    while ((padded.size() + lengthBytes) % blockBytes != 0) padded += '\0';
    appendBigEndian(padded, std::uint64_t{8} * data.size(), lengthBytes);

    State state = rootFractions<8>([](double prime) { return std::sqrt(prime); });
    for (BytesView rest = padded; !rest.empty(); rest.remove_prefix(blockBytes)) absorb(state, rest);
    Bytes digest;
    for (const Word word : state) appendBigEndian(digest, word, sizeof word);
    return hex(digest);
}

std::string hex(BytesView data) {
    constexpr std::string_view digits = "0123456789abcdef";
    std::string text;
    for (const unsigned char byte : data) text += {digits[byte / 16], digits[byte % 16]};
    return text;
}

Bytes fromHex(std::string_view digits) {
    if (digits.size() % 2 != 0) return {};
    Bytes data;
    for (; !digits.empty(); digits.remove_prefix(2)) {
        unsigned char byte = 0;
        // Parsing stops at the first character that is no hexadecimal digit, so "1g" ends one
        // short and the whole result is empty.
        if (std::from_chars(digits.data(), digits.data() + 2, byte, 16).ptr != digits.data() + 2) return {};
        data += static_cast<char>(byte);
    }
    return data;
}

std::string base64(BytesView data) {
    constexpr std::string_view digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t start = 0; start < data.size(); start += 3) {
        const BytesView group = data.substr(start, 3);
        // A short last group is moved to the top of the 24 bits. The single byte 77 gives the
        // digits 19 and 16, then two fillers: "TQ==".
        const Word bits = bigEndianWord(group) << (8 * (3 - group.size()));
        for (std::size_t i = 0; i < 4; ++i) text += i <= group.size() ? digits[(bits >> (18 - 6 * i)) % 64] : '=';
    }
    return text;
}

}  // namespace kz::Hashes
