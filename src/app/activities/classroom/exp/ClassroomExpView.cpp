#include "app/activities/classroom/exp/ClassroomExpView.h"

#include "app/activities/PersonRig.h"
#include "app/sound/SoundManager.h"

namespace kz {
namespace {

constexpr Seconds boardFade = 500ms;
// The person rig is placed at 920, 736 with scale 0.78.
constexpr Point mouthAt = mouthOfPerson({920, 736}, 0.78);

}  // namespace

ClassroomExpView::ClassroomExpView() : room(ui->child("classroom")), blackboard(ui->child("blackboard")) {
    startSounds(0.3, {"chalk"});
    // The classroom starts empty.
    for (const auto& thing : room.children()) thing->setOpacity(0);
    blackboard.setOpacity(0);
    addMouthForLipSync(mouthAt, 0.78);
}

void ClassroomExpView::present(const std::string& key) {
    shown = key;
    // A drawing left on the board by a skip is replaced as it stands.
    blackboard.gotoAndStop(key);
    tween(blackboard, boardFade).alpha(1);
    SoundManager::play("chalk");
}

void ClassroomExpView::celebrate() {
    // Once named, a thing stays in the room until the end.
    room.child(shown).setOpacity(1);
    tween(blackboard, boardFade).alpha(0);
    react("goodAnswer");
}

void ClassroomExpView::skip() {
    ui->child("lamp").gotoAndPlay("off");
    react("wrongAnswer");
}

}  // namespace kz
