#include "app/activities/family/exp/FamilyExpView.h"

#include <algorithm>

#include "app/activities/family/FamilyPaintings.h"
#include "app/sound/SoundManager.h"
#include "app/utils/ResolutionTools.h"
#include "runtime/core/Random.h"

namespace kz {
namespace {

using ResolutionTools::pos;
using ResolutionTools::posX;

// In design units. The painting stands on the easel's ledge, its foot high enough above the foot of the screen that
// the help of the first speaking game, which goes there, leaves its frame whole.
constexpr Point paintingStart{-640, 112};
constexpr int onTheEasel = 430;
constexpr int offTheEasel = 1396;
// How far the painting's right edge keeps from the speech buttons, and how small it may be made for that.
constexpr double clearOfButtons = 16;
constexpr double smallestScale = 0.8;

constexpr Seconds slideIn = 500ms;
constexpr Seconds colouring = 500ms;
constexpr Seconds admiredFor = 700ms;
constexpr Seconds splashedFor = 1s;
constexpr Seconds slideOut = 500ms;

// Each person of a painting is drawn first, then coloured in over the drawing.
constexpr int drawnLayer = 0;
constexpr int colouredLayer = 1;
constexpr int splashFrame = 2;

}  // namespace

FamilyPainting::FamilyPainting(const std::string& name, const std::string& uncoloured)
    : view(ActivityView::getClip(name)), person(view->child(uncoloured)) {
    for (const std::string& member : membersDrawn(*view)) {
        auto& layers = dynamic_cast<Sprite&>(view->child(member));
        if (member == uncoloured) {
            layers.childAt(colouredLayer).setOpacity(0);
        } else {
            layers.childAt(drawnLayer).visible = false;
        }
    }
}

FamilyExpModel::FamilyExpModel() : paintings(familyPaintings()), paintingsLeft(familyPaintingNames()) {}

std::string FamilyExpModel::drawItem() {
    const std::string name = paintingsLeft.draw();
    const std::string person = Random::pick(membersOf(paintings, name));
    newPainting.dispatch(name);
    return person;
}

FamilyExpView::FamilyExpView() {
    startSounds(0.2, {"coloration", "paintingSlide"});
    addMouthForLipSync({316, 370});
}

void FamilyExpView::present(const std::string& key) {
    painting.emplace(paintingName, key);
    const double scale = scaleOnTheEasel(*painting->view);
    painting->view->setScale(scale);
    // Its foot stays on the easel's ledge.
    painting->view->setPosition(pos(paintingStart) + Point{0, painting->view->height() * (1 / scale - 1)});
    ui->child("paintingContainer").addChild(painting->view);
    tween(painting->view, slideIn).x(posX(onTheEasel));
}

double FamilyExpView::scaleOnTheEasel(const DisplayObject& unscaled) const {
    // On a narrow screen the speech buttons stand over the right of the easel, and the painting is made smaller,
    // from its left edge, so that they cover none of it. They are in place, if not yet shown, as the first painting
    // comes during the countdown.
    if (!soundTool->isOnStage()) return 1;
    const double buttonsLeft = ui->globalToLocal(soundTool->stageBounds().topLeft()).x - posX(clearOfButtons);
    // Buttons at the screen's left side, as a device turned the other way has them, leave the painting alone.
    if (buttonsLeft <= posX(onTheEasel)) return 1;
    return std::clamp((buttonsLeft - posX(onTheEasel)) / unscaled.width(), smallestScale, 1.0);
}

void FamilyExpView::celebrate() {
    auto& layers = dynamic_cast<Sprite&>(painting->person);
    tween(layers.childAt(colouredLayer), colouring).alpha(1);
    tween(layers.childAt(drawnLayer), colouring).alpha(0);
    SoundManager::play("coloration");
    slideAway(admiredFor, "paintingSlide");
}

void FamilyExpView::skip() {
    painting->view->child("splash").gotoAndPlay(splashFrame);
    slideAway(splashedFor, {});
}

void FamilyExpView::slideAway(Seconds after, const std::string& sound) {
    const Ref<MovieClip> leaving = painting->view;
    tween(leaving, slideOut)
        .delay(after)
        .x(posX(offTheEasel))
        .onStart([sound] {
            if (!sound.empty()) SoundManager::play(sound);
        })
        .then([leaving] { leaving->removeFromParent(); });
}

Ref<ActivityController> buildFamilyExp(const ExpDelays& delays) {
    const auto view = make<FamilyExpView>();
    const auto model = make<FamilyExpModel>();
    model->newPainting.add(view.get(), &FamilyExpView::updatePainting);
    return make<ExpController>(view, model, delays);
}

}  // namespace kz
