#include "app/activities/verbs/comp/VerbsCompController.h"

#include <algorithm>

#include "app/activities/PersonRig.h"
#include "app/model/ActivityContent.h"
#include "app/sound/SoundManager.h"
#include "app/utils/ResolutionTools.h"

namespace kz {
namespace {

using ResolutionTools::pos;

// The televisions on the floor of the set, in design units of the decor: two at the back, their feet on the back edge
// of the floor, a little right of the front ones so that the hint fits beside the director's face, and three in front,
// between the director and the camera, all clear of the film strip above them.
constexpr std::array<Point, VerbsCompModel::televisions> tvPlaces{{
    {595, 432},
    {805, 432},
    {445, 620},
    {655, 620},
    {865, 620},
}};
// One frame of the film strip, as far as from one of its slots to the next.
constexpr double reelOffset = 571;
// The frame of a take at level 1: the action to find.
constexpr int targetFrame = 6;
constexpr Seconds nextAction = 3s;
constexpr Seconds rollAfter = 2s;
constexpr Seconds rollTime = 800ms;
constexpr std::size_t takesKept = 3;
constexpr double dragHintRise = 150;
// The director stands at 295, 660 with scale 0.64; his faces of a reaction have mouths of their own for that long.
constexpr double directorScale = 0.64;
constexpr Point directorMouth = mouthOfPerson({295, 660}, directorScale);
constexpr Seconds reaction = 1050ms;

}  // namespace

VerbsCompModel::VerbsCompModel() : pool(ActivityContent::themeWords()) {}

void VerbsCompModel::getTVAction() {
    for (int tv = 0; tv < televisions; ++tv) {
        if (!actionsOnTV.at(tv).empty()) continue;
        actionsOnTV.at(tv) = pool.draw();
        newTV.dispatch(actionsOnTV.at(tv), tv, 1 + Random::index(colours));
    }
}

void VerbsCompModel::validateAction(const std::string& key) {
    if (const auto found = std::ranges::find(actionsOnTV, key); found != actionsOnTV.end()) found->clear();
    getTVAction();
    setNewItem();
}

void VerbsCompModel::setNewItem() {
    announce(actionsOnTV.at(Random::index(televisions)));
}

VerbsCompView::VerbsCompView()
    : DropView(Aim::thing),
      reel(ui->child("reel")),
      back(reel.child("back")),
      window(reel.child("mouseOver")),
      tvLayer(make<Sprite>()) {
    std::vector<std::string> effects{"filming", "actor_happy", "actor_unhappy"};
    for (const auto& key : ActivityContent::themeWords()) effects.push_back("sfx_" + key);
    startSounds(1, effects);
    window.visible = false;
    zones.emplace_back(reel.child("frame.window"));
    ui->addChild(tvLayer);
    addMouthForLipSync(directorMouth, directorScale);
}

int VerbsCompView::slotOf(const DisplayObject& tv) const {
    return static_cast<int>(std::ranges::find(tvActionClipList, &tv, &Ref<MovieClip>::get) - tvActionClipList.begin());
}

void VerbsCompView::setNewTVAction(const std::string& action, int tv, int colour) {
    Ref<MovieClip>& clip = tvActionClipList.at(tv);
    if (!clip) {
        clip = getClip("background_small");
        clip->touchChildren = false;
        clip->setPosition(pos(tvPlaces.at(tv)));
    }
    clip->gotoAndStop(colour);
    clip->name = action;
    actionOf.at(tv) = action;
    MovieClip& actor = clip->child("char");
    actor.visible = true;
    actor.removeChildren();
    actor.addChild(getClip(action));
    tvLayer->addChild(clip);
    if (movedTV) backToSlot(*movedTV);
}

void VerbsCompView::setNewItem(const std::string& key) {
    updateNewItem(key);
    if (level == 1) putOnReel(key, targetFrame);
    for (const auto& tv : tvActionClipList) {
        if (tv && std::ranges::find(things, Ref<DisplayObject>(tv)) == things.end()) offer(tv);
    }
    // A television standing on the floor does not look as if it could be carried: until the first one is picked
    // up, a hand shows one going up towards the window.
    if (!howToDragShown && tvActionClipList.front()) {
        howToDragShown = true;
        showHowToDrag(tvActionClipList.front(), {0, -dragHintRise});
    }
}

Ref<DisplayObject> VerbsCompView::hintPicture(const std::string& word) const {
    auto take = getClip("hint");
    take->gotoAndStop(word);
    return take;
}

bool VerbsCompView::fits(const DisplayObject& tv, const DisplayObject&) const {
    return actionOf.at(slotOf(tv)) == target();
}

void VerbsCompView::pickedUp(DisplayObject& tv) {
    movedTV = tvActionClipList.at(slotOf(tv));
    if (level == 1) sayPicked(actionOf.at(slotOf(tv)));
}

void VerbsCompView::hoverChanged(DisplayObject&, bool hovered) {
    window.visible = hovered;
}

MovieClip& VerbsCompView::putOnReel(const std::string& action, int frame) {
    const Ref<MovieClip> take = getClip("background_big");
    take->gotoAndStop(frame);
    take->child("char").addChild(getClip(action));
    take->setPosition({window.x - back.x, window.y});
    back.addChild(take);
    reelClipList.push_back(take);
    SoundManager::play("sfx_" + action, level == 1, 0.5);
    return *take;
}

void VerbsCompView::rollReel() {
    if (reelClipList.size() >= takesKept) {
        reelClipList.front()->removeFromParent();
        reelClipList.erase(reelClipList.begin());
        for (const auto& take : reelClipList) take->x -= ResolutionTools::posX(reelOffset);
        back.x += ResolutionTools::posX(reelOffset);
    }
    SoundManager::play("filming");
    tween(back, rollTime).delay(rollAfter).x(back.x - ResolutionTools::posX(reelOffset));
}

void VerbsCompView::backToSlot(MovieClip& tv) {
    tv.setPosition(pos(tvPlaces.at(slotOf(tv))));
    tv.visible = true;
}

void VerbsCompView::droppedRight(DisplayObject& tv, DisplayObject&) {
    const int slot = slotOf(tv);
    const std::string action = actionOf.at(slot);
    onGoodAnswer(window);
    react(ui->child("char"), "goodAnswer", nullptr, reaction);
    // No other television is taken until the next action.
    withdrawAll();
    after(nextAction, [this, action] { actionValidated.dispatch(action); });
    tv.visible = false;
    const int colour = tvActionClipList.at(slot)->currentFrame();
    rollReel();
    if (level == 1) {
        SoundManager::play("actor_happy");
        SoundManager::stopPlaying("sfx_" + action);
        MovieClip& take = *reelClipList.back();
        take.gotoAndStop(colour);
        take.child("char").removeChildren();
        // The happy take still shows the action that was brought, so that it is not taken for another one.
        const Ref<MovieClip> happy = getClip("happy");
        happy->child("take").addChild(getClip(action));
        take.child("char").addChild(happy);
    } else {
        putOnReel(action, colour);
    }
}

void VerbsCompView::droppedWrong(DisplayObject& tv, DisplayObject&) {
    // The television is back in its place: the cross goes on it, so that it is seen which one was wrong.
    onWrongAnswer(tv);
    react(ui->child("char"), "wrongAnswer", nullptr, reaction);
}

void VerbsCompView::finish() {
    movedTV = nullptr;
    withdrawAll();
}

VerbsCompController::VerbsCompController() {
    model->newTV.add(view.get(), &VerbsCompView::setNewTVAction);
    model->newItem.add(view.get(), &VerbsCompView::setNewItem);
    view->actionValidated.add(model.get(), &VerbsCompModel::validateAction);
}

void VerbsCompController::startDisplayingItems() {
    model->getTVAction();
    model->setNewItem();
}

}  // namespace kz
