#pragma once

#include <string>

#include "pack/audio/Samples.h"

namespace kz::audio {

// One synthesised layer of an effect: a tone, a band of noise or a cartoon voice.
class Synth {
public:
    // Takes the words of a line such as `sine for=0.2 pitch=400>900`. Throws for what it does not know.
    explicit Synth(const std::vector<std::string>& words);

    void addTo(Samples& sound) const;

private:
    enum class Wave { sine, triangle, square, saw, noise, voice };

    // Values spread evenly over the layer's length.
    struct Curve {
        std::vector<double> points;

        [[nodiscard]] double at(double progress) const;
    };
    struct Wobble {
        double hertz = 0;
        double depth = 0;

        [[nodiscard]] double at(double seconds) const;
    };

    void readOption(const std::string& name, const std::string& value);
    void readVowels(const std::string& value);
    [[nodiscard]] double oscillate(double phase, double hertz) const;
    [[nodiscard]] Samples render(double pitchFactor, unsigned seed) const;

    Wave wave;
    double start = 0;
    double duration = 0.2;
    double fade = 0.004;
    double volume = 1;
    Curve pitch{{440}};
    Curve shape{{1, 0.45, 0.18, 0.06, 0}};
    Curve firstFormant;
    Curve secondFormant;
    double sharpness = 1;
    Wobble vibrato;
    Wobble tremolo;
    int repeats = 1;
    double interval = 0;
    double rise = 1;
    double scatter = 0;
};

}  // namespace kz::audio
