#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "platform/backends/sphinx/PhoneSet.h"

struct ps_decoder_s;

namespace kz {

// For every 10 ms of a sound, how badly each senone fits it, in tenths of a nat; the best one costs 0.
struct SenoneCosts {
    int frames = 0;
    int senones = 0;
    std::vector<std::int16_t> values;

    [[nodiscard]] const std::int16_t* at(int frame) const { return &values[static_cast<std::size_t>(frame) * senones]; }
};

// One language's model folder, loaded into PocketSphinx. The sound is scored once here and then compared with any
// number of phrases, on one scale.
class AcousticModel {
public:
    static constexpr int sampleRate = 16000;

    // Both throw std::runtime_error.
    AcousticModel(const std::filesystem::path& folder, const std::filesystem::path& workFolder);
    SenoneCosts score(std::span<const std::int16_t> samples);

    [[nodiscard]] const PhoneSet& phones() const { return phoneSet; }

private:
    using Cepstra = std::vector<std::vector<float>>;

    Cepstra cepstraOf(std::span<const std::int16_t> samples);
    void removeChannel(Cepstra& cepstra) const;

    PhoneSet phoneSet;
    std::filesystem::path logFolder;
    std::shared_ptr<ps_decoder_s> decoder;
    std::vector<float> usualMean;
};

}  // namespace kz
