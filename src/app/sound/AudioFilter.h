#pragma once

#include <memory>
#include <string>
#include <vector>

namespace kz {

// Changes the voice in a whole recording: one channel at 44.1 kHz. This one leaves it as it is.
class AudioFilter {
public:
    using Samples = std::vector<float>;

    virtual ~AudioFilter() = default;

    // A new filter for that potion; any other name gives the pet's own voice.
    static std::unique_ptr<AudioFilter> getFilter(const std::string& name);

    virtual Samples applyFilter(const Samples& recording) { return recording; }
};

// The pet's own voice: faster and higher.
class KivoFilter : public AudioFilter {
public:
    static constexpr double shiftRange = 1.4;
    Samples applyFilter(const Samples& recording) override;
};

// Faster and higher still.
class HighPitchFilter : public AudioFilter {
public:
    static constexpr double shiftRange = 1.7;
    Samples applyFilter(const Samples& recording) override;
};

// Three quarters of the speed, and lower.
class LowPitchFilter : public AudioFilter {
public:
    Samples applyFilter(const Samples& recording) override;
};

// Ring modulation at 120 Hz.
class RobotFilter : public AudioFilter {
public:
    Samples applyFilter(const Samples& recording) override;

private:
    double freqShiftPhase = 0;
};

}  // namespace kz
