#include "app/activities/camping/exp/CampingExpView.h"

#include <array>

#include "app/activities/PersonRig.h"
#include "app/sound/SoundManager.h"
#include "app/utils/ResolutionTools.h"
#include "runtime/core/Random.h"

namespace kz {
namespace {

constexpr Point simonFeet{340, 704};
// He reaches into his open bag, and the thing comes out of it to lie on the groundsheet beside it, where it waits to
// be named. Named, it goes to its place in the camp; left unnamed, it is lifted back to the bag's mouth soon after his
// sorry face begins and sinks into it.
constexpr Seconds comesOutAfter = 300ms, comesOut = 450ms;
// The bag's mouth, from where the thing lies, in the decor's units.
constexpr Point bagMouth{-320, -24};
constexpr double whileInside = 0.5, sunkIn = 40;
constexpr Seconds laidOut = 450ms;
constexpr Seconds putBackAfter = 150ms, liftedBack = 350ms, sinksIn = 250ms;
// The camp's own tent and fire make way for a tent or a campfire to name.
constexpr Seconds makesWay = 300ms;
constexpr std::array<std::string_view, 2> alsoInTheCamp{"tent", "campfire"};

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
    makeWayFor(key);
    unpacked.removeChildren();
    const Ref<MovieClip> item = getClip("item");
    item->gotoAndStop(key);
    item->setPosition(mouthOfTheBag());
    item->scaleX = item->scaleY = whileInside;
    item->alpha = 0;
    unpacked.addChild(item);
    tween(item, comesOut).delay(comesOutAfter).x(0).y(0).scale(1).alpha(1).ease(Ease::quadOut);
}

Point CampingExpView::mouthOfTheBag() const {
    return {ResolutionTools::posX(bagMouth.x) / unpacked.scaleX, ResolutionTools::posY(bagMouth.y) / unpacked.scaleY};
}

void CampingExpView::makeWayFor(const std::string& key) {
    for (const std::string_view alike : alsoInTheCamp) {
        auto* inCamp = ui->find<DisplayObject>("scene_" + std::string(alike));
        if (inCamp) tween(*inCamp, makesWay).alpha(key == alike ? 0 : 1);
    }
}

void CampingExpView::celebrate() {
    inactivateSoundTool();
    disposeKivoBubble();
    // From the middle of the groundsheet onto its place there, shrinking to the size of the things laid out.
    const Point from = unpacked.localToGlobal({});
    unpacked.removeChildren();
    const Ref<MovieClip> item = getClip("item");
    item->gotoAndStop(shown);
    for (const auto& set : ui->child("camp").children()) {
        auto* place = dynamic_cast<Sprite&>(*set).find<Sprite>(shown);
        if (!place) continue;
        place->addChild(item);
        item->setPosition(place->globalToLocal(from));
        item->scaleX = item->scaleY = unpacked.scaleX / place->scaleX;
        tween(item, laidOut).x(0).y(0).scale(1).ease(Ease::quadOut);
    }
    react(character, "goodAnswer", "simon_content", personFaceTime);
}

void CampingExpView::skip() {
    disposeKivoBubble();
    react(character, "wrongAnswer", "ours", 1700ms);
    if (unpacked.numChildren() == 0) return;
    DisplayObject& item = unpacked.childAt(0);
    const Point mouth = mouthOfTheBag();
    tween(item, liftedBack)
        .delay(putBackAfter)
        .x(mouth.x)
        .y(mouth.y - ResolutionTools::posY(sunkIn))
        .scale(0.8)
        .ease(Ease::quadInOut)
        .then([this, &item, mouth] {
            tween(item, sinksIn)
                .y(mouth.y + ResolutionTools::posY(sunkIn))
                .scale(whileInside)
                .alpha(0)
                .ease(Ease::quadIn);
        });
}

Ref<ActivityController> buildCampingExp(const ExpDelays& delays) {
    const auto view = make<CampingExpView>();
    const auto model = make<CampingExpModel>(view->sets());
    model->newSet.add(view.get(), &CampingExpView::resetItems);
    return make<ExpController>(view, model, delays);
}

}  // namespace kz
