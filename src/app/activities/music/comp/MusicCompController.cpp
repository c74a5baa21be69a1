#include "app/activities/music/comp/MusicCompController.h"

#include <algorithm>
#include <array>

#include "app/activities/PersonRig.h"
#include "app/model/ActivityContent.h"
#include "app/sound/SoundManager.h"
#include "app/utils/ResolutionTools.h"
#include "runtime/core/Random.h"

namespace kz {
namespace {

using ResolutionTools::pos;

// These take the front seats.
constexpr std::array<std::string_view, 3> frontSeats{"piano", "drums", "harp"};
// The seats of the orchestra, from the top middle of each, as the decor sets them.
constexpr std::array<Point, MusicCompModel::groupSize> seatPositions{
    {{261, 330}, {401, 308}, {541, 292}, {681, 286}, {821, 292}, {961, 308}, {1101, 330}}};
// The music still to be given lies on the stage before the seats, side by side on an arc, closed up as it goes.
constexpr double scoresMiddle = 590;
constexpr double scoreGap = 110;
constexpr double scoresFront = 622;
// How far the arc rises at 330 from its middle.
constexpr double scoresRise = 62;
constexpr Seconds closeUp = 300ms;
// The hand goes from a sheet up to the middle of its instrument.
constexpr double instrumentMiddle = 60;
// The conductor's rig stands at 1090, 724 with scale 0.62.
constexpr double chefScale = 0.62;
constexpr Point chefMouth = mouthOfPerson({1090, 724}, chefScale);

constexpr Seconds soloTime = 1500ms;
// An instrument that has its music shows it, the sheet hung on its seat, and rests.
constexpr std::string_view joined = "joined";
constexpr double backgroundVolume = 0.3;
constexpr Seconds nextTargetAfter = 2s;
constexpr Seconds nextGroupAfter = 2s;

std::string loopOf(const std::string& key) {
    return "right_" + key;
}

Point scorePosition(int index, int count) {
    const double x = scoresMiddle + (index - (count - 1) / 2.0) * scoreGap;
    const double off = (x - scoresMiddle) / 330;
    return {x, scoresFront - scoresRise * off * off};
}

}  // namespace

MusicCompModel::MusicCompModel() : vocabulary(ActivityContent::themeWords()), itemsLeft(vocabulary) {
    additionalRepeatDelay = 2s;
}

std::vector<std::string> MusicCompModel::drawGroup(std::vector<std::string>& pool,
                                                   const std::vector<std::string>& vocabulary) {
    std::vector<std::string> group;
    while (std::ssize(group) < groupSize) {
        const std::string key = Random::take(pool);
        if (std::ranges::find(group, key) == group.end()) {
            if (std::ranges::find(frontSeats, key) != frontSeats.end()) {
                group.insert(group.begin(), key);
            } else {
                group.push_back(key);
            }
        }
        if (pool.empty()) pool = vocabulary;
    }
    return group;
}

void MusicCompModel::setNewGroup() {
    currentGroup = drawGroup(itemsLeft, vocabulary);
    newGroup.dispatch(*currentGroup);
    setNewItem();
}

void MusicCompModel::setNewItem() {
    resetRepeatTimer();
    resetKivoBubbleTimer();
    if (!currentGroup) return setNewGroup();
    if (currentGroup->empty()) return delayedCall(this, nextGroupAfter, [this] { setNewGroup(); });
    announce(Random::pick(*currentGroup));
}

void MusicCompModel::removeInstrument(const std::string& key) {
    if (currentGroup) std::erase(*currentGroup, key);
}

MusicCompView::MusicCompView() : DropView(Aim::pointer), chef(ui->child("chef")), scoreContainer(make<Sprite>()) {
    chef.setTouchEnabled(false);
    chef.gotoAndStop(1);
    // The scores are carried over the conductor's mouth, whom they may pass on their way.
    MovieClip& mouth = addMouthForLipSync(chefMouth, chefScale);
    mouth.x -= ui->x;
    ui->addChild(mouth);
    ui->addChild(scoreContainer);
    std::vector<std::string> sounds{"happy", "unhappy"};
    for (const std::string& key : ActivityContent::themeWords()) sounds.push_back(loopOf(key));
    startSounds(1, sounds);
    for (const std::string& key : ActivityContent::themeWords()) SoundManager::play(loopOf(key), true, 0);
}

MovieClip& MusicCompView::instrumentOf(const DisplayObject& zone) {
    return dynamic_cast<MovieClip&>(*zone.parent());
}

void MusicCompView::clearOrchestra() {
    withdrawAll();
    zones.clear();
    for (int seat = 0; seat < MusicCompModel::groupSize; ++seat) {
        MovieClip& place = ui->child("instrument" + std::to_string(seat));
        while (place.numChildren() > 0) place.childAt(0).removeFromParent();
    }
    while (scoreContainer->numChildren() > 0) scoreContainer->childAt(0).removeFromParent();
    for (const std::string& key : ActivityContent::themeWords()) SoundManager::fadeTo(loopOf(key), 0, 1s, false);
}

void MusicCompView::setNewGroup(const std::vector<std::string>& keys) {
    // A group or a name that was on its way when play ended stays away from the score screen.
    if (over) return;
    clearOrchestra();
    for (int seat = 0; seat < std::ssize(keys); ++seat) {
        const std::string& key = keys[seat];
        const Ref<MovieClip> instrument = getClip(key);
        instrument->gotoAndStop(1);
        instrument->name = key;
        ui->child("instrument" + std::to_string(seat)).addChild(instrument);
        zones.emplace_back(instrument->child("activeZone"));
        const Ref<MovieClip> score = getClip("score");
        score->gotoAndStop(key);
        score->name = key;
        score->setPosition(pos(scorePosition(seat, std::ssize(keys))));
        scoreContainer->addChild(score);
        offer(score);
    }
    // Seven pictures of the same instruments lie below; a hand shows once which of them goes where.
    if (!howToDragShown && !keys.empty()) {
        howToDragShown = true;
        const Point from = scorePosition(0, std::ssize(keys));
        const Point to = seatPositions[0] - Point{0, instrumentMiddle};
        showHowToDrag(scoreContainer->childAt(0), to - from);
    }
}

void MusicCompView::closeUpScores() {
    const int count = scoreContainer->numChildren();
    for (int index = 0; index < count; ++index) {
        tween(scoreContainer->childAt(index), closeUp).moveTo(pos(scorePosition(index, count)));
    }
}

void MusicCompView::setNewItem(const std::string& key) {
    if (over) return;
    updateNewItem(key);
    currentInstrument = key;
}

bool MusicCompView::fits(const DisplayObject& score, const DisplayObject& zone) const {
    const std::string& key = instrumentOf(zone).name;
    return score.name == key && (level == 1 || key == target());
}

void MusicCompView::pickedUp(DisplayObject& score) {
    sayPicked(score.name);
}

void MusicCompView::hoverChanged(DisplayObject& zone, bool hovered) {
    MovieClip& instrument = instrumentOf(zone);
    hovered ? instrument.gotoAndStop("over") : instrument.gotoAndStop(1);
}

void MusicCompView::droppedRight(DisplayObject& score, DisplayObject& zone) {
    if (!isPlaying()) return;
    MovieClip& instrument = instrumentOf(zone);
    const std::string key = instrument.name;
    onGoodAnswer(instrument);
    currentInstrument = key;
    const Ref<DisplayObject> placed = score;
    withdraw(placed);
    placed->removeFromParent();
    closeUpScores();
    std::erase(zones, &zone);
    instrument.gotoAndPlay("play");
    chef.gotoAndPlay("right");
    hideMouth();
    SoundManager::fadeTo(loopOf(key), 1, 0s, false);
    newInstrumentValidated.dispatch(key);
    SoundManager::play("happy");
    // It plays alone for a moment, then joins the others.
    after(soloTime, [this, key, playing = Ref<MovieClip>(instrument)] {
        playing->gotoAndStop(joined);
        chef.gotoAndStop(1);
        showMouth();
        SoundManager::fadeTo(loopOf(key), backgroundVolume, 0s, false);
    });
}

void MusicCompView::droppedWrong(DisplayObject&, DisplayObject& zone) {
    if (!isPlaying()) return;
    MovieClip& instrument = instrumentOf(zone);
    instrument.gotoAndStop(1);
    // The cross goes on the instrument that was given the wrong music, not beside it in its wider zone.
    const DisplayObject* picture = instrument.find<DisplayObject>("picture");
    onWrongAnswer(picture ? *picture : instrument);
    chef.gotoAndPlay("wrong");
    hideMouth(1300ms);
    SoundManager::play("unhappy");
}

void MusicCompController::startDisplayingItems() {
    model->newItem.add(view.get(), &MusicCompView::setNewItem);
    model->newGroup.add(view.get(), &MusicCompView::setNewGroup);
    view->goodAnswer.add(this, [this] { delayedCall(this, nextTargetAfter, [this] { model->setNewItem(); }); });
    view->newInstrumentValidated.add(model.get(), &MusicCompModel::removeInstrument);
    model->setNewItem();
}

}  // namespace kz
