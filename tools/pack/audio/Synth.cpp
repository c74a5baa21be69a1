/*
 * Builds a layer of sound sample by sample from a line of options. The constructor sets the
 * defaults that depend on the wave and then lets the options replace them. Rendering runs an
 * oscillator or random noise through band-pass filters where the wave calls for it, and shapes the
 * result with curves and wobbles. Repeats are rendered one by one and mixed into the caller's
 * sound. All randomness has fixed seeds, so the same line gives the same layer each time.
 */
#include "pack/audio/Synth.h"

#include <numbers>
#include <random>
#include <span>

#include "pack/audio/Reading.h"
#include "runtime/core/Text.h"

namespace kz::audio {
namespace {

constexpr double turn = 2 * std::numbers::pi;
// Higher overtones only make a small speaker shrill.
constexpr double highestOvertoneHertz = 5000;
constexpr double formantSharpness = 4;

// A state-variable filter, which stays stable while its frequency glides.
class BandPass {
public:
    // Gives the band around `hertz`. At the centre the gain equals the sharpness, so 4 makes that
    // frequency four times as strong.
    double filter(double input, double hertz, double sharpness) {
        // The tangent grows without bound towards half the sample rate, so the frequency is capped
        // at 0.45 of the rate.
        const double g = std::tan(turn / 2 * std::min(hertz, sampleRate * 0.45) / sampleRate);
        const double band = (bandState + g * (input - lowState)) / (1 + g * (g + 1 / sharpness));
        const double low = lowState + g * band;
        // The two states carry the filter from one sample to the next, so each sound needs a fresh
        // BandPass and its samples in order.
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;
        return band;
    }

private:
    double bandState = 0;
    double lowState = 0;
};

// From -1 to 1. The standard distributions differ between libraries; the engine does not.
double nextRandom(std::mt19937& engine) {
    // The engine's 0 becomes -1 and its maximum becomes 1.
    return static_cast<double>(engine()) / std::mt19937::max() * 2 - 1;
}

std::vector<double> numbersOf(const std::string& text, std::string_view separator) {
    std::vector<double> numbers;
    for (const std::string& piece : Text::split(text, separator)) numbers.push_back(readNumber(piece));
    return numbers;
}

}  // namespace

// Needs at least one point; a single one gives a constant. With the points 1, 0.45, 0.18, 0.06 and
// 0, a progress of 0.375 is position 1.5, halfway between 0.45 and 0.18, so 0.315.
double Synth::Curve::at(double progress) const {
    const double position = progress * static_cast<double>(points.size() - 1);
    const auto index = static_cast<std::size_t>(position);
    return index + 1 < points.size() ? std::lerp(points[index], points[index + 1], position - index) : points.back();
}

// A factor between 1 - depth and 1 + depth. The default depth of 0 gives 1, which changes nothing.
double Synth::Wobble::at(double seconds) const {
    return 1 + depth * std::sin(turn * hertz * seconds);
}

Synth::Synth(const std::vector<std::string>& words) {
    static const Names<Wave> waves{{"sine", Wave::sine}, {"triangle", Wave::triangle}, {"square", Wave::square},
                                   {"saw", Wave::saw},   {"noise", Wave::noise},       {"voice", Wave::voice}};
    wave = lookUp(waves, words.front(), "statement");
    // This and the voice's flatter shape must come before the options are read, or they would
    // overwrite what the line asks for.
    readVowels("a");
    if (wave == Wave::voice) shape = {{0.6, 1, 0.9, 0.7, 0}};
    for (const std::string& word : std::span(words).subspan(1)) {
        const auto option = Text::split(word, "=");
        readOption(option.front(), option.back());
    }
}

void Synth::readOption(const std::string& name, const std::string& value) {
    static const Names<double Synth::*> numbers{{"at", &Synth::start},       {"for", &Synth::duration},
                                                {"fade", &Synth::fade},      {"volume", &Synth::volume},
                                                {"every", &Synth::interval}, {"sharp", &Synth::sharpness},
                                                {"rise", &Synth::rise},      {"scatter", &Synth::scatter}};

    const auto wobble = [&] {
        const auto pair = numbersOf(value, ",");
        if (pair.size() != 2) throw std::runtime_error(name + " takes HERTZ,DEPTH");
        return Wobble{pair[0], pair[1]};
    };

    if (name == "pitch") {
        pitch.points = numbersOf(value, ">");
    } else if (name == "shape") {
        shape.points = numbersOf(value, ">");
    } else if (name == "vibrato") {
        vibrato = wobble();
    } else if (name == "tremolo") {
        tremolo = wobble();
    } else if (name == "vowel") {
        readVowels(value);
    } else if (name == "times") {
        // A fraction is cut off, and with a count below 1 addTo adds nothing.
        repeats = static_cast<int>(readNumber(value));
    } else {
        // The table gives a pointer to a member, so a new numeric option needs only a field and an
        // entry there.
        this->*lookUp(numbers, name, "option") = readNumber(value);
    }
}

void Synth::readVowels(const std::string& value) {
    // The two lowest resonances of a child's mouth, in hertz.
    static const Names<std::pair<double, double>> vowels{{"a", {1000, 1500}}, {"e", {620, 2400}}, {"i", {380, 3000}},
                                                         {"o", {600, 1050}},  {"u", {420, 900}},  {"m", {280, 330}}};
    // Emptied first, because the constructor has already put in "a". Both curves get one point per
    // vowel and so glide together: halfway through "a>i" they stand at 690 and 2250 hertz.
    firstFormant = secondFormant = {};
    for (const std::string& vowel : Text::split(value, ">")) {
        const auto [first, second] = lookUp(vowels, vowel, "vowel");
        firstFormant.points.push_back(first);
        secondFormant.points.push_back(second);
    }
}

double Synth::oscillate(double phase, double hertz) const {
    double sum = std::sin(phase);
    if (wave == Wave::sine) return sum;
    // Triangle and square have only the odd overtones 3, 5, 7 and so on; saw and voice have all
    // from 2 up.
    const int step = wave == Wave::triangle || wave == Wave::square ? 2 : 1;
    // Counting at least 20 hertz ends the loop for a pitch at or near zero, with n below 250. A
    // square at 440 hertz stops after n = 11, which is 4840 hertz.
    for (int n = 1 + step; n * std::max(hertz, 20.0) < highestOvertoneHertz; n += step) {
        // Overtones fade out towards the limit, so none starts or stops abruptly while the pitch
        // glides.
        const double rollOff = 1 - n * hertz / highestOvertoneHertz;
        sum += std::sin(n * phase) * rollOff / (wave == Wave::triangle ? n * n : n);
    }
    return sum;
}

Samples Synth::render(double pitchFactor, unsigned seed) const {
    std::mt19937 engine(seed);
    BandPass first;
    BandPass second;
    double phase = 0;

    Samples layer(samplesIn(duration));
    for (std::size_t i = 0; i < layer.size(); ++i) {
        const double seconds = static_cast<double>(i) / sampleRate;
        const double progress = seconds / duration;
        const double hertz = pitch.at(progress) * pitchFactor * vibrato.at(seconds);
        // The phase is summed up step by step, not computed from the time, so that a changing
        // pitch bends the wave without a jump.
        phase += turn * hertz / sampleRate;

        double value = 0;
        if (wave == Wave::noise) {
            // Two filters in a row narrow the noise around the pitch more steeply than one would.
            value = second.filter(first.filter(nextRandom(engine), hertz, sharpness), hertz, sharpness);
        } else {
            value = oscillate(phase, hertz);
        }
        if (wave == Wave::voice) {
            // Here the filters work side by side on the same input, one for each resonance, and
            // their outputs add up.
            value = first.filter(value, firstFormant.at(progress), formantSharpness) +
                    second.filter(value, secondFormant.at(progress), formantSharpness);
        }
        // Ramps both ends to avoid clicks. With a fade of 0.004 seconds the factor is 0.25 at
        // 0.001 seconds, and 1 from 0.004 seconds until 0.004 before the end.
        const double edge = std::min(std::min(seconds, duration - seconds) / fade, 1.0);
        layer[i] = static_cast<float>(value * shape.at(progress) * tremolo.at(seconds) * edge);
    }
    return layer;
}

void Synth::addTo(Samples& sound) const {
    std::mt19937 engine(static_cast<unsigned>(repeats));
    for (int n = 0; n < repeats; ++n) {
        // With rise=2 the repeats have the factors 1, 2 and 4, and scatter=0.1 moves each by up to
        // a tenth. Each repeat draws three random numbers whatever the scatter, so changing it
        // leaves the noise seeds alone.
        const double pitchFactor = std::pow(rise, n) * (1 + scatter * nextRandom(engine));
        // Scatter only delays: with every=0.1 and scatter=0.5, the third repeat comes between 0.2
        // and 0.25 seconds after the start.
        const double delay = interval * (n + scatter * std::abs(nextRandom(engine)));
        const Samples layer = render(pitchFactor, static_cast<unsigned>(engine()));
        mixInto(sound, layer, samplesIn(start + delay), volume * layerGain(layer));
    }
}

}  // namespace kz::audio
