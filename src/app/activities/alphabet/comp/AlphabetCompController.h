#pragma once

#include <optional>

#include "app/activities/ActivityController.h"
#include "app/activities/mechanics/DropView.h"
#include "app/activities/mechanics/EventMouth.h"

namespace kz {

// A word of the writer's bubble, and the places in it of the letters that can be asked for.
struct SpelledWord {
    std::string word;
    std::vector<int> askable;
};

// The bubble's drawings say which words the game spells: a frame for each word and each letter that can be asked,
// labelled with the word and the letter's place ("cat0", "cat2").
std::vector<SpelledWord> spelledWords(const MovieClip& drawings);

// Draws the words one after the other, a letter to find in each, and five other letters to choose from.
class AlphabetCompModel : public ActivityModel {
public:
    explicit AlphabetCompModel(std::vector<SpelledWord> words);

    void getNewWord();
    void letterSelected(const std::string& letter);

    // The word, the place of the letter asked in it, and six different letters, the one asked first.
    Signal<std::string, int, std::vector<std::string>> newWord;
    Signal<> letterValidated;
    Signal<> letterUnvalidated;

private:
    const std::vector<SpelledWord> words;
    std::vector<SpelledWord> wordsLeft;
};

// The writer stands beside his speech bubble, and six letters are pinned on a board. The child drags the letter asked
// onto the bubble or onto the writer: at level 1 the bubble shows the word's picture and the letter to find in it,
// from level 2 the letter is heard and the bubble shows the word with a gap.
class AlphabetCompView : public DropView {
public:
    AlphabetCompView();

    void setNewWord(const std::string& word, int place, const std::vector<std::string>& letters);
    void validateLetter();
    void unvalidateLetter();
    [[nodiscard]] bool fits(const DisplayObject& tile, const DisplayObject& zone) const override;

    Signal<std::string> letterSelected;
    Signal<> newWordNeeded;

private:
    void pickedUp(DisplayObject& tile) override;
    void hoverChanged(DisplayObject& zone, bool hovered) override;
    void droppedRight(DisplayObject& tile, DisplayObject& zone) override;
    void droppedWrong(DisplayObject& tile, DisplayObject& zone) override;
    void finish() override;
    void judge(DisplayObject& tile);

    MovieClip& bubble;
    MovieClip& writer;
    MovieClip& board;
    std::optional<EventMouth> mouth;
    std::string shownWord;
    int shownPlace = 0;
    bool hovering = false;
};

class AlphabetCompController : public GameController<AlphabetCompView, AlphabetCompModel> {
public:
    AlphabetCompController() : AlphabetCompController(make<AlphabetCompView>()) {}

private:
    explicit AlphabetCompController(const Ref<AlphabetCompView>& view);
    void startDisplayingItems() override;
};

}  // namespace kz
