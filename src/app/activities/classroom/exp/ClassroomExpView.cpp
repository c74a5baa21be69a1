#include "app/activities/classroom/exp/ClassroomExpView.h"

#include <algorithm>

#include "app/activities/PersonRig.h"
#include "app/sound/SoundManager.h"
#include "runtime/core/Runtime.h"

namespace kz {
namespace {

constexpr Seconds fade = 400ms, glowFades = 1200ms;
// The glow stays that bright under the thing asked for, so that it is still singled out when play starts.
constexpr double glowAtRest = 0.8;
// The person rig is placed at 920, 736 with scale 0.78.
constexpr Point mouthAt = mouthOfPerson({920, 736}, 0.78);

}  // namespace

ClassroomExpView::ClassroomExpView() : room(ui->child("classroom")), asked(ui->child("asked")) {
    startSounds(0.3, {"show"});
    asked.setOpacity(0);
    addMouthForLipSync(mouthAt, 0.78);
}

void ClassroomExpView::present(const std::string& key) {
    // What a skip left on the desk is back in its place before the next thing comes.
    putBack();
    asked.alpha = 0;
    // After a skip the next thing, and the button with it, waits for the lamp to be on again and the faces to be done
    // being sorry, so that it does not come as if it were trouble too.
    const Seconds wait = std::max(Seconds{}, calmAgainAt - now());
    if (wait <= 0s) return bringIn(key);
    inactivateSoundTool();
    activateSoundTool(wait);
    after(wait, [this, key] { bringIn(key); });
}

void ClassroomExpView::bringIn(const std::string& key) {
    shown = key;
    room.child(key).setOpacity(0);
    asked.gotoAndStop(key);
    // Its drawing stands on the desk or the floor, however much of its picture's box it leaves empty below.
    DisplayObject& thing = asked.child("spot").child("thing");
    thing.y = emptyBelow(thing);
    tween(asked, fade).alpha(1);
    DisplayObject& glow = asked.child("glow");
    glow.alpha = 1;
    tween(glow, glowFades).delay(fade).alpha(glowAtRest);
    SoundManager::play("show");
}

void ClassroomExpView::putBack() {
    if (shown.empty()) return;
    DisplayObject& place = room.child(shown);
    place.setOpacity(0);
    tween(place, fade).alpha(1);
    shown.clear();
}

void ClassroomExpView::celebrate() {
    tween(asked, fade).alpha(0);
    putBack();
    react("goodAnswer");
}

void ClassroomExpView::skip() {
    ui->child("lamp").gotoAndPlay("off");
    react("wrongAnswer");
    // The lamp is out for a second, as long as the faces are sorry.
    calmAgainAt = now() + personFaceTime;
}

}  // namespace kz
