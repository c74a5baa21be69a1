#pragma once

#include <map>

#include "app/activities/ActivityController.h"
#include "app/activities/mechanics/MemoryCard.h"
#include "runtime/core/DrawPool.h"

namespace kz {

// What sets one theme's memory game apart. The cards lie on the decor's `board`, a table or a board of the scene:
// centred on its child `surface`, and made smaller if they would not fit in it.
struct MemoryRules {
    // The clip with a frame per word and the frame "sound", without its "<theme>_comp_". Without one, a card shows the
    // word's picture from the word book, fitted in `wordBookFace` (design units): for pairs of two pictures only.
    const char* icons = nullptr;
    Size wordBookFace{158, 144};
    // The card's art turns its `imageCard` to "recto", showing `containerIllu`, or to "verso", hiding it; otherwise
    // its `turning.back` covers the face, at "image" or "sound".
    bool rectoVerso = false;
    // Between rows of cards, in units of the running app.
    double rowGap = 8;
    double ambianceVolume = 1;
    // A pair that is no word: a frame of the icon clip, dealt in every set with two pictures at every level, that
    // says one of its sounds "bouh_v1", "bouh_v2", ... when turned and never brings a hint.
    const char* monster = nullptr;
    int monsterVoices = 3;
    // A word whose mismatches never bring its hint.
    const char* spared = nullptr;
};

// Cards lie in rows of four on the decor's `board`, centred on its `surface` and made smaller if they would not fit.
// `cards` is the layer that holds them; a card's place counts from the corner of the first.
void layOnBoard(Sprite& cards, const MovieClip& decor, Rect card, int rows, double rowGap);
[[nodiscard]] Point placeOnBoard(int index, Rect card, double rowGap);

// Deals sets of six words.
class MemoryModel : public ActivityModel {
public:
    explicit MemoryModel(const MemoryRules& rules);

    void createCardSet();

    Signal<std::vector<std::string>> newCardSet;

private:
    DrawPool<> itemsLeft;
    const char* monster;
};

// Twelve cards, turned two at a time. From level 2 one card of each pair only says its word.
class MemoryView : public ActivityView {
public:
    explicit MemoryView(const MemoryRules& rules);

    void updateCardSet(const std::vector<std::string>& words);
    [[nodiscard]] const MemoryRules& memoryRules() const { return rules; }

    Signal<> allCardsValidated;
    // The word of the cards turned, which the answer that follows is counted under; none for the monster.
    Signal<std::string> attemptEnded;

private:
    // A card's face: its frame of the icon clip, or the word's picture.
    [[nodiscard]] Ref<DisplayObject> face(const std::string& word, MemoryCard::Kind kind) const;
    void turnCard(MemoryCard& card);
    [[nodiscard]] bool isMonster(const MemoryCard& card) const;
    void takePair();
    void rejectPair();
    void turnBack();
    void layCards();

    MemoryRules rules;
    Ref<Sprite> cards;
    Ref<MemoryCard> firstCard, secondCard;
    std::map<std::string, int> errors;
    int pairsLeft = 0;
};

// The memory game, on a theme's view.
class MemoryController : public GameController<MemoryView, MemoryModel> {
protected:
    explicit MemoryController(const Ref<MemoryView>& view)
        : GameController(view, make<MemoryModel>(view->memoryRules())) {}

    void startDisplayingItems() override;
};

}  // namespace kz
