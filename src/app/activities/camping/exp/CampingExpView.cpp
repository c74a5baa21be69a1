#include "app/activities/camping/exp/CampingExpView.h"

#include "app/activities/PersonRig.h"
#include "app/sound/SoundManager.h"
#include "runtime/core/Random.h"

namespace kz {
namespace {

constexpr Seconds bubbleAfter = 500ms;
// The bubble's picture fits this box, in design units.
constexpr Size pictureBox{148, 128};
constexpr Point simonFeet{340, 704};
// The mouth of the kit bag, from which an unpacked thing goes to its place.
constexpr Point bagMouth{482, 600};
constexpr Seconds laidOut = 450ms;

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

CampingExpView::CampingExpView() : character(ui->child("character")), bubble(*this, ui->child("bubble"), pictureBox) {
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
    bubble.show(key, bubbleAfter);
}

void CampingExpView::celebrate() {
    inactivateSoundTool();
    disposeKivoBubble();
    bubble.hide();
    const Ref<MovieClip> item = getClip("item");
    item->gotoAndStop(shown);
    item->alpha = 0;
    for (const auto& set : ui->child("camp").children()) {
        auto* place = dynamic_cast<Sprite&>(*set).find<Sprite>(shown);
        if (!place) continue;
        place->addChild(item);
        // Out of the bag and onto its place on the groundsheet.
        item->setPosition(place->globalToLocal(ui->localToGlobal(bagMouth)));
        tween(item, laidOut).x(0).y(0).alpha(1).ease(Ease::quadOut);
    }
    react(character, "goodAnswer", "simon_content", personFaceTime);
}

void CampingExpView::skip() {
    disposeKivoBubble();
    bubble.hide();
    react(character, "wrongAnswer", "ours", 1700ms);
}

Ref<ActivityController> buildCampingExp(const ExpDelays& delays) {
    const auto view = make<CampingExpView>();
    const auto model = make<CampingExpModel>(view->sets());
    model->newSet.add(view.get(), &CampingExpView::resetItems);
    return make<ExpController>(view, model, delays);
}

}  // namespace kz
