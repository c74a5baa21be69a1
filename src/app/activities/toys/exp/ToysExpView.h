#pragma once

#include "app/activities/mechanics/WalkingView.h"
#include "app/sound/SoundManager.h"
#include "app/utils/ResolutionTools.h"

namespace kz {

inline constexpr WalkingRules toysWalk{
    .walker = "santa",
    .itemContainer = "signContainer",
    .firstItemAt = {970, 360},
    .firstWalk = {1s, 500},
    .laterWalk = {1600ms, 805},
    .backgroundPeriod = 4025,
};

// Santa walks from signpost to signpost, and leaves presents at each toy that is named.
class ToysExpView : public WalkingView {
public:
    ToysExpView() : WalkingView(toysWalk) {
        startSounds(0.2, {"drop", "wrongGift"});
        // Under Santa's moustache.
        addMouthForLipSync({400, 496});
    }

private:
    Ref<MovieClip> makeItem(const std::string& key) override {
        auto clip = getClip("sign");
        MovieClip& sign = clip->child("sign");
        sign.gotoAndStop(1 + signModelCounter++ % sign.totalFrames());
        sign.child("toy").gotoAndStop(key);
        return clip;
    }
    void celebrate() override {
        currentItem->child("sign.presents").visible = true;
        SoundManager::play("drop");
    }
    // A gust blows the toy off its sign and away, below the buttons at the top, and Santa lets it go:
    // nothing is left for anyone.
    void skip() override {
        using ResolutionTools::posX;
        using ResolutionTools::posY;
        MovieClip& toy = currentItem->child("sign.toy");
        MovieClip& wind = currentItem->child("sign.wind");
        wind.visible = true;
        tween(wind, 250ms).delay(300ms).alpha(0);
        tween(toy, 700ms)
            .through(Tween::Property::x, {toy.x + posX(160), toy.x + posX(480)})
            .through(Tween::Property::y, {toy.y - posY(70), toy.y - posY(130)})
            .through(Tween::Property::alpha, {1, 1, 0})
            .rotation(240)
            .ease(Ease::quadOut);
        showMood(Mood::unbothered, currentItem.get(), 1200ms);
        SoundManager::play("wrongGift");
    }

    int signModelCounter = 0;
};

}  // namespace kz
