#pragma once

#include "app/model/kivospace/MyKivoData.h"
#include "runtime/display/MovieClip.h"
#include "runtime/input/Dragger.h"

namespace kz {

class Button;
class KivoPet;
class KivoSounds;

// The chili shop's panel: a tab of food and a tab of potions, whose items the child carries to the pet.
class KivoShop : public Object {
public:
    // An item is carried in `hand`, which lies above everything else.
    KivoShop(const MyKivoData& data, KivoPet& pet, KivoSounds& sounds, Sprite& hand);

    [[nodiscard]] Button& button() const;
    // Marks the items that the chilis do not cover.
    void updateLocks();
    void dispose();

    const Ref<MovieClip> clip;
    // With its name.
    Signal<std::string> itemGiven;

private:
    void updateStoreTab();
    void addTile(const std::string& item);
    [[nodiscard]] bool isTooDear(const MovieClip& tile) const;

    void onPress(const Event& press);
    void pickUp(const Ref<MovieClip>& tile);
    void settleList();

    const MyKivoData& data;
    KivoPet& pet;
    KivoSounds& sounds;
    Sprite& hand;
    MovieClip& list;
    std::vector<Ref<MovieClip>> displayedStoreItem;
    bool isStoreTabOnFood = true;
    Dragger drag;
};

}  // namespace kz
