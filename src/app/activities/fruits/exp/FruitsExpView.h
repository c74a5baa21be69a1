#pragma once

#include "app/activities/mechanics/Belt.h"
#include "app/activities/speaking/ExpView.h"

namespace kz {

// Three fruits ride up to a sweets machine: two alike on a tray, and one alone on a lit stand. Naming the one alone
// turns them into a sweet; the chef beside the belt is glad, or sorry when the time runs out.
class FruitsExpView : public ExpView {
public:
    FruitsExpView();

private:
    [[nodiscard]] const DisplayObject& presented() const override { return fruitSprite ? *fruitSprite : *ui; }
    void present(const std::string& key) override;
    void celebrate() override;
    void skip() override;
    void feedMachine();
    // Adds a clip, on that label if one is given, to the row of fruits at that point above the belt.
    void place(const std::string& clipName, const std::string& label, Point at);
    Ref<MovieClip> makeSweet(const std::string& clipName, int kinds);
    // Lets a sweet rise out of the machine after that delay; it goes by itself.
    void showSweet(const Ref<MovieClip>& sweet, Seconds delay);
    void animateTreadmill();

    Belt belt;
    MovieClip& fruitsContainer;
    // The three fruits with their stand and tray on their way in.
    const Ref<Sprite> fruitSprite;
};

}  // namespace kz
