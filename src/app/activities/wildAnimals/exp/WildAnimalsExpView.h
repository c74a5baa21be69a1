#pragma once

#include "app/activities/PersonRig.h"
#include "app/activities/mechanics/WalkingView.h"
#include "app/sound/SoundManager.h"

namespace kz {

inline constexpr WalkingRules wildAnimalsDrive{
    .walker = "truck.anim",
    .itemContainer = "animalContainer",
    // On the grass beyond the track, its feet short of the track's far edge.
    .firstItemAt = {decorWidth, 540},
    .firstWalk = {1s, 660},
    .laterWalk = {1300ms, 860},
};

// A truck drives across the plain from animal to animal: each one that is named climbs aboard, and each one left
// unnamed hops off.
class WildAnimalsExpView : public WalkingView {
public:
    WildAnimalsExpView() : WalkingView(wildAnimalsDrive) {
        startSounds(0.1, {"truck", "runOff"});
        // On the face of the driver, who speaks while the truck stands: he sits in its cab at (370, 654) at 0.6 of the
        // rig's size.
        addMouthForLipSync(mouthOfPerson({370, 654}, 0.6), 0.6);
    }

private:
    Ref<MovieClip> makeItem(const std::string& key) override {
        auto clip = getClip("animal");
        clip->child("animal").gotoAndStop(key);
        SoundManager::play("truck");
        return clip;
    }
    void celebrate() override {
        // The truck has room for one: the last one aboard gets off as the next climbs in.
        MovieClip& truck = ui->child("truck");
        if (!riding.empty()) truck.child(riding).visible = false;
        riding = currentItem->name;
        truck.child(riding).visible = true;
        currentItem->child("animal").visible = false;
    }
    // Left unnamed, the animal jumps down from where it lay, if it lay up on a branch, and hops off across the plain
    // out of sight before the truck drives on.
    void skip() override {
        SoundManager::play("runOff");
        MovieClip& runner = currentItem->child("animal").child("runner");
        // One that lay up on a branch says how far down its paws have to go; its picture is the last of the runner.
        const auto* landing = runner.find<DisplayObject>("landing");
        runsOff(runner, runningOff, &runner.childAt(runner.numChildren() - 1), landing ? landing->y : 0);
    }

    static constexpr Seconds runningOff = 1700ms;

    std::string riding;
};

}  // namespace kz
