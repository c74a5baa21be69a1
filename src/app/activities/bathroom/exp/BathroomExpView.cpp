#include "app/activities/bathroom/exp/BathroomExpView.h"

#include "app/activities/PersonRig.h"
#include "app/model/constants/Constants.h"
#include "app/sound/SoundManager.h"
#include "runtime/core/Random.h"

namespace kz {
namespace {

constexpr int smokeStart = 2;
constexpr double smokeAlpha = 0.9;
// Martin's rig stands at 285, 740 with scale 0.7.
constexpr double martinScale = 0.7;
constexpr Point mouthAt = mouthOfPerson({285, 740}, martinScale);
constexpr const char* laughs[] = {"martin_laugh_01", "martin_laugh_02"};
// How much of each side of a thing's picture is left empty round what it draws.
constexpr double pictureMargin = 0.3;
// The puff in which a skipped thing turns plain is the size of that thing, over none of its neighbours.
constexpr double leavingShare = 0.5;

}  // namespace

double BathroomExpView::smokeScale(double thingWidth, double scaleWidth, bool retina) {
    const double full = retina ? 1 : 0.5;
    return thingWidth <= scaleWidth ? full / 2 : full;
}

BathroomExpView::BathroomExpView()
    : things(ui->child("bathroomAssets")),
      // His face is free whenever he rests: at the start and after each reaction.
      mouth(*this, ui->child("char"), {.at = mouthAt, .scale = martinScale}) {
    startSounds(0.8, {"monster_appear", "martin_laugh_01", "martin_laugh_02", "shout"});
}

std::vector<Rect> BathroomExpView::keptClearOfMarks() const {
    // The star of a thing named comes beside it, over none of the other things that may come alive: over the middle
    // of none of their pictures, which leave a margin round what they draw. (Martin's hint, said before that, may
    // cover a little of them beside his head.)
    std::vector<Rect> clear = ExpView::keptClearOfMarks();
    if (!named) return clear;
    for (const auto& thing : things.children()) {
        if (thing == current) continue;
        const Rect box = thing->stageBounds();
        clear.push_back({box.x + box.width * pictureMargin, box.y + box.height * pictureMargin,
                         box.width * (1 - 2 * pictureMargin), box.height * (1 - 2 * pictureMargin)});
    }
    return clear;
}

void BathroomExpView::present(const std::string& key) {
    named = false;
    disposeKivoBubble();
    activateSoundTool();
    current = things.get<MovieClip>(key);
    // Come alive it grows, over the things beside it.
    things.addChild(current);
    if (!smoke) {
        smoke = getClip("smoke");
        // The thing comes alive once the smoke has cleared.
        smoke->on("complete").add(this, [this] { current->gotoAndPlay("monster"); });
    }
    puffOver(*smoke);
    SoundManager::play("monster_appear");
}

void BathroomExpView::puffOver(MovieClip& puff, double share) {
    ui->addChild(puff);
    puff.setPosition(current->boundsIn(*ui).center());
    puff.alpha = smokeAlpha;
    puff.setScale(share * smokeScale(current->width(), things.child("scale").width(), Constants::RETINA_AVAILABLE));
    puff.gotoAndPlay(smokeStart);
}

void BathroomExpView::jump() {
    hideMouth();
    inactivateSoundTool();
    current->gotoAndPlay("jump");
}

void BathroomExpView::celebrate() {
    named = true;
    ui->child("char").gotoAndPlay("goodAnswer");
    SoundManager::play(Random::pick(laughs));
    jump();
}

void BathroomExpView::skip() {
    ui->child("char").gotoAndPlay("wrongAnswer");
    SoundManager::play("shout");
    jump();
    // It jumps back into place as a plain thing, in a puff like the one that woke it: no grin beside the sorry boy.
    if (auto* face = current->find("grown.bouncing.face")) face->visible = false;
    if (!leavingPuff) leavingPuff = getClip("smoke");
    puffOver(*leavingPuff, leavingShare);
}

}  // namespace kz
