#include "app/activities/mechanics/Stream.h"

#include <algorithm>
#include <utility>

namespace kz {

StreamModel::StreamModel(const StreamRules& rules, std::vector<std::string> words)
    : rules(rules),
      thingsLeft(words),
      words(std::move(words)),
      timer(level == 1 ? rules.firstLevelInterval : rules.interval) {}

void StreamModel::init() {
    timer.ticked.add(this, &StreamModel::sendThing);
    timer.start();
    // Never at once: the controller connects the view only once init has returned.
    if (rules.firstAfter) after(*rules.firstAfter, [this] { sendThing(); });
}

bool StreamRules::isDecoy(std::string_view thing) const {
    if (!decoy || !thing.starts_with(decoy)) return false;
    const std::string_view kind = thing.substr(std::string_view(decoy).size());
    if (decoyKinds == 0) return kind.empty();
    return !kind.empty() && std::ranges::all_of(kind, [](char digit) { return digit >= '0' && digit <= '9'; });
}

bool StreamModel::isDecoy(const std::string& thing) const {
    return rules.isDecoy(thing);
}

std::string StreamModel::drawDecoy() {
    const std::string decoy = rules.decoy;
    return rules.decoyKinds > 0 ? decoy + std::to_string(1 + Random::index(rules.decoyKinds)) : decoy;
}

std::string StreamModel::targetComingBack() {
    return std::exchange(bringTargetBack, false) ? currentItem() : "";
}

std::string StreamModel::drawThing() {
    if (std::string back = targetComingBack(); !back.empty()) return back;
    // With every word on stage, nothing comes rather than a second one of them.
    if (thingsOnStage.size() >= words.size()) return "";
    return thingsLeft.drawExcept(thingsOnStage);
}

void StreamModel::sendThing() {
    // A decoy comes only while a real thing that can still be caught is on stage, so that the child always has one to
    // catch among them: the first to come is a real one, and so is the next whenever none is left. One that has gone
    // by where it can no longer be caught, still on its way out, is none: decoys alone would come after it.
    const bool oneToCatch = ahead ? !ahead().empty() : !thingsOnStage.empty();
    if (level == 1 && rules.decoy && oneToCatch && Random::index(rules.decoysOf) < rules.decoysIn) {
        return newThingToAdd.dispatch(drawDecoy());
    }
    sendRealThing();
}

void StreamModel::sendRealThing() {
    const std::string thing = drawThing();
    if (thing.empty()) return;
    thingsOnStage.push_back(thing);
    newThingToAdd.dispatch(thing);
}

void StreamModel::removeThing(const std::string& thing, bool caught) {
    const auto listed = std::ranges::find(thingsOnStage, thing);
    if (listed == thingsOnStage.end()) return;
    thingsOnStage.erase(listed);
    if (thing == currentItem() && !caught) {
        bringTargetBack = true;
        if (rules.targetBackAtOnce) {
            later([this] {
                if (bringTargetBack) sendThing();
            });
        }
    }
    // The last real thing among the decoys has gone: the next comes at once rather than at the next tick, which could
    // bring another decoy.
    if (level == 1 && rules.decoy && thingsOnStage.empty()) {
        later([this] {
            if (thingsOnStage.empty()) sendThing();
        });
    }
    if (caught && level >= rules.nextTargetFrom) delayedCall(this, rules.nextTargetAfter, [this] { setNewItem(); });
}

void StreamModel::setNewItem() {
    std::vector<std::string> choices;
    if (std::ssize(thingsOnStage) >= std::max(1, rules.targetAmong)) choices = reachable ? reachable() : thingsOnStage;
    awaitingTarget = choices.empty();
    if (awaitingTarget) return delayedCall(this, rules.retry, [this] { setNewItem(); });
    announce(Random::pick(choices));
}

void StreamModel::moreInReach() {
    if (!awaitingTarget) return;
    // The retry pending is the only call the model has waiting while it awaits a target.
    killTweens(this);
    setNewItem();
}

bool StreamStage::leave(const Ref<DisplayObject>& thing, bool caught) {
    const auto place = std::ranges::find(things, thing);
    if (place == things.end()) return false;
    things.erase(place);
    thing->removeFromParent();
    if (const auto done = std::ranges::find(reported, thing); done != reported.end()) {
        reported.erase(done);
        return true;
    }
    left.dispatch(thing->name, caught);
    return true;
}

void StreamStage::reportGone(const Ref<DisplayObject>& thing, bool caught) {
    if (!has(thing) || std::ranges::find(reported, thing) != reported.end()) return;
    reported.push_back(thing);
    left.dispatch(thing->name, caught);
}

void StreamStage::clear() {
    // A copy: leaving erases the list's own reference.
    while (!things.empty()) leave(Ref(things.front()), false);
}

bool StreamStage::has(const Ref<DisplayObject>& thing) const {
    return std::ranges::find(things, thing) != things.end();
}

}  // namespace kz
