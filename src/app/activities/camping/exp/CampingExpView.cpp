#include "app/activities/camping/exp/CampingExpView.h"

#include "app/activities/PersonRig.h"
#include "app/sound/SoundManager.h"
#include "app/utils/ResolutionTools.h"
#include "runtime/core/Random.h"

namespace kz {
namespace {

constexpr Point simonFeet{340, 704};
// He reaches into the bag, and the thing comes up out of it to stand on top, where it waits to be named. Named, it
// goes to its place in the camp; left unnamed, it sinks back into the bag soon after his sorry face begins.
constexpr Seconds comesUpAfter = 300ms, comesUp = 400ms;
constexpr double insideTheBag = 60, whileInside = 0.5;
constexpr Seconds laidOut = 450ms;
constexpr Seconds putBackAfter = 300ms, putBack = 450ms;

}  // namespace

CampingExpModel::CampingExpModel(std::vector<GearSet> sets)
    : itemsSet(std::move(sets)), rdm(Random::index(itemsSet.size())), itemsLeft(itemsSet.at(rdm)) {}

std::string CampingExpModel::drawItem() {
    if (itemsLeft.empty()) {
        rdm = (rdm + 1) % static_cast<int>(itemsSet.size());
        itemsLeft = itemsSet.at(rdm);
        newSet.dispatch();
    }
    return Random::take(itemsLeft);
}

CampingExpView::CampingExpView() : character(ui->child("character")), unpacked(ui->get<Sprite>("unpacked")) {
    asksOnPresenting = false;
    startSounds(1, {"simon_content", "ours", "simon_bag"});
    addMouthForLipSync(mouthOfPerson(simonFeet));
}

std::vector<CampingExpModel::GearSet> CampingExpView::sets() const {
    std::vector<CampingExpModel::GearSet> all;
    for (const auto& set : ui->child("camp").children()) {
        auto& keys = all.emplace_back();
        for (const auto& place : dynamic_cast<Sprite&>(*set).children()) keys.push_back(place->name);
    }
    return all;
}

void CampingExpView::resetItems() {
    for (const auto& set : ui->child("camp").children()) {
        for (const auto& place : dynamic_cast<Sprite&>(*set).children()) {
            dynamic_cast<Sprite&>(*place).removeChildren();
        }
    }
}

void CampingExpView::present(const std::string& key) {
    shown = key;
    activateSoundTool();
    if (level == 3) {
        askQuestion();
    } else {
        SoundManager::play("simon_bag");
    }
    react(character, "Bag", nullptr, 1200ms);
    unpacked.removeChildren();
    const Ref<MovieClip> item = getClip("item");
    item->gotoAndStop(key);
    item->y = ResolutionTools::posY(insideTheBag);
    item->scaleX = item->scaleY = whileInside;
    item->alpha = 0;
    unpacked.addChild(item);
    tween(item, comesUp).delay(comesUpAfter).y(0).scale(1).alpha(1).ease(Ease::backOut);
}

void CampingExpView::celebrate() {
    inactivateSoundTool();
    disposeKivoBubble();
    // From the top of the bag onto its place on the groundsheet, at the size of the things laid out there.
    const Point from = unpacked.localToGlobal({});
    unpacked.removeChildren();
    const Ref<MovieClip> item = getClip("item");
    item->gotoAndStop(shown);
    for (const auto& set : ui->child("camp").children()) {
        auto* place = dynamic_cast<Sprite&>(*set).find<Sprite>(shown);
        if (!place) continue;
        place->addChild(item);
        item->setPosition(place->globalToLocal(from));
        item->scaleX = item->scaleY = unpacked.scaleX;
        tween(item, laidOut).x(0).y(0).scale(1).ease(Ease::quadOut);
    }
    react(character, "goodAnswer", "simon_content", personFaceTime);
}

void CampingExpView::skip() {
    disposeKivoBubble();
    react(character, "wrongAnswer", "ours", 1700ms);
    if (unpacked.numChildren() == 0) return;
    tween(unpacked.childAt(0), putBack)
        .delay(putBackAfter)
        .y(ResolutionTools::posY(insideTheBag))
        .scale(whileInside)
        .alpha(0)
        .ease(Ease::quadIn);
}

Ref<ActivityController> buildCampingExp(const ExpDelays& delays) {
    const auto view = make<CampingExpView>();
    const auto model = make<CampingExpModel>(view->sets());
    model->newSet.add(view.get(), &CampingExpView::resetItems);
    return make<ExpController>(view, model, delays);
}

}  // namespace kz
