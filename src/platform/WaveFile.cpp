/*
 * Walks the chunks of a RIFF/WAVE file held in memory and turns its 16-bit PCM data into samples.
 * readWaveSamples checks the header and format before it uses any number from them, then copies
 * all channels in turn. readWaveFile builds on it, keeping the first channel alone as floats from
 * -1 up to just under 1.
 */
#include "platform/WaveFile.h"

#include <algorithm>
#include <cstdint>

namespace kz {
namespace {

constexpr std::size_t fileHeaderBytes = 12;
constexpr std::size_t chunkHeaderBytes = 8;
constexpr std::size_t formatBytes = 16;
constexpr std::uint32_t pcmFormat = 1;
constexpr std::uint32_t lowestRate = 4000;
constexpr std::uint32_t highestRate = 192000;

// Reads from the last byte down, so the bytes 10 27 (hex) become 0x27 and then 0x2710, which is
// 10000. The caller makes sure that all `size` bytes exist.
std::uint32_t littleEndian(BytesView bytes, std::size_t place, std::size_t size) {
    std::uint32_t value = 0;
    while (size-- > 0) value = value << 8 | static_cast<unsigned char>(bytes[place + size]);
    return value;
}

// Sizes that reach past the end of the file are common, and mean "the rest".
std::optional<BytesView> chunk(BytesView file, BytesView name) {
    for (BytesView rest = file.substr(fileHeaderBytes); rest.size() >= chunkHeaderBytes;) {
        const std::size_t size = littleEndian(rest, 4, 4);
        if (rest.starts_with(name)) return rest.substr(chunkHeaderBytes, size);
        // Chunks start at even places: one of 5 bytes takes 8 + 5 + 1 = 14. The minimum keeps an
        // oversized length from moving past the end, which remove_prefix does not allow.
        rest.remove_prefix(std::min(rest.size(), chunkHeaderBytes + size + size % 2));
    }
    return std::nullopt;
}

}  // namespace

std::optional<WaveSamples> readWaveSamples(BytesView file) {
    if (file.size() < fileHeaderBytes || !file.starts_with("RIFF") || file.substr(8, 4) != "WAVE") return std::nullopt;
    const auto format = chunk(file, "fmt ");
    const auto data = chunk(file, "data");
    if (!format || !data || format->size() < formatBytes) return std::nullopt;

    const std::size_t channels = littleEndian(*format, 2, 2);
    const std::uint32_t rate = littleEndian(*format, 4, 4);
    if (littleEndian(*format, 0, 2) != pcmFormat || littleEndian(*format, 14, 2) != 16 || channels == 0 ||
        rate < lowestRate || rate > highestRate) {
        return std::nullopt;
    }

    WaveSamples sound{.rate = static_cast<int>(rate), .channels = static_cast<int>(channels)};
    // Only whole frames: a cut file ends with the last sample of its last channel.
    const std::size_t frameBytes = 2 * channels;
    // Dividing first drops a partial frame: 10 bytes of stereo hold 2 frames of 4 bytes, so 4
    // samples.
    sound.samples.reserve(data->size() / frameBytes * channels);
    for (std::size_t frame = 0; frame + frameBytes <= data->size(); frame += frameBytes) {
        for (std::size_t place = frame; place < frame + frameBytes; place += 2) {
            sound.samples.push_back(static_cast<std::int16_t>(littleEndian(*data, place, 2)));
        }
    }
    return sound;
}

std::optional<Utterance> readWaveFile(BytesView file) {
    const auto wave = readWaveSamples(file);
    if (!wave) return std::nullopt;
    Utterance sound{.rate = wave->rate};
    sound.samples.reserve(wave->samples.size() / wave->channels);
    for (std::size_t place = 0; place < wave->samples.size(); place += wave->channels) {
        sound.samples.push_back(static_cast<float>(wave->samples[place]) / 32768);
    }
    return sound;
}

}  // namespace kz
