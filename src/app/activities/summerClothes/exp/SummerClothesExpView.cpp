#include "app/activities/summerClothes/exp/SummerClothesExpView.h"

#include <algorithm>

#include "app/activities/PersonRig.h"
#include "app/sound/SoundManager.h"
#include "app/utils/ResolutionTools.h"
#include "runtime/display/Stage.h"

namespace kz {
namespace {

constexpr Seconds objectFade = 400ms;
// A skipped thing is tipped over by a gust, then blown away up to the right, turning over, above the speech buttons.
constexpr Seconds tipsOver = 150ms;
constexpr Seconds blownAway = 550ms;
constexpr double tippedBy = 25;
constexpr double blownTurns = 540;
constexpr double blownUpTo = 300;
// The next thing comes on the wind too: it is carried in unseen, past the speech buttons, and drops onto the sand
// ahead of her as she stops.
constexpr Seconds landing = 400ms;
constexpr double landsFrom = 220;
constexpr Point emmaAt{350, 720};
constexpr double emmaScale = 0.95;

}  // namespace

SummerClothesExpView::SummerClothesExpView() : WalkingView(summerClothesWalk) {
    startSounds(0.5, {"barrow", "happy", "blown"});
    addMouthForLipSync(mouthOfPerson(emmaAt, emmaScale), emmaScale);
    for (const auto& thing : ui->get<Sprite>("wheelbarrow.load").children()) thing->alpha = 0;
}

Ref<MovieClip> SummerClothesExpView::makeItem(const std::string& key) {
    auto object = getClip("object");
    object->gotoAndStop(key);
    return object;
}

void SummerClothesExpView::settingOff() {
    SoundManager::play("barrow", true);
    if (currentItem) currentItem->alpha = 0;
}

void SummerClothesExpView::arrived() {
    SoundManager::stopPlaying("barrow");
    if (!currentItem) return;
    const double y = currentItem->y;
    currentItem->y = y - ResolutionTools::posY(landsFrom);
    tween(currentItem, landing / 4).alpha(1);
    tween(currentItem, landing, Replace::none).y(y).ease(Ease::bounceOut);
}

void SummerClothesExpView::celebrate() {
    tween(currentItem, objectFade).alpha(0);
    ui->child("wheelbarrow.load." + currentItem->name).alpha = 1;
    SoundManager::play("happy");
}

// The whole barrow is tipped out, not only the thing skipped, and Emma shrugs it off for a second.
void SummerClothesExpView::skip() {
    if (currentItem) {
        const Ref<MovieClip> thing = currentItem;
        const double reach = std::max(thing->width(), thing->height());
        const double away = ui->globalToLocal({1.0 * stage().size().width, 0}).x + reach;
        const double top = ResolutionTools::posY(blownUpTo);
        const double y = thing->y;
        tween(thing, tipsOver)
            .rotation(tippedBy)
            .ease(Ease::quadOut)
            .next(blownAway)
            .x(away)
            .through(Tween::Property::y, {y - (y - top) * 0.6, top})
            .rotation(tippedBy + blownTurns)
            .ease(Ease::quadIn)
            .then([thing, home = thing->position()] {
                thing->visible = false;
                thing->setPosition(home);
                thing->rotation = 0;
            });
    }
    for (const auto& thing : ui->get<Sprite>("wheelbarrow.load").children()) thing->alpha = 0;
    walkerReacts("skipped", "blown", 1s);
}

}  // namespace kz
