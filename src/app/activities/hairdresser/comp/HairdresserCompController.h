#pragma once

#include <string>
#include <vector>

#include "app/activities/mechanics/MemoryGame.h"

namespace kz {

// Level 1: pairs of the word book's hair pictures, on cards that turn from their back to their face.
inline constexpr MemoryRules hairdresserMemory{
    .icons = nullptr,
    .wordBookFace = {146, 134},
    .rectoVerso = true,
};

class HairdresserMemoryView : public MemoryView {
public:
    HairdresserMemoryView();
};

// Levels 2 and 3: a kind of hair is said, and of the twelve customers' faces on the table the child finds the three
// that have it.
class HairdresserCompModel : public ActivityModel {
public:
    HairdresserCompModel();

    void setNewItem() override;

private:
    DrawPool<> itemsLeft;
};

class HairdresserCompView : public ActivityView {
public:
    HairdresserCompView();

    void updateNewItem(const std::string& key) override;

    // What a kind of hair is, in the hairstyles' names: "curly_hair" is "curly".
    [[nodiscard]] static std::string featureOf(const std::string& key);
    // Whether a hairstyle, "<colour>_<texture>_<length>", has it.
    [[nodiscard]] static bool hasFeature(const std::string& style, const std::string& feature);
    // Three hairstyles with the feature that share nothing else (no second colour, texture or length), in random
    // order, so that what they have in common is the one thing to name; those the styles allow otherwise.
    [[nodiscard]] static std::vector<std::string> sharingOnly(const std::vector<std::string>& styles,
                                                              const std::string& feature);
    // Three hairstyles with the feature and nine without, in random order.
    [[nodiscard]] static std::vector<std::string> deal(const std::vector<std::string>& styles,
                                                       const std::string& feature);
    [[nodiscard]] bool isWanted(const DisplayObject& card) const { return hasFeature(card.name, feature); }
    // The card of a customer on the table who has that kind of hair, her portrait on it as the child sees it there.
    [[nodiscard]] Ref<DisplayObject> hintPicture(const std::string& key) const override;

private:
    void touchCard(MovieClip& card);
    // Where on a card the mark of a wrong answer is aimed: near its top right corner.
    [[nodiscard]] static Rect topCorner(const MovieClip& card);
    void finish() override;
    // The customers' cards, named after their hairstyles rather than a word.
    [[nodiscard]] std::vector<Rect> keptClearOfHint() const override;

    MovieClip& hairdresser;
    const Ref<Sprite> cards;
    // The hairstyles of the icon clip.
    std::vector<std::string> styles;
    std::string feature;
    int cardsFound = 0;
};

// The level decides the game: pairs at level 1, the three customers from level 2.
Ref<ActivityController> buildHairdresserComp();

}  // namespace kz
