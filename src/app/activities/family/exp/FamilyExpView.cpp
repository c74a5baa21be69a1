#include "app/activities/family/exp/FamilyExpView.h"

#include "app/activities/family/FamilyPaintings.h"
#include "app/sound/SoundManager.h"
#include "app/utils/ResolutionTools.h"
#include "runtime/core/Random.h"

namespace kz {
namespace {

using ResolutionTools::pos;
using ResolutionTools::posX;

// In design units.
constexpr Point paintingStart{-640, 132};
constexpr int onTheEasel = 430;
constexpr int offTheEasel = 1396;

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
    painting->view->setPosition(pos(paintingStart));
    ui->child("paintingContainer").addChild(painting->view);
    tween(painting->view, slideIn).x(posX(onTheEasel));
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
