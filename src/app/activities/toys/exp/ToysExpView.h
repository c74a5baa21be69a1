#pragma once

#include "app/activities/mechanics/WalkingView.h"
#include "app/sound/SoundManager.h"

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
    void celebrate() override { setDown("sign.presents", "drop"); }
    void skip() override { setDown("sign.wrongPresent", "wrongGift"); }
    void setDown(const char* gift, const char* sound) {
        currentItem->child(gift).visible = true;
        SoundManager::play(sound);
    }

    int signModelCounter = 0;
};

}  // namespace kz
