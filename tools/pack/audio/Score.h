#pragma once

#include <functional>

#include "pack/audio/Band.h"
#include "pack/audio/Synth.h"
#include "pack/source/SourceLine.h"

namespace kz::audio {

// One `music` or `effect` block of content/sounds (docs/sounds.md).
class Score {
public:
    // Throws, with file and line, for what it cannot read.
    Score(const pack::SourceLine& block, bool isMusic);

    // All that the sound depends on.
    [[nodiscard]] const std::string& ingredients() const { return text; }
    [[nodiscard]] Samples render(Studio& studio) const;

private:
    using Words = std::vector<std::string>;
    // The MIDI key that a name in a part stands for in the given bar.
    using KeyReader = std::function<int(const std::string& name, int bar)>;

    struct Chord {
        int root;
        bool minor;
    };

    void read(const Words& words);
    void readPart(const Words& words);
    [[nodiscard]] Words stepsOf(const Words& notation) const;
    void addNotes(const Words& steps, int firstBar, int stepCount, int velocity, const KeyReader& keyOf);
    [[nodiscard]] int chordKey(const std::string& degree, int bar) const;
    [[nodiscard]] double stepSeconds() const { return 30 / tempo; }

    bool isMusic;
    std::string text;
    // In beats a minute. A step is half a beat.
    double tempo = 120;
    int stepsPerBar = 8;
    int transposition = 0;
    double extraDecibels = 0;
    double loopSeconds = 0;
    std::vector<Chord> chords;
    Band band;
    std::vector<Synth> synths;
};

}  // namespace kz::audio
