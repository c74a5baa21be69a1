/*
 * Reads a block of score text into players, notes and synths, and renders them as samples.
 * Statements are taken in order, and a part is read with the chords and steps above it: readPart
 * takes its options, stepsOf checks its bars, and addNotes puts the notes into the Band through a
 * function that turns names into keys. Tempo, transposition and level are applied in render, so
 * they hold for the whole band wherever they stand in the block.
 */
#include "pack/audio/Score.h"

#include <algorithm>

#include "pack/audio/Reading.h"
#include "runtime/core/Text.h"

namespace kz::audio {
namespace {

// Both stay below the voices, which a child must hear over them.
constexpr double musicDecibels = -27;
constexpr double effectDecibels = -21;
constexpr int octave = 12;
constexpr int offbeatSoftening = 8;

int readWhole(const std::string& word) {
    // A fraction is cut off toward zero: 2.7 reads as 2.
    return static_cast<int>(readNumber(word, true));
}

// Takes "c", "f#" or "Bb" off the front of `name`, and gives its semitones above C.
int takePitch(std::string& name) {
    static const Names<int> letters{{"c", 0}, {"d", 2}, {"e", 4}, {"f", 5}, {"g", 7}, {"a", 9}, {"b", 11}};
    const int natural = lookUp(letters, Text::lower(name.substr(0, 1)), "note");
    // For a name of one letter, name[1] is the closing null character, which may be read. An empty
    // name has already thrown in lookUp.
    const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    name.erase(0, accidental == 0 ? 1 : 2);
    return natural + accidental;
}

int noteKey(std::string name) {
    const int pitch = takePitch(name);
    // What is left of the name is the octave: "c4" is 0 + 12 * 5 = 60, and "Bb3" is 10 + 12 * 4 =
    // 58.
    return pitch + octave * (readWhole(name) + 1);
}

}  // namespace

Score::Score(const pack::SourceLine& block, bool isMusic) : isMusic(isMusic) {
    for (const pack::SourceLine& line : block.body) {
        std::string statement = line.text;
        // Lines below a statement continue it, each one starting a new bar.
        for (const pack::SourceLine& bars : line.body) statement += " | " + bars.text;
        text += statement + "\n";
        pack::blaming(line.place.text(), [&] { read(pack::splitWords(statement)); });
    }
    // Waits for the whole block, as tempo and chords may stand anywhere in it, and replaces the
    // value of a `loop` statement. Four chords of 8 steps at tempo 120 last 4 * 8 * 0.25 = 8 s.
    if (isMusic) loopSeconds = static_cast<double>(chords.size()) * stepsPerBar * stepSeconds();
}

void Score::read(const Words& words) {
    const std::string& keyword = words.front();
    if (words.size() < 2) throw std::runtime_error("\"" + keyword + "\" needs a value");

    if (keyword == "tempo") {
        tempo = std::max(readNumber(words[1]), 1.0);
    } else if (keyword == "steps") {
        // At least 1, because bars are found by dividing by it. Notes already placed do not move,
        // so this belongs above the parts.
        stepsPerBar = std::max(readWhole(words[1]), 1);
    } else if (keyword == "transpose") {
        transposition = readWhole(words[1]);
    } else if (keyword == "level") {
        extraDecibels = readNumber(words[1], true);
    } else if (keyword == "loop") {
        loopSeconds = readNumber(words[1]);
        if (loopSeconds < 0.1) throw std::runtime_error("a loop lasts at least 0.1 s");
    } else if (keyword == "chords") {
        for (std::string name : Words(words.begin() + 1, words.end())) {
            // takePitch shortens `name`, so only the kind of chord may remain: "F#m" gives the
            // root 6 and leaves "m".
            const int root = takePitch(name);
            if (!name.empty() && name != "m") throw std::runtime_error("a chord is major (F) or minor (Fm)");
            chords.push_back({root, name == "m"});
        }
    } else if (keyword == "play" || keyword == "follow" || keyword == "drums") {
        readPart(words);
    } else {
        synths.emplace_back(words);
    }
}

void Score::readPart(const Words& words) {
    const std::string& keyword = words.front();
    auto word = words.begin() + 1;
    if (keyword == "drums") {
        band.addDrummer();
    } else {
        // read has made sure that a second word exists.
        band.addPlayer(*word++);
    }

    // `to` defaults to the last chord read so far, which is why chords belong above the parts that
    // use them.
    Names<int> options{{"volume", 80}, {"octave", 4}, {"from", 1}, {"to", static_cast<int>(chords.size())}};
    for (; word != words.end() && Text::contains(*word, "="); ++word) {
        const Words option = Text::split(*word, "=");
        // Refuses an unknown option, which the indexing below would quietly add to the map.
        lookUp(options, option.front(), "option");
        options[option.front()] = readWhole(option.back());
    }

    const Words steps = stepsOf({word, words.end()});
    // Bars count from 1 in the source and from 0 here, and `to` is included: from=2 to=4 starts at
    // bar 1 and plays three bars.
    const int firstBar = std::max(options["from"], 1) - 1;
    // In music the notation repeats until the last bar is filled; an effect plays its steps once.
    const int stepCount = isMusic ? (options["to"] - firstBar) * stepsPerBar : static_cast<int>(steps.size());
    if (steps.empty() || stepCount <= 0)
        throw std::runtime_error("a part needs notes, and in music the chords above it");
    addNotes(steps, firstBar, stepCount, options["volume"], [&](const std::string& name, int bar) {
        if (keyword == "drums") return Band::drumKey(name);
        if (keyword == "play") return noteKey(name);
        return chordKey(name, bar) + octave * (options["octave"] + 1);
    });
}

Score::Words Score::stepsOf(const Words& notation) const {
    Words steps;
    const auto endBar = [&] {
        // Compares the total so far with whole bars, so a "|" at the very start or two in a row
        // pass.
        if (!isMusic || steps.size() % stepsPerBar == 0) return;
        throw std::runtime_error("bar " + std::to_string((steps.size() + stepsPerBar / 2) / stepsPerBar) +
                                 " does not have " + std::to_string(stepsPerBar) + " steps");
    };
    for (const std::string& word : notation) {
        if (word == "|") {
            endBar();
        } else {
            steps.push_back(word);
        }
    }
    endBar();
    return steps;
}

void Score::addNotes(const Words& steps, int firstBar, int stepCount, int velocity, const KeyReader& keyOf) {
    const auto stepAt = [&](int index) -> const std::string& { return steps[index % steps.size()]; };
    for (int index = 0; index < stepCount; ++index) {
        if (stepAt(index) == "." || stepAt(index) == "-") continue;
        // Each "-" holds the note before it: "c4 - - ." lasts three steps. A hold can run on where
        // the pattern repeats, but not past the last step.
        int length = 1;
        while (index + length < stepCount && stepAt(index + length) == "-") ++length;

        const int step = firstBar * stepsPerBar + index;
        // A step is half a beat, so odd steps fall between the beats: volume 80 becomes 72 there.
        const int softening = isMusic && step % 2 == 1 ? offbeatSoftening : 0;
        for (const std::string& name : Text::split(stepAt(index), "+")) {
            // The bar is counted from the start of the score, which is how `follow` finds its
            // chord.
            band.add({step, length, keyOf(name, step / stepsPerBar), velocity - softening});
        }
    }
}

int Score::chordKey(const std::string& degree, int bar) const {
    static const Names<int> degrees{{"1", 0}, {"3", 4}, {"5", 7}, {"8", 12}, {"10", 16}};
    if (bar >= std::ssize(chords)) throw std::runtime_error("bar " + std::to_string(bar + 1) + " has no chord");
    const Chord& chord = chords[bar];
    const int interval = lookUp(degrees, degree, "chord note");
    // Covers both "3" and "10", as 4 and 16 leave the same remainder.
    const bool isThird = interval % octave == 4;
    // Roots from G up go below C, which keeps the chords close together.
    const int root = chord.root >= 7 ? chord.root - octave : chord.root;
    // The "3" of Am is 9 - 12 + 4 - 1 = 0, a C, to which readPart adds 60 at the default octave.
    return root + interval - (chord.minor && isThird ? 1 : 0);
}

Samples Score::render(Studio& studio) const {
    Samples sound;
    if (!band.empty()) {
        const Samples performance = band.perform(stepSeconds(), transposition, studio);
        // Brings the band to the common loudness of layers before the synths join it.
        mixInto(sound, performance, 0, layerGain(performance));
    }
    for (const Synth& synth : synths) synth.addTo(sound);
    thinBass(sound);

    // A loop must keep its exact length to stay in time, so it is not trimmed.
    if (loopSeconds > 0) {
        closeLoop(sound, samplesIn(loopSeconds));
    } else {
        trim(sound);
    }
    // Comes last, because mixing, filtering and looping all change the level.
    setLoudness(sound, (isMusic ? musicDecibels : effectDecibels) + extraDecibels);
    return sound;
}

}  // namespace kz::audio
