/*
 * Plays a poster game as a conversation of signals between a model, which picks posters, stickers
 * and targets, and a view, which shows them and judges drops. The view asks for a poster, the
 * model sends one, and the view then asks for its stickers. A good drop is first reported to the
 * model, which frees the slot on its side, and then the view asks for a sticker, a target or a new
 * batch. Both sides keep their own list of slots, and these must be freed before a refill is asked
 * for. `connectStickerPoster` has to join the two before the first request.
 */
#include "app/activities/mechanics/StickerPoster.h"

#include <algorithm>

#include "app/model/account/AccountManager.h"
#include "app/sound/SoundManager.h"
#include "runtime/core/Random.h"

namespace kz {
namespace {

constexpr Seconds growTime = 600ms;
constexpr Seconds shrinkTime = 200ms;
constexpr Seconds fadeInTime = 500ms;

bool holds(const std::vector<std::string>& keys, const std::string& key) {
    return std::ranges::find(keys, key) != keys.end();
}

}  // namespace

StickerPosterModel::StickerPosterModel(StickerPosterRules rules, std::vector<std::string> vocabulary)
    : rules(std::move(rules)), vocabulary(std::move(vocabulary)) {}

bool StickerPosterModel::onPoster(const std::string& key) const {
    // Before the first poster the number is 0, and `posterKeys` would throw.
    return currentPoster > 0 && holds(posterKeys(), key);
}

void StickerPosterModel::getNewPoster() {
    const int count = static_cast<int>(rules.posters.size());
    // Once every number has been used, all are open again, including the poster shown last.
    if (std::ssize(posterDone) >= count) posterDone.clear();
    std::vector<int> left;
    for (int number = 1; number <= count; ++number) {
        if (std::ranges::find(posterDone, number) == posterDone.end()) left.push_back(number);
    }
    currentPoster = Random::pick(left);
    posterDone.push_back(currentPoster);
    // The rest of the state is set before the dispatch, because the view answers `newPoster` by
    // asking for stickers, which are taken from these lists.
    stickerFound.clear();
    displayedSticker.assign(rules.slots, "");
    stickerNotDisplayedYet = posterKeys();
    newPoster.dispatch(currentPoster);
}

std::string StickerPosterModel::takeNext() {
    if (rules.inOrder) {
        // The list must not be empty here; `getNewStickers` checks that before each call.
        std::string next = stickerNotDisplayedYet.front();
        stickerNotDisplayedYet.erase(stickerNotDisplayedYet.begin());
        return next;
    }
    return Random::take(stickerNotDisplayedYet);
}

void StickerPosterModel::getNewStickers() {
    const auto left = std::ssize(stickerNotDisplayedYet);
    // Above level 1 a batch fills every slot from the poster, as far as its stickers last.
    int share = rules.slots;
    if (level == 1 && left < rules.takesAllBelow) {
        share = static_cast<int>(left);
    } else if (level == 1) {
        // Both bounds can come up: with 2 and 3, the index is drawn from two values, 0 or 1, and
        // the share is 2 or 3.
        share = rules.fewestShared + Random::index(rules.mostShared - rules.fewestShared + 1);
    }
    std::vector<std::string> batch;
    while (std::ssize(batch) < share && !stickerNotDisplayedYet.empty()) batch.push_back(takeNext());
    if (level == 1) {
        std::vector<std::string> decoys;
        for (const std::string& key : vocabulary) {
            // The poster's own words are never decoys, not even those left for a later batch,
            // since the view would accept them as good.
            if (!onPoster(key) && !holds(stickerFound, key)) decoys.push_back(key);
        }
        while (std::ssize(batch) < rules.slots && !decoys.empty()) {
            const std::string decoy = Random::take(decoys);
            // The extra 1 lets a decoy also go last: in a batch of 2 it can land at 0, 1 or 2.
            const auto at = rules.decoysMixed ? Random::index(batch.size() + 1) : static_cast<int>(batch.size());
            batch.insert(batch.begin() + at, decoy);
        }
    }
    displayedSticker = batch;
    // Pads with empty keys to one entry per slot, so 3 keys for 4 slots leave the last one free.
    // The batch sent to the view is not padded.
    displayedSticker.resize(rules.slots);
    if (level == 1) return newStickers.dispatch(batch, "");
    const std::string target = batch.empty() ? "" : Random::pick(batch);
    name(target);
    newStickers.dispatch(batch, target);
}

std::vector<std::string> StickerPosterModel::fillFreedSlot() {
    std::vector<std::string> added;
    if (stickerNotDisplayedYet.empty()) return added;
    // Finds the slot that `validateSticker` emptied, so the placed sticker must have been
    // validated first. `inOrder` governs batches only; here the draw is random.
    const auto freed = std::ranges::find(displayedSticker, "");
    if (freed == displayedSticker.end()) return added;
    *freed = Random::take(stickerNotDisplayedYet);
    added.push_back(*freed);
    return added;
}

void StickerPosterModel::getNewSticker() {
    // When no sticker is left to add, a target is still named among those waiting.
    nameAndSend(fillFreedSlot());
}

void StickerPosterModel::refillSlot() {
    // The blank target replaces the view's current one and brings no voice; `nameNextTarget` sends
    // the real one.
    if (const auto added = fillFreedSlot(); !added.empty()) newSticker.dispatch(added, "");
}

void StickerPosterModel::nameNextTarget() {
    nameAndSend({});
}

void StickerPosterModel::nameAndSend(const std::vector<std::string>& added) {
    // A copy, because the empty entries mark the free slots and must stay in the list itself.
    std::vector<std::string> waiting = displayedSticker;
    std::erase(waiting, "");
    // The poster is full: nothing is left to name.
    if (waiting.empty()) return;
    const std::string target = Random::pick(waiting);
    name(target);
    newSticker.dispatch(added, target);
}

void StickerPosterModel::name(const std::string& target) {
    resetRepeatTimer();
    resetKivoBubbleTimer();
    setCurrentItem(target);
}

void StickerPosterModel::validateSticker(const std::string& key) {
    // A key that is not waiting in a slot of this poster, or is already on it, changes nothing.
    if (!onPoster(key) || holds(stickerFound, key)) return;
    const auto slot = std::ranges::find(displayedSticker, key);
    if (slot == displayedSticker.end()) return;
    slot->clear();
    stickerFound.push_back(key);
    // Level 1 names nothing, so the good answer is booked under the sticker placed.
    if (level == 1) AccountManager::setCurrentWord(key);
    // Comparing sizes is enough because only the poster's keys get in, and none twice. For the
    // same reason a poster's keys must differ from each other.
    if (stickerFound.size() == posterKeys().size()) posterCompleted.dispatch();
}

StickerPosterView::StickerPosterView(StickerPosterRules rules, std::string dragSound)
    : DropView(Aim::thing), rules(std::move(rules)), dragSound(std::move(dragSound)) {}

// Level 1 takes any sticker of the poster, the other levels only the one named. The zone plays no
// part, which `droppedRight` relies on when it passes a sticker as its own zone.
bool StickerPosterView::fits(const DisplayObject& sticker, const DisplayObject&) const {
    if (level > 1) return sticker.name == target();
    const auto& keys = rules.posters.at(currentPosterNumber - 1);
    return holds(keys, sticker.name);
}

void StickerPosterView::addNewPoster(int number) {
    goodSticker = 0;
    // Must come before the list is overwritten, or the old stickers would stay in the scene with
    // no slot to clear them from.
    for (int slot = 0; slot < std::ssize(stickerClipList); ++slot) clearSlot(slot, false);
    stickerClipList.assign(rules.slots, nullptr);
    currentPosterNumber = number;
    // Emptied before `showPoster`, which puts the new poster's drop zone there.
    zones.clear();
    showPoster(number, rules.posters.at(number - 1));
    newStickersNeeded.dispatch();
}

// Serves whole batches and single refills alike, and with no keys at all it only changes the
// target.
void StickerPosterView::addNewStickers(const std::vector<std::string>& keys, const std::string& target) {
    for (int index = 0; index < std::ssize(keys); ++index) {
        const std::string& key = keys[index];
        auto sticker = makeSticker(key);
        sticker->name = key;
        // A single sticker goes into the slot that was freed.
        const int slot = keys.size() > 1
                             ? index
                             : static_cast<int>(std::ranges::find(stickerClipList, nullptr) - stickerClipList.begin());
        // With no free slot the search ends at the list's size, 4 for 4 slots, and the sticker is
        // left out.
        if (slot >= std::ssize(stickerClipList)) continue;
        stickerClipList[slot] = sticker;
        putInSlot(slot, sticker);
        if (rules.stickerMotion == StickerPosterRules::Motion::grow) {
            sticker->setScale(0);
            tween(sticker, growTime).scale(1);
        } else {
            sticker->alpha = 0;
            tween(sticker, fadeInTime).alpha(1);
        }
        offer(sticker);
    }
    if (level == 1) return;
    currentTarget = target;
    if (target.empty()) return;
    delayedCall(this, level == 2 ? rules.voiceAtLevel2 : rules.voiceAtLevel3, [target] { sayWord(target); });
}

void StickerPosterView::posterCompleted() {
    // The next poster is asked for only from the callback, so a theme that animates the full one
    // away decides when it comes.
    posterLeaves([this] { newPosterNeeded.dispatch(); });
}

int StickerPosterView::slotOf(const DisplayObject& sticker) const {
    const auto found =
        std::ranges::find_if(stickerClipList, [&](const Ref<MovieClip>& held) { return held.get() == &sticker; });
    return found == stickerClipList.end() ? -1 : static_cast<int>(found - stickerClipList.begin());
}

void StickerPosterView::clearSlot(int slot, bool animated) {
    // The slot is free at once, even while its old sticker still shrinks; the local reference
    // keeps that sticker alive until it is removed.
    const Ref<MovieClip> sticker = std::exchange(stickerClipList.at(slot), nullptr);
    if (!sticker) return;
    withdraw(sticker);
    // It can no longer be touched while it shrinks.
    sticker->touchable = false;
    if (!animated || rules.stickerMotion == StickerPosterRules::Motion::fade) return sticker->removeFromParent();
    tween(sticker, shrinkTime).scale(0).then([sticker] { sticker->removeFromParent(); });
}

void StickerPosterView::pickedUp(DisplayObject& sticker) {
    SoundManager::play(dragSound, false, rules.dragVolume);
    sayPicked(sticker.name);
}

void StickerPosterView::droppedRight(DisplayObject& sticker, DisplayObject& zone) {
    const std::string key = sticker.name;
    // Looked up while the view's list still holds the sticker.
    const int slot = slotOf(sticker);
    // Comes before any request below: the model empties its slot here, and a refill looks for that
    // empty slot.
    stickerValidated.dispatch(key);
    ++goodSticker;
    reacted(true);
    // The mark goes beside what the scene says, not where the finger let go.
    onGoodAnswer(markedForGoodDrop(key, zone));
    // It shrinks away where it was let go, on the poster: a sticker is drawn about its origin.
    if (const auto* parent = sticker.parent()) sticker.setPosition(parent->globalToLocal(droppedAt().center()));
    // The view's slot must be empty too before a new sticker is asked for, as `addNewStickers`
    // puts a single one into the first empty slot.
    if (slot >= 0) clearSlot(slot, true);
    showPlaced(key);
    // With the last sticker placed nothing more is asked for here; the model's `posterCompleted`
    // leads on to the next poster.
    if (goodSticker >= std::ssize(rules.posters.at(currentPosterNumber - 1))) return;
    if (level > 1) {
        if (rules.refillsAtOnce) newStickerNeeded.dispatch();
        // Refers to a member signal, not to a local, so the delayed call can still use it after
        // this method has returned.
        Signal<>& next = rules.refillsAtOnce ? newTargetNeeded : newStickerNeeded;
        if (rules.nextTargetAfter > 0s) return delayedCall(this, rules.nextTargetAfter, [&next] { next.dispatch(); });
        return next.dispatch();
    }
    // A batch of 2 good stickers and 2 decoys ends with the second good one, when only decoys
    // wait.
    const bool batchLeft = std::ranges::any_of(
        stickerClipList, [this](const Ref<MovieClip>& waiting) { return waiting && fits(*waiting, *waiting); });
    if (batchLeft) return;
    // Clears the decoys left over, since a new batch is laid out from the first slot and would
    // overwrite their entries.
    for (int left = 0; left < std::ssize(stickerClipList); ++left) clearSlot(left, true);
    newStickersNeeded.dispatch();
}

void StickerPosterView::droppedWrong(DisplayObject&, DisplayObject& zone) {
    reacted(false);
    onWrongAnswer(zone.stageBounds());
}

void connectStickerPoster(StickerPosterView& view, StickerPosterModel& model) {
    view.newPosterNeeded.add(&model, &StickerPosterModel::getNewPoster);
    view.newStickersNeeded.add(&model, &StickerPosterModel::getNewStickers);
    // A scene that refills the freed slot at once asks for the next target apart.
    if (model.rules.refillsAtOnce) {
        view.newStickerNeeded.add(&model, &StickerPosterModel::refillSlot);
        view.newTargetNeeded.add(&model, &StickerPosterModel::nameNextTarget);
    } else {
        view.newStickerNeeded.add(&model, &StickerPosterModel::getNewSticker);
    }
    view.stickerValidated.add(&model, &StickerPosterModel::validateSticker);
    model.posterCompleted.add(&view, &StickerPosterView::posterCompleted);
    model.newPoster.add(&view, &StickerPosterView::addNewPoster);
    model.newStickers.add(&view, &StickerPosterView::addNewStickers);
    // Batches and refills share one handler, which tells them apart by the number of keys.
    model.newSticker.add(&view, &StickerPosterView::addNewStickers);
}

}  // namespace kz
