/*
 * Compares the encoder's output byte by byte and reads back files cut at every possible length.
 */
#include "app/utils/WaveEncoder.h"

#include <gtest/gtest.h>

#include "platform/WaveFile.h"

namespace kz {
namespace {

using namespace std::string_literals;

TEST(WaveEncoder, WritesTheBytesThatTheServiceExpects) {
    // The s suffix keeps the zero bytes, at which a plain C string would end.
    const Bytes header =
        "RIFF\x32\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x44\xAC\0\0\x88\x58\1\0\2\0\x10\0"
        "data\6\0\0\0"s;
    EXPECT_EQ(WaveEncoder().encode(std::vector{0.5F, -1.F, 1.5F}, 1, 16), header + "\xFF\x3F\x01\x80\xFE\xBF");
}

TEST(WaveEncoder, AFileThatIsCutAnywhereIsReadAsFarAsItGoes) {
    const Bytes file = WaveEncoder().encode(std::vector{0.5F, 0.F, -0.5F, 0.F}, 2, 16, 16000);
    for (std::size_t size = 0; size <= file.size(); ++size) {
        const auto sound = readWaveFile(file.substr(0, size));
        // The header takes 44 bytes; from there on any length is readable, even one that ends
        // inside a sample.
        ASSERT_EQ(sound.has_value(), size >= 44) << size;
    }
    EXPECT_EQ(readWaveFile(file)->rate, 16000);
    // The samples alternate between two channels, and the reader keeps the first: 0.5, then -0.5.
    EXPECT_NEAR(readWaveFile(file)->samples.at(1), -0.5, 0.001);
}

}  // namespace
}  // namespace kz
