/*
 * Gathers players with their notes and turns them into samples. midiFile lays everything out as a
 * MIDI file with a single track, and perform gives that file to the fluidsynth program and decodes
 * the wave file that comes back. Notes go to the player added last, so addPlayer or addDrummer
 * must come before the first note.
 */
#include "pack/audio/Band.h"

#include <algorithm>

#include "pack/audio/Reading.h"

namespace kz::audio {
namespace {

constexpr const char* soundFont = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";
// Counted from 0. General MIDI reserves this channel for percussion.
constexpr int drumChannel = 9;
constexpr int channelCount = 16;
constexpr int ticksPerStep = 96;
// A note ends a little early, so that the same key can be struck again.
constexpr int gapTicks = 6;
constexpr double ringSeconds = 2.5;

enum Status { noteOff = 0x80, noteOn = 0x90, programChange = 0xc0 };

Bytes bytesOf(std::initializer_list<int> values) {
    return {values.begin(), values.end()};
}

// Bytes beyond `width` are dropped; 96 in two bytes is 0x00 0x60.
Bytes bigEndian(std::size_t value, int width) {
    Bytes bytes;
    while (width-- > 0) bytes += static_cast<char>(value >> (8 * width));
    return bytes;
}

// Seven bits to a byte, highest first, with the top bit set on all but the last: 200 is 1 * 128 +
// 72 and gives 0x81 0x48. A negative value would never shift down to 0.
Bytes variableLength(int value) {
    Bytes bytes = bytesOf({value & 0x7f});
    while (value >>= 7) bytes.insert(0, bytesOf({0x80 | (value & 0x7f)}));
    return bytes;
}

}  // namespace

void Band::addPlayer(const std::string& instrument) {
    static const Names<int> programs{
        {"piano", 0},       {"e-piano", 4},       {"celesta", 8},       {"glockenspiel", 9}, {"music-box", 10},
        {"vibraphone", 11}, {"marimba", 12},      {"xylophone", 13},    {"bells", 14},       {"accordion", 21},
        {"harmonica", 22},  {"guitar", 24},       {"steel-guitar", 25}, {"bass", 32},        {"finger-bass", 33},
        {"violin", 40},     {"cello", 42},        {"double-bass", 43},  {"pizzicato", 45},   {"harp", 46},
        {"strings", 48},    {"trumpet", 56},      {"trombone", 57},     {"tuba", 58},        {"muted-trumpet", 59},
        {"horn", 60},       {"saxophone", 65},    {"oboe", 68},         {"bassoon", 70},     {"clarinet", 71},
        {"flute", 73},      {"pan-flute", 75},    {"whistle", 78},      {"ocarina", 79},     {"banjo", 105},
        {"kalimba", 108},   {"steel-drums", 114}, {"birds", 123},       {"applause", 126}};

    // Players get channels 0 to 8 and 10 to 15, which makes 15. Drummers share channel 9 and take
    // none of these.
    if (nextChannel == drumChannel) ++nextChannel;
    if (nextChannel == channelCount) throw std::runtime_error("a score has room for 15 instruments");
    players.push_back({nextChannel++, lookUp(programs, instrument, "instrument")});
}

void Band::addDrummer() {
    players.push_back({drumChannel, 0});
}

int Band::drumKey(const std::string& name) {
    static const Names<int> keys{{"kick", 36},   {"stick", 37}, {"snare", 38}, {"clap", 39},       {"hat", 42},
                                 {"cymbal", 49}, {"bongo", 60}, {"conga", 63}, {"tambourine", 54}, {"shaker", 70},
                                 {"tick", 76},   {"tock", 77},  {"ting", 81},  {"sleigh", 83}};
    return lookUp(keys, name, "drum");
}

Bytes Band::midiFile(double stepSeconds, int transposition) const {
    // Sorted by tick, since the file stores the time between events. Events of the same tick stay
    // in the order they were added, which keeps a program change ahead of its player's first note.
    std::multimap<int, Bytes> events;
    // Microseconds to a quarter note. The header gives a quarter note ticksPerStep ticks, so a
    // step is a quarter here, and 0.25 s is written as 250000.
    events.emplace(0, bytesOf({0xff, 0x51, 3}) + bigEndian(std::lround(stepSeconds * 1e6), 3));
    for (const auto& [channel, program, notes] : players) {
        events.emplace(0, bytesOf({programChange | channel, program}));
        for (const Note& note : notes) {
            // A drum key selects an instrument and not a pitch, so it is not transposed.
            const int key = std::clamp(note.key + (channel == drumChannel ? 0 : transposition), 0, 127);
            // MIDI takes a note-on with velocity 0 for a note-off, hence the lower bound of 1.
            events.emplace(note.step * ticksPerStep,
                           bytesOf({noteOn | channel, key, std::clamp(note.velocity, 1, 127)}));
            // A note of one step at step 2 lasts from tick 192 to 282, and the next step begins at
            // 288.
            events.emplace((note.step + note.length) * ticksPerStep - gapTicks, bytesOf({noteOff | channel, key, 0}));
        }
    }
    // Leaves the last notes time to ring: 2.5 s at 0.25 s a step is 960 ticks.
    const int end = events.rbegin()->first + static_cast<int>(ringSeconds / stepSeconds * ticksPerStep);
    events.emplace(end, bytesOf({0xff, 0x2f, 0}));

    Bytes track;
    int now = 0;
    for (const auto& [tick, event] : events) {
        track += variableLength(tick - now) + event;
        now = tick;
    }
    const Bytes header = bigEndian(6, 4) + bigEndian(0, 2) + bigEndian(1, 2) + bigEndian(ticksPerStep, 2);
    return "MThd" + header + "MTrk" + bigEndian(track.size(), 4) + track;
}

Samples Band::perform(double stepSeconds, int transposition, Studio& studio) const {
    const pack::Path wave = studio.newFile(".wav");
    // Unpacking only the instruments that play saves seconds.
    Studio::run({"fluidsynth", "-niq", "-o", "synth.dynamic-sample-loading=1", "-C", "0", "-O", "float", "-r",
                 std::to_string(sampleRate), "-F", wave, soundFont,
                 studio.newFile(".mid", midiFile(stepSeconds, transposition))});
    return studio.decode({wave}).front();
}

}  // namespace kz::audio
