#include "app/activities/bedroom/exp/BedroomExpView.h"

#include "app/activities/PersonRig.h"
#include "app/sound/SoundManager.h"
#include "app/utils/Misc.h"

namespace kz {
namespace {

constexpr Seconds bubbleFade = 300ms;
constexpr Seconds wandTime = 400ms;
constexpr Seconds bubblePops = 600ms;
constexpr double popGrowth = 1.3;
constexpr Seconds mouthHidden = 1s;
// The person rig is placed at 400, 736 with scale 0.76, far enough in that she cheers whole at 4:3 with room to spare.
constexpr double girlScale = 0.76;
constexpr Point mouthAt = mouthOfPerson({400, 736}, girlScale);

}  // namespace

BedroomExpView::BedroomExpView()
    : room(ui->child("bedroom")), bubble(ui->child("bedroom.girl.bubble")), bubbleScale(bubble.scaleX) {
    for (const auto& thing : room.children()) {
        if (thing->name != "girl") thing->setOpacity(0);
    }
    bubble.setOpacity(0);
    addMouthForLipSync(mouthAt, girlScale);
    startSounds(1, {"wandRight", "wandWrong"});
}

void BedroomExpView::present(const std::string& key) {
    wished = key;
    bubble.child("imageClips").gotoAndStop(key);
    killTweens(bubble);
    bubble.setScale(bubbleScale);
    bubble.setOpacity(0);
    tween(bubble, bubbleFade).alpha(1);
}

void BedroomExpView::wave(const char* label, const char* sparkle, const char* sound) {
    hideMouth(mouthHidden);
    MovieClip& girl = room.child("girl.body");
    girl.gotoAndPlay(label);
    // The wand is drawn anew in each of her poses: what it does shows at the star of the one she has now.
    std::vector<DisplayObject*> tips;
    if (sparkle) Misc::collectShown(girl, {"wandTip"}, tips);
    for (DisplayObject* tip : tips) dynamic_cast<MovieClip&>(*tip).gotoAndPlay(sparkle);
    SoundManager::play(sound);
}

void BedroomExpView::celebrate() {
    wave("goodAnswer", "spell", "wandRight");
    tween(bubble, bubbleFade).alpha(0);
    // Once wished into the room, a thing stays there until the end.
    after(wandTime, [this, thing = wished] {
        MovieClip& arrived = room.child(thing);
        arrived.setOpacity(1);
        MovieClip& burst = ui->child("arrival");
        burst.setPosition(arrived.boundsIn(*ui).center());
        burst.gotoAndPlay("pop");
    });
}

void BedroomExpView::onWrongAnswer(Rect answered, Seconds delay) {
    if (isPlaying()) wave("wrongAnswer", "fizzle", "wandWrong");
    ExpView::onWrongAnswer(answered, delay);
}

// The wish goes by: her wand fails, and the bubble swells and pops.
void BedroomExpView::skip() {
    wave("wrongAnswer", nullptr, "wandWrong");
    tween(bubble, bubblePops).scale(bubbleScale * popGrowth).alpha(0).ease(Ease::quadIn);
}

}  // namespace kz
