#pragma once

#include "drive/Driver.h"

namespace kz {

class ActivityController;
class ActivityView;

enum class Skill { perfect, wrong, idle, random };

struct PlayResult {
    int good = 0;
    int wrong = 0;
    // The mistakes that the parents' area is told of.
    int errors = 0;
    // The score screen was reached; only then are there stars and chilis.
    bool finished = false;
    int stars = 0;
    int chilis = 0;
};

// Plays the running game for that long, or to the score screen, with nothing but the pointer and the microphone. A
// move under way when the time is up is played to its end, unless `endsAtAnswer` and an answer has come: then play
// stops at once, or at the answer, so that what the answer brings is seen from its start; only what is held is still
// carried to where it goes and let go there.
PlayResult play(Driver& driver, Skill skill, Seconds limit = 10min, bool endsAtAnswer = false);

// Plays the running speaking game until its next word is asked; gives that word, or what is asked when play ends.
std::string playToNextWord(Driver& driver, Skill skill);

// Whether a wrong answer of the game is booked as one. The writer of the alphabet's listening game is only sorry at a
// wrong letter, at every level, and the child is blamed for nothing; at level 1 of the egg hunt and of the farm
// nothing that the child can do is wrong.
bool booksWrongAnswers(const ActivityView& view);

// The game being played or showing its score screen; empty without one.
Ref<ActivityController> runningGame();

// One tap, drag or short wait anywhere on the screen.
void moveAtRandom(Driver& driver);

}  // namespace kz
