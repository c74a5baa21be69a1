#include "app/activities/nature/comp/NatureCompController.h"

#include <algorithm>
#include <cmath>

#include "app/activities/mechanics/DragHint.h"

#include "app/model/ActivityContent.h"
#include "app/model/constants/Constants.h"
#include "app/sound/SoundManager.h"
#include "app/utils/ResolutionTools.h"
#include "runtime/core/Runtime.h"
#include "runtime/display/Shape.h"

namespace kz {
namespace {

using ResolutionTools::pos;
using ResolutionTools::posX;
using ResolutionTools::posY;

// Clear of the stars at 4:3, and close by the board, so that the hint the eagle says has room between the poster and
// its head.
constexpr Point posterAt{464, 23};
constexpr Rect dropZoneBox{25, 75, 370, 450};
// The places of the seven things on a poster, in the order of its row.
constexpr Point spots[] = {{115, 130}, {305, 130}, {75, 300}, {210, 300}, {345, 300}, {115, 470}, {305, 470}};
// The slots on the board, from the top, all of them within it and under the bar.
constexpr Point slots[] = {{269, 200}, {355, 354}, {274, 508}, {355, 662}};
constexpr Seconds changeSoundAfter = 1500ms;
constexpr Seconds fadeAfter = 1500ms;
constexpr Seconds fadeTime = 400ms;
constexpr Seconds placedFadeIn = 150ms;
constexpr Seconds flyHomeTime = 450ms;
// In the eagle's space: the corner of its beak, and the turn from there along the underside of its upper beak towards
// the hook. Open, the lower half drops away from the upper one there, down under the head and clear of the eye, and
// wide enough to be seen across the room.
constexpr Point beakHinge{-64, 4};
constexpr double beakTurn = 170;
constexpr double beakSize = 0.75;
constexpr double beakDrop = 3;
// In the eagle's space: its wings and back, from behind its head to the tip of its tail feathers, and its breast and
// talons on the branch, under its head.
constexpr Rect wingsAndBack{8, -105, 97, 210};
constexpr Rect breastAndTalons{-105, 25, 113, 80};
// Its glad and sorry faces each last a second, the glad one just long enough to be seen by a child who looks up, so
// that the word of the sticker placed is soon seen said with its beak.
constexpr Seconds gladTime = 1050ms;
constexpr Seconds sorryTime = 1050ms;

// At level 1, after so long without a drag, a hand shows again how a sticker is taken onto its silhouette, carrying
// a pale copy of it.
constexpr Seconds remindAfter = 9s;
constexpr double carriedAlpha = 0.55;

Point spotOf(const std::vector<std::string>& keys, const std::string& key) {
    return pos(spots[std::ranges::find(keys, key) - keys.begin()]);
}

}  // namespace

namespace {

// The things of each poster, in the order of their spots, as the poster's frame names them.
StickerPosterRules natureRules() {
    StickerPosterRules rules;
    // A new sticker fades in at its size: one growing from nothing looks like a shrunk sticker in its hole.
    rules.stickerMotion = StickerPosterRules::Motion::fade;
    const auto& words = ActivityContent::themeWords();
    const Ref<MovieClip> poster = ActivityView::getClip("poster");
    for (int number = 1; poster->hasLabel("poster" + std::to_string(number)); ++number) {
        poster->gotoAndStop("poster" + std::to_string(number));
        auto& keys = rules.posters.emplace_back();
        for (const auto& thing : poster->child("things").children()) {
            if (std::ranges::find(words, thing->name) != words.end()) keys.push_back(thing->name);
        }
    }
    return rules;
}

}  // namespace

NatureCompModel::NatureCompModel() : StickerPosterModel(natureRules(), ActivityContent::themeWords()) {}

NatureCompView::NatureCompView()
    : StickerPosterView(natureRules(), "drag_sticker"),
      posterContainer(make<Sprite>()),
      stickerContainer(make<Sprite>()) {
    startSounds(0.5, {"drop_sticker", "drag_sticker", "eagle_happy", "eagle_unhappy", "change_frame"});
    posterContainer->setPosition(pos(posterAt));
    ui->addChild(posterContainer);
    ui->addChild(stickerContainer);
    MovieClip& eagle = ui->child("eagle");
    ui->addChild(eagle);
    eagle.setTouchEnabled(false);
    // The eagle says the words with its beak, whose lower half drops from the hinge as far as the voice is loud.
    MovieClip& beak = addMouthForLipSync({-Constants::IPHONEX_FORMAT_GAP, 0}, beakSize, MouthType::beak);
    auto hinge = make<Sprite>();
    hinge->setPosition(pos(beakHinge));
    hinge->rotation = beakTurn;
    hinge->scaleY = beakDrop;
    hinge->setTouchEnabled(false);
    hinge->addChild(beak);
    eagle.addChild(hinge);
}

std::vector<Rect> NatureCompView::keptClearOfHint() const {
    std::vector<Rect> kept = StickerPosterView::keptClearOfHint();
    const MovieClip& eagle = ui->child("eagle");
    for (const Rect& part : {wingsAndBack, breastAndTalons}) {
        const Point from = eagle.localToGlobal(pos({part.x, part.y}));
        const Point to = eagle.localToGlobal(pos({part.right(), part.bottom()}));
        kept.push_back(
            {std::min(from.x, to.x), std::min(from.y, to.y), std::abs(to.x - from.x), std::abs(to.y - from.y)});
    }
    return kept;
}

void NatureCompView::showPoster(int number, const std::vector<std::string>& keys) {
    posterContainer->removeChildren();
    keysShown = keys;
    posterContainer->alpha = stickerContainer->alpha = 1;
    posterContainer->visible = stickerContainer->visible = true;
    auto poster = getClip("poster");
    poster->gotoAndStop("poster" + std::to_string(number));
    poster->touchable = false;
    // The drop zone, centred on the poster.
    auto dropZone = make<Shape>();
    dropZone->name = "dropZone";
    dropZone->beginFill(0xffffff, 0)
        .drawRect({.x = 1.0 * posX(dropZoneBox.x),
                   .y = 1.0 * posY(dropZoneBox.y),
                   .width = 1.0 * posX(dropZoneBox.width),
                   .height = 1.0 * posY(dropZoneBox.height)});
    posterContainer->addChild(dropZone);
    posterContainer->addChild(poster);
    posterRollOver = getClip("poster");
    posterRollOver->gotoAndStop("rollover");
    posterRollOver->visible = false;
    posterRollOver->touchable = false;
    posterContainer->addChild(posterRollOver);
    for (const std::string& key : keys) {
        auto outline = getClip("outline");
        outline->gotoAndStop(key);
        outline->name = "shadow_" + key;
        outline->touchable = false;
        outline->setPosition(spotOf(keys, key));
        posterContainer->addChild(outline);
    }
    zones.push_back(dropZone);
}

Rect NatureCompView::markedForGoodDrop(const std::string& key, const DisplayObject& zone) const {
    // Only the middle of the thing placed, so that the star bursts on it and is not pushed off beside it, past its
    // neighbours on the poster and over the poster's edge, as it would be beside the whole silhouette.
    const auto* outline = posterContainer->find("shadow_" + key);
    const Point middle = (outline ? outline->stageBounds() : zone.stageBounds()).center();
    return {middle.x, middle.y, 0, 0};
}

void NatureCompView::showPlaced(const std::string& key) {
    auto placed = getClip("placed");
    placed->name = "placed_" + key;
    placed->gotoAndStop(key);
    placed->touchable = false;
    placed->setPosition(spotOf(keysShown, key) + pos({0, 1}));
    placed->alpha = 0;
    posterContainer->addChild(placed);
    // The eagle looks at it, as the star, which bursts on its middle alone, does not show it where.
    lookAt(placed->stageBounds());
    tween(placed, placedFadeIn).alpha(1).then([this, key] {
        if (auto* outline = posterContainer->find("shadow_" + key)) outline->removeFromParent();
    });
}

Ref<MovieClip> NatureCompView::makeSticker(const std::string& key) {
    auto sticker = getClip("nature_stickers");
    sticker->gotoAndStop(key);
    return sticker;
}

void NatureCompView::putInSlot(int slot, const Ref<MovieClip>& sticker) {
    sticker->setPosition(pos(slots[slot]));
    stickerContainer->addChild(sticker);
    slotOf[sticker->name] = slot;
}

void NatureCompView::droppedWrong(DisplayObject& sticker, DisplayObject&) {
    reacted(false);
    // The cross goes where the sticker was let go, unless that is on a sticker placed right, which it would seem to
    // mark wrong: then on the sticker's own slot, where it goes back to.
    Rect at = droppedAt();
    const bool onPlaced = std::ranges::any_of(posterContainer->children(), [&](const Ref<DisplayObject>& child) {
        return child->name.starts_with("placed_") && child->stageBounds().intersects(at);
    });
    if (onPlaced) {
        if (const auto slot = slotOf.find(sticker.name); slot != slotOf.end()) {
            const Point home = stickerContainer->localToGlobal(pos(slots[slot->second]));
            at = {home.x - at.width / 2, home.y - at.height / 2, at.width, at.height};
        }
    }
    onWrongAnswer(at);
    // It flies home from where it was let go, so that the child sees which one it was.
    if (const auto slot = slotOf.find(sticker.name); slot != slotOf.end()) {
        const Point home = pos(slots[slot->second]);
        sticker.setPosition(stickerContainer->globalToLocal(droppedAt().center()));
        tween(sticker, flyHomeTime).x(home.x).y(home.y).ease(Ease::quadOut);
    }
}

void NatureCompView::droppedOutside(DisplayObject& sticker) {
    // Taken up again while it flew home, it goes on home from where it was let go.
    if (const auto slot = slotOf.find(sticker.name); slot != slotOf.end()) {
        const Point home = pos(slots[slot->second]);
        sticker.setPosition(stickerContainer->globalToLocal(droppedAt().center()));
        tween(sticker, flyHomeTime).x(home.x).y(home.y).ease(Ease::quadOut);
    }
}

void NatureCompView::reacted(bool good) {
    // Glad or sorry, it cries out with a beak of its own.
    react(ui->child("eagle"), good ? "goodAnswer" : "wrongAnswer", nullptr, good ? gladTime : sorryTime);
    SoundManager::play(good ? "eagle_happy" : "eagle_unhappy", false, 0.8);
}

void NatureCompView::onCountdownFinished() {
    if (level == 1) remindHowToDrag(remindAfter, [this](DragHint& hand) { return remindOfSticker(hand); });
}

bool NatureCompView::remindOfSticker(DragHint& hand) {
    auto* layer = activityInterface->find<Sprite>("marks");
    if (!layer || layer->find<MovieClip>("dragHint")) return false;
    // A sticker of the poster, waiting in its slot, and its silhouette; between two batches, or while the poster
    // changes, it waits for one.
    for (const Ref<DisplayObject>& sticker : things) {
        const DisplayObject* outline = posterContainer->find("shadow_" + sticker->name);
        if (!outline || !sticker->touchable || !sticker->isShown() || sticker->alpha < 1 ||
            posterContainer->alpha < 1) {
            continue;
        }
        const double unit = posX(1000.0) / 1000.0;
        const Point from = layer->globalToLocal(sticker->stageBounds().center());
        const Point to = layer->globalToLocal(outline->stageBounds().center());
        hand.show(*layer, sticker, (to - from) * (1 / unit));
        carriedKey = sticker->name;
        carryWatch.cancelAll();
        Runtime::current().enterFrame.add(&carryWatch, [this] { carryWithHand(); });
        return true;
    }
    return false;
}

void NatureCompView::carryWithHand() {
    auto* layer = activityInterface->find<Sprite>("marks");
    auto* hand = layer ? layer->find<MovieClip>("dragHint") : nullptr;
    if (!hand) {
        if (carried) carried->removeFromParent();
        carried = Ref<MovieClip>();
        return carryWatch.cancelAll();
    }
    // While the hand presses and slides, a pale copy of the sticker goes with it; the sticker stays in its slot.
    if (!carried) {
        carried = makeSticker(carriedKey);
        carried->name = "carried";
        carried->setTouchEnabled(false);
        ui->addChild(carried);
    }
    carried->visible = hand->currentLabel() == "down";
    carried->alpha = hand->alpha * carriedAlpha;
    carried->setPosition(ui->globalToLocal(layer->localToGlobal(hand->position())));
}

void NatureCompView::posterLeaves(std::function<void()> gone) {
    delayedCall(this, changeSoundAfter, [] { SoundManager::play("change_frame"); });
    tween(stickerContainer, fadeTime).delay(fadeAfter).alpha(0);
    tween(posterContainer, fadeTime).delay(fadeAfter).alpha(0).then(std::move(gone));
}

void NatureCompView::hoverChanged(DisplayObject&, bool hovered) {
    if (posterRollOver) posterRollOver->visible = hovered;
}

void NatureCompView::letGo() {
    SoundManager::play("drop_sticker", false, 0.4);
}

}  // namespace kz
