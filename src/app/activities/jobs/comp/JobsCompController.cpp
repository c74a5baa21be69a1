/*
 * Runs rounds in which the child gives each worker the tool of his job, with one spare tool on the
 * table that fits none of them. The view asks for a group through newCharactersNeeded, the model
 * deals it, and the view sets out workers, tools and shadows. From level 2 the view then asks for
 * one job at a time through newCharacterNeeded, and the model's answer becomes the target. A right
 * drop crosses its worker off characterJobToFind; once that is empty, endGroup clears the stage
 * and asks for the next group. Workers, zones and icons share one index, tools and shadows
 * another.
 */
#include "app/activities/jobs/comp/JobsCompController.h"

#include <algorithm>

#include "app/activities/PersonRig.h"
#include "app/model/ActivityContent.h"
#include "app/sound/SoundManager.h"
#include "app/utils/ResolutionTools.h"
#include "runtime/core/Random.h"

namespace kz {
namespace {

using ResolutionTools::pos;

// Jane's rig stands at 290, 732 with scale 0.94.
constexpr double presenterScale = 0.94;
constexpr Point presenterMouth = mouthOfPerson({290, 732}, presenterScale);

// How much room the hint beside her face needs between her mouth and the first tool on the table.
constexpr double roomBesideHer = 220;

// How far right of its place on a wide screen the first tool lies, in the decor's units, where the screen shows too
// little of the fair's left for the hint beside her face: the others less and less, the last not at all, so that all
// stay on the table.
double tableWalk() {
    // Zero once her mouth lies at least roomBesideHer to the right of the seen left edge, so the
    // table never moves left.
    return std::max(0.0, ResolutionTools::seenSpan().first + roomBesideHer - presenterMouth.x);
}

Point shelfPlace(int index) {
    // The cast keeps the fraction: whole-number division would give 0 for each index below
    // NUM_CHARACTER, and those tools would all move the full way. With a walk of 60, tool 0 lies
    // at 520 instead of 460, while the tool at index NUM_CHARACTER does not move.
    const double share = 1 - static_cast<double>(index) / JobsCompModel::NUM_CHARACTER;
    return pos({460 + 150.0 * index + tableWalk() * share, 550});
}

constexpr double workerScale = 0.74;
// Over the worker's head, off the face.
constexpr double iconAbove = 330;

constexpr Seconds firstNaming = 500ms;
constexpr Seconds laterNaming = 1500ms;
constexpr Seconds groupEndsAfter = 1500ms;
constexpr Seconds nextGroupAfter = 1100ms;

}  // namespace

JobsCompModel::JobsCompModel() : groups(ActivityContent::themeWords(), NUM_CHARACTER) {}

void JobsCompModel::getNewCharacters() {
    newCharacters.dispatch(groups.deal());
}

// Does nothing once the whole group has been asked for, so the last target then stands until
// another group is dealt.
void JobsCompModel::chooseNextCharacter() {
    if (!groups.allAsked()) announce(groups.ask());
}

JobsCompView::JobsCompView()
    : DropView(Aim::thing, Pick::first),
      presenter(ui->child("char")),
      lightClose(ui->child("lightClose")),
      // Her face is free for the mouth whenever she rests: at the start and after each reaction.
      mouth(*this, presenter, {.at = presenterMouth, .scale = presenterScale}) {
    ui->child("lights").gotoAndStop("complete");
    presenter.setTouchEnabled(false);
    presenter.gotoAndPlay("idle");
    rollOverClip = getClip("rollover");
    rollOverClip->visible = false;
    ui->child("rollovers").addChild(rollOverClip);
    startSounds(0.5, {"drop", "drag", "happy", "unhappy", "right", "wrong", "new_round"});
}

void JobsCompView::initCharacters() {
    MovieClip& shelf = ui->child("shelf");
    // One shadow more than there are workers, for the spare tool. Shadows and icons are made once
    // and reused by each group, unlike workers and tools.
    for (int index = 0; index < JobsCompModel::NUM_CHARACTER + 1; ++index) {
        const auto& shadow = shadowsList.emplace_back(getClip("shadows"));
        shadow->setPosition(shelfPlace(index));
        shadow->visible = false;
        shelf.addChild(shadow);
    }
    for (int index = 0; index < JobsCompModel::NUM_CHARACTER; ++index) {
        const auto& icon = iconsList.emplace_back(getClip("icons"));
        icon->setPosition(ui->child("char_" + std::to_string(index)).position() - pos({0, iconAbove}));
        icon->visible = false;
        ui->child("icons").addChild(icon);
    }
    tween(lightClose, 200ms).alpha(0);
    newCharactersNeeded.dispatch();
}

// Sorting hides which tool is the spare one and breaks any link with the order of the workers:
// "cook" and "baker" with the spare "artist" lie as artist, baker, cook. The list is taken by
// value, so the caller's stays as dealt.
std::vector<std::string> JobsCompView::shelfOrder(std::vector<std::string> jobs, const std::string& decoy) {
    jobs.push_back(decoy);
    std::ranges::sort(jobs);
    return jobs;
}

void JobsCompView::newCharacters(const std::vector<std::string>& jobs) {
    MovieClip& workers = ui->child("workers");
    for (const std::string& job : jobs) {
        const auto& worker = characterByIndex.emplace_back(getClip("characters"));
        worker->gotoAndStop(job);
        worker->name = job;
        worker->setScale(workerScale);
        worker->setPosition(ui->child("char_" + std::to_string(characterByIndex.size() - 1)).position());
        workers.addChild(worker);
        // Pushed in step with characterByIndex, because workerAt turns a zone's index straight
        // into a worker's.
        zones.emplace_back(ui->child("char_" + std::to_string(characterByIndex.size() - 1)).child("hitZone"));
        characterJobToFind.push_back(job);
    }
    // The spare tool comes from the theme's words outside this group, so the theme must hold more
    // words than the group has workers.
    std::vector<std::string> others;
    for (const std::string& job : ActivityContent::themeWords()) {
        if (std::ranges::find(jobs, job) == jobs.end()) others.push_back(job);
    }
    MovieClip& shelf = ui->child("shelf");
    for (const std::string& job : shelfOrder(jobs, Random::pick(others))) {
        const auto index = static_cast<int>(objectByIndex.size());
        const auto& tool = objectByIndex.emplace_back(getClip("objects"));
        tool->gotoAndStop(job);
        tool->name = job;
        tool->setPosition(shelfPlace(index));
        shelf.addChild(tool);
        shadowsList[index]->gotoAndStop(job);
        shadowsList[index]->visible = true;
        // The end of the previous group faded this shadow to 0 without hiding it.
        shadowsList[index]->alpha = 1;
        offer(tool);
    }
    // Only now that workers and tools are all in place, as the answer to this sets the target.
    if (level > 1) newCharacterNeeded.dispatch();
}

void JobsCompView::updateNewJob(const std::string& job) {
    currentTarget = job;
    // The first word of the game comes after 500 ms, each later one after 1500 ms. The job is
    // copied into the call, since the reference may no longer be valid by then.
    delayedCall(this, std::exchange(named, true) ? laterNaming : firstNaming, [job] { sayWord(job); });
}

// A tool fits its own worker as long as he is still unserved. From level 2 he must also be the one
// asked for: with "baker" as target, the cook's tool is wrong even on the cook.
bool JobsCompView::fits(const DisplayObject& tool, const DisplayObject& place) const {
    const std::string& job = workerAt(place).name;
    return tool.name == job && (level == 1 || job == target()) &&
           std::ranges::find(characterJobToFind, job) != characterJobToFind.end();
}

// The place must be one of the current zones; any other would give an index past the last worker.
MovieClip& JobsCompView::workerAt(const DisplayObject& place) const {
    const auto found = std::ranges::find(zones, &place, [](const auto& zone) { return zone.get(); });
    return *characterByIndex[found - zones.begin()];
}

Ref<DisplayObject> JobsCompView::reach(DisplayObject& carried) const {
    return dynamic_cast<MovieClip&>(carried).child("hitZone");
}

MovieClip& JobsCompView::shadowOf(const DisplayObject& tool) const {
    const auto found = std::ranges::find_if(objectByIndex, [&](const auto& clip) { return clip.get() == &tool; });
    return *shadowsList[found - objectByIndex.begin()];
}

void JobsCompView::pickedUp(DisplayObject& tool) {
    // Carried over the other tools.
    const auto found = std::ranges::find_if(objectByIndex, [&](const auto& clip) { return clip.get() == &tool; });
    ui->child("shelf").addChild(*found);
    shadowOf(tool).visible = false;
    SoundManager::play("drag", false, 0.5);
    sayPicked(tool.name);
}

void JobsCompView::letGo() {
    SoundManager::play("drop", false, 0.4);
    rollOverClip->visible = false;
    for (const auto& tool : objectByIndex) {
        // Tools already given have no parent, and their shadows are left alone.
        if (tool->parent()) shadowOf(*tool).visible = true;
    }
}

void JobsCompView::hoverChanged(DisplayObject& place, bool hovered) {
    rollOverClip->visible = hovered;
    if (hovered) rollOverClip->setPosition(workerAt(place).position());
}

void JobsCompView::droppedRight(DisplayObject& tool, DisplayObject& place) {
    if (!isPlaying()) return;
    MovieClip& worker = workerAt(place);
    // Crossed off before the check for an empty list below, which decides whether the group is
    // over. The worker's name stays the plain job even when his served frame shows.
    std::erase(characterJobToFind, worker.name);
    react(presenter, "goodAnswer");
    onGoodAnswer(worker);
    ui->child("lights").gotoAndPlay("start");
    SoundManager::play("right", false, 0.1);
    SoundManager::play("happy", false, 0.7);
    worker.gotoAndStop(worker.name + "_served");
    const auto found = std::ranges::find(zones, &place, [](const auto& zone) { return zone.get(); });
    const Ref<MovieClip>& icon = iconsList[found - zones.begin()];
    icon->gotoAndStop(worker.name);
    icon->visible = true;
    // Full three times within the second, and the last time it stays.
    tween(icon, 1s).through(Tween::Property::alpha, {0, 1, 0, 0, 1, 0, 0, 1});
    const Ref<DisplayObject> given = tool;
    withdraw(given);
    // It stays in objectByIndex, so the other tools keep their indexes and with them their
    // shadows.
    given->removeFromParent();
    if (characterJobToFind.empty()) return delayedCall(this, groupEndsAfter, [this] { endGroup(); });
    if (level > 1) newCharacterNeeded.dispatch();
}

void JobsCompView::droppedWrong(DisplayObject&, DisplayObject&) {
    if (!isPlaying()) return;
    react(presenter, "wrongAnswer");
    SoundManager::play("unhappy", false, 0.8);
    SoundManager::play("wrong", false, 0.4);
    onWrongAnswer(droppedAt());
}

void JobsCompView::endGroup() {
    characterJobToFind.clear();
    withdrawAll();
    zones.clear();
    // The light is fully closed from 400 ms to 1200 ms, so the next group, asked for at 1100 ms,
    // is set out behind it.
    tween(lightClose, 400ms).alpha(1).then([this] { tween(lightClose, 600ms).delay(800ms).alpha(0); });
    const auto fadeAway = [this](const Ref<MovieClip>& clip) {
        // The fade holds its own reference, as the lists are cleared below long before it ends.
        tween(clip, 400ms).alpha(0).then([clip] { clip->removeFromParent(); });
    };
    for (const auto& tool : objectByIndex) {
        if (tool->parent()) fadeAway(tool);
    }
    for (const auto& shadow : shadowsList) {
        if (shadow->visible) tween(shadow, 400ms).alpha(0);
    }
    for (const auto& worker : characterByIndex) fadeAway(worker);
    for (const auto& icon : iconsList) icon->visible = false;
    // Both lists must be empty before the next group, whose indexes are taken from their sizes.
    characterByIndex.clear();
    objectByIndex.clear();
    SoundManager::play("new_round", false, 0.8);
    delayedCall(this, nextGroupAfter, [this] { newCharactersNeeded.dispatch(); });
}

void JobsCompView::finish() {
    killTweens(this);
    // The light's fades run on the clip itself, not on the view, so they need a call of their own.
    killTweens(lightClose);
}

void JobsCompController::startDisplayingItems() {
    view->newCharactersNeeded.add(model.get(), &JobsCompModel::getNewCharacters);
    view->newCharacterNeeded.add(model.get(), &JobsCompModel::chooseNextCharacter);
    model->newCharacters.add(view.get(), &JobsCompView::newCharacters);
    model->newItem.add(view.get(), &JobsCompView::updateNewJob);
    // Last, because it ends by asking for the first group, and that request passes through the
    // connections made above.
    view->initCharacters();
}

}  // namespace kz
