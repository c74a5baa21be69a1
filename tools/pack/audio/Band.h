#pragma once

#include "pack/audio/Studio.h"

namespace kz::audio {

// The instruments of a score and the notes that they play.
class Band {
public:
    // Counts time in steps from the start of the score.
    struct Note {
        int step;
        int length;
        int key;
        int velocity;
    };

    // Gives the notes that follow to a new player. Throws for an unknown instrument.
    void addPlayer(const std::string& instrument);
    void addDrummer();
    void add(const Note& note) { players.back().notes.push_back(note); }

    [[nodiscard]] bool empty() const { return players.empty(); }
    [[nodiscard]] Samples perform(double stepSeconds, int transposition, Studio& studio) const;

    static int drumKey(const std::string& name);

private:
    struct Player {
        int channel;
        int program;
        std::vector<Note> notes;
    };

    [[nodiscard]] Bytes midiFile(double stepSeconds, int transposition) const;

    std::vector<Player> players;
    int nextChannel = 0;
};

}  // namespace kz::audio
