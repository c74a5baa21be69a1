/*
 * Plays the listening game with the family paintings, in two forms that share one model and one
 * view. The model draws a painting and signals its name, and the view fades out the old painting
 * before it hangs the new one. At level 1 the view counts the holes filled, and its signal for a
 * complete painting sends the model straight to the next. From level 2 the model names one member
 * at a time, the view judges the scribble, and a good answer brings the next member, or the next
 * painting once nobody is left to name.
 */
#include "app/activities/family/comp/FamilyCompController.h"

#include <algorithm>

#include "app/activities/family/FamilyPaintings.h"
#include "app/sound/SoundManager.h"
#include "app/utils/ResolutionTools.h"
#include "runtime/core/Random.h"
#include "runtime/display/Bitmap.h"

namespace kz {
namespace {

// Equal to the old painting's fade and the new one's together, 200 ms + 300 ms, so that nobody is
// named before the painting can be seen whole.
constexpr Seconds firstMemberAfter = 500ms;
constexpr Seconds nextMemberAfter = 200ms;  // from the view's good-answer report, half a second after the release
constexpr Seconds nextJigsawAfter = 800ms;
constexpr Seconds oldPaintingFades = 200ms;
constexpr Seconds newPaintingFades = 300ms;
constexpr Seconds foundMemberFades = 500ms;
constexpr Seconds mouthAway = 1s;

// The jigsaw's frames: the photo in place, the empty hole, and the hole under a piece that is carried over it.
constexpr int photoInPlace = 1;
constexpr int emptyHole = 2;
constexpr int litHole = 3;

constexpr int piecesOnShelf = 4;
constexpr Point firstPiece{500, 538};
constexpr double pieceGap = 172;
// A photo on the bench does not look as if it could be carried: a hand takes one a little way up toward the painting,
// as play starts and again whenever the child has carried nothing for a while.
constexpr Point wayToPainting{0, -170};
constexpr Seconds idleBeforeReminder = 9s;

// The photographer's mouth, in the decor's units.
constexpr Point photographerMouth{300, 390};

// Builds the clip of every painting to count its members, which is why decoyFor keeps the result.
// The total serves as the number of frames in the photo clip, one for each member of each
// painting.
int pieceCount() {
    int count = 0;
    for (const auto& [name, members] : familyPaintings()) count += static_cast<int>(members.size());
    return count;
}

}  // namespace

FamilyCompModel::FamilyCompModel(FamilyPaintings paintings)
    : paintings(std::move(paintings)), paintingsLeft(familyPaintingNames()) {}

void FamilyCompModel::getNewPainting() {
    const std::string painting = paintingsLeft.draw();
    // A copy, from which getNewItem takes each name as it is announced; the list in paintings
    // stays whole.
    itemsLeft = membersOf(paintings, painting);
    newPainting.dispatch(painting);
    if (level > 1) after(firstMemberAfter, [this] { getNewItem(); });
}

void FamilyCompModel::getNewItem() {
    resetRepeatTimer();
    resetKivoBubbleTimer();
    // Nothing is announced here in that case: getNewPainting names the first member itself, after
    // its pause.
    if (itemsLeft.empty()) return getNewPainting();
    announce(Random::take(itemsLeft));
}

FamilyCompView::FamilyCompView() : DropView(Aim::pointer), ScribbleGame(familyBrush), fragmentSprite(make<Sprite>()) {
    startSounds(0.5, {"drag", "diapo", "brush"});
    addMouthForLipSync(photographerMouth);
    MovieClip& line = ui->child("line");
    line.gotoAndStop(level == 1 ? 1 : 2);
    line.setTouchEnabled(false);
    ui->child("face").setTouchEnabled(false);
    ui->addChild(fragmentSprite);
    scribble.brushing = [](bool on) { on ? SoundManager::play("brush", true) : SoundManager::stop("brush"); };
    scribble.judged = [this](DisplayObject& member) { judge(member); };
}

// Unlike membersDrawn, this does not ask the theme's words: a child counts by being a MovieClip
// with a name of its own.
std::vector<Ref<MovieClip>> FamilyCompView::members(MovieClip& painting) {
    std::vector<Ref<MovieClip>> found;
    for (int index = 0; index < painting.numChildren(); ++index) {
        DisplayObject& child = painting.childAt(index);
        // Unnamed children are the painting's decoration.
        if (child.name.find("instance") != std::string::npos) continue;
        if (auto* member = dynamic_cast<MovieClip*>(&child)) found.emplace_back(member);
    }
    return found;
}

Ref<DisplayObject> FamilyCompView::hintPicture(const std::string& member) const {
    if (!currentPainting) return nullptr;
    // From a painting of its own: the figure alone, without the zone of the head or what the child scribbled.
    const Ref<MovieClip> painting = getClip(level == 1 ? "1_" + currentPainting->name : currentPainting->name);
    auto* drawn = painting->find<Sprite>(member);
    if (!drawn) return nullptr;
    for (const auto& part : drawn->children()) {
        if (dynamic_cast<const Bitmap*>(part.get())) {
            // Holds the bitmap while it leaves its parent. The loop must end here, since the
            // removal changes the children it walks through.
            Ref<DisplayObject> figure = part;
            figure->removeFromParent();
            return figure;
        }
    }
    return nullptr;
}

void FamilyCompView::updateNewPainting(const std::string& name) {
    // Cleared at once, so that during the fade rubbable and hintPicture find no painting instead
    // of the one that is going.
    const Ref<MovieClip> old = std::exchange(currentPainting, nullptr);
    if (!old) return hang(name);
    SoundManager::play("diapo");
    tween(old, oldPaintingFades).alpha(0).then([this, old, name] {
        for (const auto& member : members(*old)) {
            member->on(Event::pointerDown).remove(this);
            member->handCursor = false;
        }
        hang(name);
    });
}

void FamilyCompView::hang(const std::string& name) {
    level == 1 ? hangJigsaw(name) : hangToRub(name);
}

void FamilyCompView::hangToRub(const std::string& name) {
    currentPainting = getClip(name);
    currentPainting->name = name;
    currentPainting->setOpacity(0);
    tween(currentPainting, newPaintingFades).alpha(1);
    for (const auto& member : members(*currentPainting)) {
        member->handCursor = true;
        // A bare pointer, because the member itself holds this handler: a Ref captured here would
        // keep the member alive for good.
        member->on(Event::pointerDown).add(this, [this, pressed = member.get()] { press(*pressed); });
    }
    ui->child("paintingContainer").addChild(currentPainting);
}

void FamilyCompView::hangJigsaw(const std::string& name) {
    // The decoys of the last painting go.
    for (const auto& piece : things) piece->removeFromParent();
    withdrawAll();
    zones.clear();
    // Both counts start again with the zones, since droppedRight compares them to tell when the
    // painting is complete.
    currentPaintingHolesCounter = 0;
    holesFilled = 0;

    currentPainting = getClip("1_" + name);
    // Named without the level's prefix, which hintPicture puts in front again and the labels of
    // the photos do not have.
    currentPainting->name = name;
    std::vector<Ref<MovieClip>> pieces;
    for (const auto& hole : members(*currentPainting)) {
        hole->gotoAndStop(emptyHole);
        ++currentPaintingHolesCounter;
        auto piece = getClip("photoFragment");
        piece->gotoAndStop(name + "_" + hole->name);
        // The shared name is what makes a photo fit its hole.
        piece->name = hole->name;
        pieces.push_back(piece);
        zones.emplace_back(hole);
    }
    while (std::ssize(pieces) < piecesOnShelf) pieces.push_back(decoyFor(name));
    // Deals the photos out at random, at x 500, 672, 844 and 1016. A painting may have at most
    // four members here: a photo left over would never reach the shelf, and its hole could not be
    // filled.
    for (int place = 0; place < piecesOnShelf; ++place) {
        const Ref<MovieClip> piece = Random::take(pieces);
        piece->setPosition(ResolutionTools::pos({firstPiece.x + pieceGap * place, firstPiece.y}));
        fragmentSprite->addChild(piece);
        offer(piece);
    }
    ui->child("paintingContainer").addChild(currentPainting);
    // The flag is set even if there is no photo to show, so this is tried for the first painting
    // alone.
    if (!std::exchange(howToDragShown, true)) {
        if (const auto piece = pieceToShow()) showHowToDrag(piece, wayToPainting);
    }
}

Ref<DisplayObject> FamilyCompView::pieceToShow() const {
    // One that fits a hole of the painting, so that the child who copies the hand is right.
    for (const auto& piece : fragmentSprite->children()) {
        if (!piece->isShown()) continue;
        const auto fitting = [&](const Ref<DisplayObject>& hole) { return fits(*piece, *hole); };
        if (std::ranges::any_of(zones, fitting)) return piece;
    }
    return nullptr;
}

void FamilyCompView::onCountdownFinished() {
    if (level > 1) return;
    remindHowToDrag(idleBeforeReminder, [this](DragHint& hand) {
        // Looked up anew each time, as the photo shown before may be in its hole by now.
        const auto piece = pieceToShow();
        if (!piece) return false;
        hand.show(*ui, piece, wayToPainting);
        return true;
    });
}

Ref<MovieClip> FamilyCompView::decoyFor(const std::string& painting) const {
    // A photo of another painting: never one of this painting, nor of a painting whose name holds this one's.
    static const int pieces = pieceCount();
    // Draws until a label passes. For painting1 a label that begins with painting1b is refused
    // too, while for painting1b one of painting1 will do. The loop ends only because other
    // paintings have photos as well.
    for (;;) {
        auto decoy = getClip("photoFragment");
        decoy->gotoAndStop(1 + Random::index(pieces));
        if (decoy->currentLabel().find(painting) == std::string::npos) return decoy;
    }
}

bool FamilyCompView::fits(const DisplayObject& piece, const DisplayObject& hole) const {
    return piece.name == hole.name;
}

void FamilyCompView::pickedUp(DisplayObject&) {
    SoundManager::play("drag");
}

void FamilyCompView::hoverChanged(DisplayObject& hole, bool hovered) {
    dynamic_cast<MovieClip&>(hole).gotoAndStop(hovered ? litHole : emptyHole);
}

void FamilyCompView::droppedRight(DisplayObject& piece, DisplayObject& hole) {
    // The photos stand close together, face beside face: the star goes at the foot of this one.
    const Rect box = hole.stageBounds();
    // A rectangle without height along the hole's lower edge: a hole at y 100 that is 80 high
    // gives y 180.
    onGoodAnswer(Rect{box.x, box.bottom(), box.width, 0});
    dynamic_cast<MovieClip&>(hole).gotoAndStop(photoInPlace);
    // A filled hole is no longer a zone, so pieceToShow stops offering a photo for it.
    std::erase(zones, &hole);
    sayWord(hole.name);
    withdraw(piece);
    piece.removeFromParent();
    // With three holes the third right photo makes the counts equal. Decoys stay on the shelf
    // until hangJigsaw clears them.
    if (++holesFilled == currentPaintingHolesCounter) {
        delayedCall(this, nextJigsawAfter, [this] { paintingRestored.dispatch(); });
    }
    react(true);
}

void FamilyCompView::droppedWrong(DisplayObject& piece, DisplayObject&) {
    // The wrong hole counts the same as a miss beside the painting: both are wrong answers.
    droppedOutside(piece);
}

void FamilyCompView::droppedOutside(DisplayObject&) {
    onWrongAnswer(droppedAt());
    react(false);
}

void FamilyCompView::updateNewItem(const std::string& member) {
    // The last name is cut off before the new one is spoken; at the first member there is none to
    // stop.
    if (!lastNamed.empty()) SoundManager::stopPlaying("activity-" + lastNamed);
    lastNamed = member;
    ActivityView::updateNewItem(member);
}

std::vector<Ref<DisplayObject>> FamilyCompView::rubbable() const {
    std::vector<Ref<DisplayObject>> found;
    // Nobody can be rubbed until the painting has faded in completely.
    if (level == 1 || !currentPainting || currentPainting->alpha < 1) return found;
    for (const auto& member : members(*currentPainting)) {
        if (member->touchable && member->alpha == 1) found.emplace_back(member);
    }
    return found;
}

bool FamilyCompView::isWanted(const DisplayObject& member) const {
    return member.name == target();
}

void FamilyCompView::press(MovieClip& member) {
    // A second press during a scribble must not get through, or it would overwrite the verdict
    // kept for the first.
    if (scribble.isScribbling() || !member.touchable) return;
    // Settled as the press begins, so a stroke is judged by the member wanted then, even if the
    // target changes before it ends.
    paintingGoodItem = member.name == target();
    scribble.begin(member, member.child("drawContainer"));
}

void FamilyCompView::judge(DisplayObject& member) {
    // Reading the flag also clears it, so one press cannot count as right twice.
    if (!std::exchange(paintingGoodItem, false)) {
        onWrongAnswer(member);
        return react(false);
    }
    // Found: it takes no press while it fades, so that it is never judged again.
    member.touchable = false;
    member.handCursor = false;
    member.on(Event::pointerDown).remove(this);
    onGoodAnswer(member);
    react(true);
    tween(member, foundMemberFades).alpha(0);
}

void FamilyCompView::react(bool glad) {
    ActivityView::react(ui->child("face"), glad ? "happy" : "sad", nullptr, mouthAway);
}

void FamilyCompView::finish() {
    scribble.cancel();
}

void FamilyCompController::startDisplayingItems() {
    // The signals are connected before the first painting is asked for, because getNewPainting
    // dispatches its name at once and the view would miss it.
    model->newPainting.add(view.get(), &FamilyCompView::updateNewPainting);
    if (view->level > 1) {
        model->newItem.add(view.get(), &FamilyCompView::updateNewItem);
        // The pause gives the answer a moment before the next name. Level 1 has no use for this,
        // as nobody is named there.
        view->goodAnswer.add(this, [this] { delayedCall(this, nextMemberAfter, [this] { model->getNewItem(); }); });
    } else {
        view->paintingRestored.add(model.get(), &FamilyCompModel::getNewPainting);
    }
    model->getNewPainting();
}

}  // namespace kz
