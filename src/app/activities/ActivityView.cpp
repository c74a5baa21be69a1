#include "app/activities/ActivityView.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "app/activities/ActivityBar.h"
#include "app/activities/KivoBubble.h"
#include "app/assets/SWFAssetsManager.h"
#include "app/controller/KivoSREngineManager.h"
#include "app/model/ActivityContent.h"
#include "app/model/account/AccountManager.h"
#include "app/model/constants/ActivityType.h"
#include "app/model/constants/Constants.h"
#include "app/sound/SoundManager.h"
#include "app/utils/AndroidHelper.h"
#include "app/utils/Misc.h"
#include "app/utils/ResolutionTools.h"
#include "app/utils/global.h"
#include "app/view/interfaces/ScoresView.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Runtime.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Stage.h"
#include "runtime/sound/SoundLibrary.h"

namespace kz {
namespace {

constexpr Seconds goodAnswerDelay = 500ms;
// A mark shows, then fades as it rises: it is gone before a second is out.
constexpr Seconds markPops = 150ms, markFades = 550ms;
// How far a mark keeps from the screen's sides, in design units.
constexpr double markEdge = 10;
// How much more a place near another thing on offer, or on its picture, costs a star than a face's margin.
constexpr double offeredWeight = 10;
// And how much a face itself, or the bar, costs it: more than any number of things on offer.
constexpr double faceWeight = 1e6;
// The cross of a wrong answer, which goes on the thing answered rather than beside it.
constexpr const char* wrongMark = "WrongAnswerUI";
// How often the countdown looks whether someone has come under it, and how fast it then steps aside.
constexpr Seconds countdownLookTime = 200ms, countdownStepAside = 250ms;
// How far eyes turn toward what they look at, in design units of the head.
constexpr double gazeReach = 16;
// The tilt of a glad or puzzled head in degrees, which shows even on a small one. An unbothered head stays upright,
// as at rest: a tilt would tell the child something of an item that only went by.
constexpr double gladTilt = -7, puzzledTilt = 9, unbotheredTilt = 0;
// How far the hint keeps from the bar's buttons and the things of the game, and the steps it is moved by to keep so, in
// design units.
constexpr double hintGap = 14, hintStep = 12;
// The hint's shadow makes it so much taller than its round part.
constexpr double hintShadow = 1.05;
// A hint said by someone stands above their head and to its side, by so many of its radii from the mouth; its tail
// stops short of the mouth by this many.
constexpr double speakerSide = 1.9, speakerAbove = 0.7, mouthClear = 0.6;
// Kept clear of what it must not hide, it stays within so many of its radii of that mouth, where its tail still reaches
// towards it; the far side of the head costs as much as so many radii more, and each unit higher than beside the head
// so many more, so that the bubble sits beside the head before it goes above it.
constexpr double speakerReach = 4.5, otherSide = 0.5, aboveCost = 0.6;
// Beside the head, its middle is no higher above the mouth, nor further from it, than so many radii, where the tail
// reaches the mouth.
constexpr double besideRise = 1.6, besideReach = 4.0;
// Hung from the word book, its middle is so many radii under the button, if that is clear, with a tail no shorter
// than so many radii beyond its edge; the tail keeps so many radii off what it must not cross.
constexpr double bookHang = 1.5, shortestHang = 0.25, tailSide = 0.2;
// In a scene too full for a clear place, it may cover so much of its box where its tail reaches the book.
constexpr double coveredSliver = 0.25;
// In a listening game, in radii: the tail's tip is on the speaker's mouth, and the bubble's middle is first no further
// from it than the edge and so much more, then, for a big head with nothing nearer clear, this much more (as far as
// the longest tail reaches); the part of the tail by the tip, that long, lies on the face.
constexpr double tipSpan = 0.35, nearTail = 1.0, nearTip = 0.5, farTail = 1.4, farTip = 1.2;
// How far a hint said in a listening game keeps from the screen's sides, in design units.
constexpr double hintEdge = 12;
// How steeply at most a tail to the mouth comes down to it: tan 30°, from beside the face rather than over the eyes.
constexpr double tailRise = 0.577;
// Beside the head, its middle is no lower than so many radii under the mouth.
constexpr double besideDrop = 0.3;
// A listening game's hint is drawn larger than a speaking game's, its picture at least as large as the things on offer
// that it points to; the sizes it is tried at near the speaker, before it goes further from them, are parts of that,
// down to those a speaking game's is tried at, where a scene has no room for more.
constexpr double listeningHintSize = 1.15;
constexpr std::array hintSizes{1.0, 0.85, 0.85 / listeningHintSize, 0.78 / listeningHintSize};
// What a face covers: for a head drawn inside a larger picture, the head as drawn.
Rect faceBounds(const DisplayObject& face) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(&face)) {
        for (const auto& child : sprite->children()) {
            if (child->name == "drawnHead") return child->stageBounds();
        }
    }
    return face.stageBounds();
}
// In radii, how far short of the mouth a hint's longest tail may end.
constexpr double tailShort = 1.5;
// Where nothing else is clear, the hint may be drawn at so much of its size, a listening game's then also at a speaking
// game's size and that much of it.
constexpr double smallerHint = 0.9;

// The middle of a box of that size at the nearest place, on a lattice through the wanted point a step apart within the
// screen, that covers none of the boxes to keep clear, or, in a scene too full for that, least of them.
Point nearestClear(Point wanted, double width, double height, const std::vector<Rect>& clear, Rect screen, double step,
                   const std::function<double(Point)>& cost = nullptr) {
    const auto line = [step](double from, double to, double through) {
        std::vector<double> places{from, to};
        for (double at = through - std::floor((through - from) / step) * step; at < to; at += step) {
            if (at > from) places.push_back(at);
        }
        return places;
    };
    const std::vector<double> xs = line(screen.x + width / 2, screen.right() - width / 2, wanted.x);
    const std::vector<double> ys = line(screen.y + height / 2, screen.bottom() - height / 2, wanted.y);
    Point best = wanted;
    double leastCovered = std::numeric_limits<double>::infinity();
    double nearest = leastCovered;
    for (const double y : ys) {
        for (const double x : xs) {
            const Rect box{x - width / 2, y - height / 2, width, height};
            double covered = cost ? cost({x, y}) : 0;
            for (const Rect& kept : clear) {
                const Rect over = kept.intersected(box);
                if (!over.isEmpty()) covered += over.width * over.height;
            }
            const double distance = std::hypot(x - wanted.x, y - wanted.y);
            if (covered < leastCovered || (covered == leastCovered && distance < nearest)) {
                best = {x, y};
                leastCovered = covered;
                nearest = distance;
            }
        }
    }
    return best;
}

// How far a point is from a box, nothing inside it.
double distanceTo(Point point, Rect box) {
    const double dx = std::max({box.x - point.x, 0.0, point.x - box.right()});
    const double dy = std::max({box.y - point.y, 0.0, point.y - box.bottom()});
    return std::hypot(dx, dy);
}

// Another thing on offer than the one answered, and the boxes of the pictures that it shows.
struct Offered {
    Rect whole;
    std::vector<Rect> pictures;
};

// Where a mark of that size goes for an answered thing. A star goes beside its upper right corner, so that the thing
// itself, which may be an animal or a child, stays in sight: at the nearest place on the screen that covers neither it
// nor any of the boxes to keep clear (the heads, faces and bodies of the scene, the bar over it). A cross goes on the
// thing, inside that corner, so that it is seen which thing was wrong, and off those boxes all the same. The boxes are
// given a margin, as a character may still be moving. In a scene too full for that, the place that covers least of
// them. What stays still, such as the things on offer and a game's controls, is kept clear of by a quarter of the mark;
// people and the bar by more. A cross is not pushed off its own thing by it. A face that never moves, a portrait, is
// kept clear of without a margin, so that a mark can come on the portrait's card, beside the face. Before all that, a
// star keeps off the pictures of the other things on offer (`others`) and is nearer the thing answered than any of
// them, so that it never seems to praise another.
Point markPlace(Rect thing, double width, double height, std::vector<Rect> clear, const std::vector<Rect>& still,
                const std::vector<Rect>& portraits, Rect screen, bool onThing,
                const std::vector<Offered>& others = {}) {
    const std::vector<Rect> kept = clear;
    // Three times as much to the sides, as characters walk and are dragged sideways, into a mark beside them.
    const double margin = std::max(width, height) / 3;
    for (Rect& box : clear) {
        box = Rect{box.x - 3 * margin, box.y - margin, box.width + 6 * margin, box.height + 2 * margin};
    }
    for (const Rect& box : still) {
        if (!(onThing && box.intersects(thing))) clear.push_back(box.grown(std::min(width, height) / 4));
    }
    std::ranges::copy(portraits, std::back_inserter(clear));
    Point wanted = thing.center();
    if (!thing.isEmpty() && onThing) {
        // A thing smaller than the mark has it on its middle.
        wanted = {thing.right() - std::min(width, thing.width) / 2, thing.y + std::min(height, thing.height) / 2};
    } else if (!thing.isEmpty()) {
        clear.push_back(thing);
        wanted = {thing.right(), thing.y};
    }
    // A place nearer another thing, or on its picture, weighs more than any face's margin that it may cover, and less
    // than the face itself. One nearer its own thing by less than a quarter of the mark weighs up to as much as such a
    // margin: a star about as far from another seems to praise either, and the other may be falling or walking towards
    // it.
    const double lead = std::min(width, height) / 4;
    const auto praisesAnother = [&](Point middle) {
        const Rect box{middle.x - width / 2, middle.y - height / 2, width, height};
        const double own = distanceTo(middle, thing);
        double cost = 0;
        for (const Rect& face : kept) {
            const Rect over = face.intersected(box);
            if (!over.isEmpty()) cost += faceWeight * over.width * over.height;
        }
        for (const Offered& other : others) {
            const double ahead = distanceTo(middle, other.whole) - own;
            if (ahead <= 0) {
                cost += offeredWeight * width * height;
            } else if (ahead < lead) {
                cost += (1 - ahead / lead) * width * height;
            }
            for (const Rect& picture : other.pictures) {
                const Rect over = picture.grown(std::min(width, height) / 8).intersected(box);
                if (!over.isEmpty()) cost += offeredWeight * over.width * over.height;
            }
        }
        return cost;
    };
    // A line, such as the foot of a photo, gives its middle. A quarter of the mark apart.
    const double step = std::max(4.0, std::min(width, height) / 4);
    if (onThing || thing.isEmpty() || others.empty()) return nearestClear(wanted, width, height, clear, screen, step);
    return nearestClear(wanted, width, height, clear, screen, step, praisesAnother);
}

// What a mark draws on the screen, but for its glow: a part laid under all the others and reaching beyond them.
Rect boundsBesideGlow(const Sprite& mark) {
    const std::vector<Ref<DisplayObject>> parts = mark.children();
    if (parts.empty()) return mark.stageBounds();
    Rect rest;
    for (std::size_t i = 1; i < parts.size(); ++i) rest = rest.united(parts[i]->stageBounds());
    const Rect first = parts.front()->stageBounds();
    const bool glow = !rest.isEmpty() && first.united(rest) == first;
    return glow ? rest : first.united(rest);
}

// The boxes on the stage of the pictures that a thing shows, which leave out the empty corners of its own box and the
// zones that take touches for it.
void addPictures(const DisplayObject& thing, std::vector<Rect>& boxes, double margin) {
    if (!thing.visible || thing.alpha <= 0) return;
    if (dynamic_cast<const Bitmap*>(&thing)) return boxes.push_back(thing.stageBounds().grown(margin));
    if (const auto* sprite = dynamic_cast<const Sprite*>(&thing)) {
        for (const auto& child : sprite->children()) addPictures(*child, boxes, margin);
    }
}

// Runs a count of the profile under the word of its answer, which a delay may have let another word replace.
void bookUnder(const std::string& word, void (*count)()) {
    const std::string current = AccountManager::currentWord;
    AccountManager::setCurrentWord(word);
    count();
    AccountManager::setCurrentWord(current);
}

// A word asked for while the countdown still runs is said once it has ended, not over it.
struct HeldVoice {
    bool countingDown = false;
    std::string word;
};
HeldVoice heldVoice;

// The listening game shown, whose speaker a word waits for while a reaction has their mouth.
ActivityView* mouthedGame = nullptr;
// The word last said with the mouth: a reaction that takes the mouth away while it is heard sends it after.
std::optional<std::string> lastSaid;
// The longest a word waits for the mouth; then it is heard all the same.
constexpr Seconds mouthAwaited = 1400ms;

void speakWithMouth(const std::string& key) {
    SoundManager::startComputingSound("activity-" + key);
    SoundManager::play("activity-" + key);
    lastSaid = key;
}

Ref<MovieClip> wideScreenBackdrop() {
    auto backdrop = global::getMCInterface("iPhoneXBG");
    backdrop->setTouchEnabled(false);
    return backdrop;
}

}  // namespace

ActivityView::ActivityView()
    : level(AccountManager::currentActivityLevel),
      isListeningGame(AccountManager::currentActivityType == ActivityType::comprehension),
      activityView(add<Sprite>()),
      activityInterface(add<Sprite>()),
      ui(getClip("decor")),
      marks(make<Sprite>()),
      countDown(global::getMCInterface("Countdown")) {
    activityView->name = "activityView";
    activityView->setTouchEnabled(false);
    activityInterface->name = "activityInterface";
    ui->name = "decor";
    addToView(ui);
    activityInterface->addChild(wideScreenBackdrop());
    marks->name = "marks";
    marks->setTouchEnabled(false);
    activityInterface->addChild(marks);
    activityInterface->addChild(countDown);
    countDown->child("anim").child(isListeningGame ? "speak" : "listen").visible = false;
    // Once the game's own constructor has built the scene.
    countDown->child("anim").visible = false;
    later([this] { placeCountdown(); });
    for (const char* order : {"anim.listen", "anim.speak"}) countDown->child(order).gotoAndStop(Constants::APP_ID);
    if (isListeningGame) startCountdown();
    drag.began.add(this, [this] {
        endDragHint();
        if (reminder) reminder->end();
        quietSince = now();
    });
    if (isListeningGame) mouthedGame = this;
}

ActivityView::~ActivityView() {
    if (mouthedGame == this) mouthedGame = nullptr;
}

Ref<MovieClip> ActivityView::getClip(const std::string& name) {
    return SWFAssetsManager::getAsset(AccountManager::currentThemeSelected + "_" + AccountManager::currentActivityType +
                                      "_" + name);
}

void ActivityView::startSounds(double ambianceVolume, const std::vector<std::string>& effects) {
    SoundManager::loadActivitySounds({"ambiance"});
    SoundManager::loadActivitySounds(effects);
    SoundManager::play("ambiance", true, ambianceVolume);
}

void ActivityView::sayWord(const std::string& key) {
    if (heldVoice.countingDown) {
        heldVoice.word = key;
        return;
    }
    if (mouthedGame && mouthedGame->waitsForMouth(key)) return;
    speakWithMouth(key);
}

bool ActivityView::waitsForMouth(const std::string& key) {
    if (!mouthForLipSync || mouthForLipSync->clip->visible) return false;
    // Only a mouth that a reaction has taken away for a while; one hidden for good does not hold the word.
    const bool reaction = mouthForLipSync->isComingBack() || (mouthTakenAt && now() - *mouthTakenAt < mouthAwaited);
    if (!reaction) return false;
    awaitMouth(key, now() + mouthAwaited);
    return true;
}

void ActivityView::awaitMouth(const std::string& key, Seconds until) {
    wordAwaitingMouth = key;
    mouthWatch.cancelAll();
    // Looked at every frame, so that the word begins on the frame the mouth comes back.
    mouthWatch.after(Seconds(0.5 / framesPerSecond), [this, until] {
        const bool back = mouthForLipSync && mouthForLipSync->clip->visible;
        if (!back && (now() < until || paused)) return awaitMouth(wordAwaitingMouth, until);
        speakWithMouth(std::exchange(wordAwaitingMouth, {}));
    });
}

void ActivityView::mouthTaken() {
    if (!isListeningGame) return;
    mouthTakenAt = now();
    // A word still heard as a reaction takes the mouth would go on from a frozen face: it is said again, from its
    // start, once the mouth is back.
    if (!lastSaid) return;
    const std::string sound = "activity-" + *lastSaid;
    if (!soundLibrary().isPlaying(sound)) return;
    SoundManager::stopPlaying(sound);
    awaitMouth(*std::exchange(lastSaid, std::nullopt), now() + mouthAwaited);
}

void ActivityView::dropWordAwaitingMouth(const std::string& key) {
    if (key.empty() || wordAwaitingMouth != key) return;
    wordAwaitingMouth.clear();
    mouthWatch.cancelAll();
}

void ActivityView::sayPicked(const std::string& key, bool withMouth) {
    if (level > 1) return;
    dropWordAwaitingMouth(lastPicked);
    SoundManager::stopPlaying("activity-" + std::exchange(lastPicked, key));
    withMouth ? sayWord(key) : SoundManager::play("activity-" + key);
}

void ActivityView::cutOffTarget() {
    dropWordAwaitingMouth(currentTarget);
    if (!currentTarget.empty()) SoundManager::stopPlaying("activity-" + currentTarget);
}

void ActivityView::addToView(const Ref<DisplayObject>& child) {
    child->x = ResolutionTools::posX(Constants::IPHONEX_FORMAT_GAP);
    activityView->addChild(child);
}

void ActivityView::startCountdown() {
    MovieClip& anim = countDown->child("anim");
    anim.on("COUNTDOWN_FINISHED").addOnce(this, &ActivityView::endCountdown);
    anim.gotoAndPlay("startCountdown");
    heldVoice = {.countingDown = true, .word = {}};
    // Once the controller listens: a listening game starts its countdown as it is made.
    later([this] { countdownStarted.dispatch(); });
}

void ActivityView::placeCountdown() {
    if (!countDown) return;
    // The shell puts the view on the screen just after making it; then the scene may still bring someone under it.
    after(countdownLookTime, [this] { placeCountdown(); });
    if (!countDown->isOnStage()) return;
    MovieClip& anim = countDown->child("anim");
    // Still stepping aside.
    if (isTweening(anim)) return;
    const bool first = !anim.visible;
    anim.visible = true;
    // What the order and the digits cover at their largest: the order's pill, 640 units long, and the digits' ball,
    // 120 across at its largest, at the pill's right end; as they stand in the art.
    const Rect pill = Misc::drawnBounds(anim.child(isListeningGame ? "listen" : "speak"));
    if (pill.isEmpty()) return;
    const double unit = pill.width / 640;
    const Point ball{pill.right() - 88 * unit, pill.center().y};
    const Rect drawn = pill.united({ball.x - 60 * unit, ball.y - 60 * unit, 120 * unit, 120 * unit});
    const Rect footprint{drawn.x - countdownMove.x * unit, drawn.y - countdownMove.y * unit, drawn.width, drawn.height};
    std::vector<DisplayObject*> shown;
    Misc::collectShown(*activityView, {"head", "face"}, shown);
    std::vector<Rect> faces;
    for (const DisplayObject* face : shown) faces.push_back(Misc::drawnBounds(*face));
    const Size size = Runtime::current().stage().size();
    const auto hides = [&](Point move) {
        const Rect box{footprint.x + move.x * unit, footprint.y + move.y * unit, footprint.width, footprint.height};
        if (box.x < 0 || box.y < 0 || box.right() > size.width || box.bottom() > size.height) {
            return std::numeric_limits<double>::infinity();
        }
        double hidden = 0;
        for (const Rect& face : faces) {
            const Rect shared = box.intersected(face);
            if (!shared.isEmpty()) hidden += shared.width * shared.height;
        }
        return hidden;
    };
    // Where it stands, as long as that hides no face.
    if (!first && hides(countdownMove) == 0) return;
    // Along the top first, where most scenes leave only sky and walls; then to either side, lower down, or at the
    // bottom, for a scene whose people stand high. In the art's units.
    constexpr std::array<Point, 9> moves{
        {{0, 0}, {-300, 0}, {300, 0}, {0, 160}, {-300, 160}, {300, 160}, {0, 560}, {-300, 560}, {300, 560}}};
    // The first place wholly on the screen that hides no face, else the one that hides least of them.
    Point best = countdownMove;
    double leastHidden = first ? std::numeric_limits<double>::infinity() : hides(countdownMove);
    for (const Point move : moves) {
        const double hidden = hides(move);
        if (hidden < leastHidden) {
            leastHidden = hidden;
            best = move;
        }
        if (hidden == 0) break;
    }
    // From the screen's units into those of the clip that holds it.
    const double perUnit = countDown->localToGlobal({1, 0}).x - countDown->localToGlobal({0, 0}).x;
    const Point at{anim.x + (best.x - countdownMove.x) * unit / perUnit,
                   anim.y + (best.y - countdownMove.y) * unit / perUnit};
    countdownMove = best;
    if (first) return anim.setPosition(at);
    // It steps aside for someone who comes under it.
    tween(anim, countdownStepAside).x(at.x).y(at.y).ease(Ease::quadOut);
}

Seconds ActivityView::countdownLeft() const {
    if (!countDown) return 0s;
    const MovieClip& anim = countDown->child("anim");
    if (!anim.isPlaying()) return 0s;
    return Seconds(1.0 * (anim.totalFrames() - anim.currentFrame()) / framesPerSecond);
}

Seconds ActivityView::shownByPlay(Seconds fade) const {
    const Seconds left = countdownLeft();
    return left > 0s ? std::min(fade, left) : fade;
}

void ActivityView::endCountdown() {
    activityInterface->removeChild(std::exchange(countDown, nullptr));
    activityView->setTouchEnabled(true);
    interfaceUI = activityInterface->add<ActivityBar>();
    interfaceUI->kivoBookClicked.add(this, [this] { kivoBookBtnClicked.dispatch(); });
    interfaceUI->quitAsked.add(this, [this] { quitClicked.dispatch(); });
    interfaceUI->quitAnswered.add(this, [this](bool quit) {
        quitCanceled.dispatch();
        if (quit) quitValidated.dispatch();
    });
    AndroidHelper::instance().onBackAndroid(this).add(interfaceUI.get(), &ActivityBar::askToQuit);
    onCountdownFinished();
    if (const auto shown = std::exchange(draggedToShow, std::nullopt)) {
        dragHint.show(*marks, shown->thing, shown->way, shown->grip, shown->carried);
    }
    readyToStartShowingItem.dispatch();
    if (!paused) resumeAmbiance();
    if (const std::string held = std::exchange(heldVoice, {}).word; !held.empty()) sayWord(held);
}

void ActivityView::showHowToDrag(const Ref<DisplayObject>& thing, Point way, std::optional<Point> grip,
                                 Ref<DisplayObject> carried) {
    if (defaultHand) defaultHand->end();
    if (isPlaying()) return dragHint.show(*marks, thing, way, grip, std::move(carried));
    draggedToShow = {thing, way, grip, std::move(carried)};
}

bool ActivityView::showHowToDragByDefault(const std::function<bool(DragHint&)>& show) {
    if (showsHowToDrag() || defaultHand || !isPlaying()) return true;
    defaultHand.emplace();
    // As the game's own reminder shows it, where it has one, so that the first hand is like those that follow.
    if ((reminderHand ? reminderHand : show)(*defaultHand)) return true;
    defaultHand.reset();
    return false;
}

void ActivityView::endDragHint() {
    dragHint.end();
    if (defaultHand) defaultHand->end();
}

void ActivityView::remindHowToDrag(Seconds idle, std::function<bool(DragHint&)> remind) {
    reminderHand = remind;
    reminderWatch.cancelAll();
    quietSince = now();
    Runtime::current().enterFrame.add(&reminderWatch, [this, idle, remind = std::move(remind)] {
        if (!isPlaying() || now() - quietSince < idle) return;
        if (!reminder || reminder->isClosed()) {
            reminder.reset();
            reminder.emplace();
        }
        if (remind(*reminder)) quietSince = now();
    });
}

void ActivityView::endReminder() {
    if (defaultHand) defaultHand->end();
    if (reminder) reminder->end();
}

Ref<DisplayObject> ActivityView::bar() const {
    return interfaceUI;
}

void ActivityView::showBarButtons(bool shown) {
    if (interfaceUI) interfaceUI->showButtons(shown);
}

void ActivityView::updateNewItem(const std::string& key) {
    if (newTargetCutsOff) cutOffTarget();
    currentTarget = key;
    if (level == 1) return;
    if (heldVoice.countingDown) {
        heldVoice.word = key;
        return;
    }
    SoundManager::play("activity-" + key);
}

void ActivityView::updateStopWatch(const std::string& remainingTime) {
    interfaceUI->showTime(remainingTime);
}

void ActivityView::onGoodAnswer(Rect answered, Seconds delay) {
    if (!isPlaying()) return;
    currentTarget.clear();
    stopTimers.dispatch();
    disposeKivoBubble();
    const std::string word = AccountManager::currentWord;
    if (delay > 0s) return after(delay, [this, word, answered] { showGoodAnswer(word, answered); });
    delayedWrongAnswers.cancelAll();
    showGoodAnswer(word, answered);
}

void ActivityView::showGoodAnswer(const std::string& word, Rect answered) {
    bookUnder(word, AccountManager::incrementWordValidScore);
    interfaceUI->showScore(AccountManager::currentAccountSelected->currentActivitySummary->goodAnswers());
    SoundManager::play(SoundManager::goodAnswerSound);
    showMark("GoodAnswerUI", answered);
    // A speaking game shows its listener's mood itself, around the thing named.
    if (isListeningGame) showMood(Mood::glad);
    // Every good answer is reported exactly once, however fast the next one follows.
    if (isTweening(nextGoodAnswer)) goodAnswer.dispatch();
    delayedCall(
        nextGoodAnswer, goodAnswerDelay, [this] { goodAnswer.dispatch(); }, Replace::all);
}

void ActivityView::onWrongAnswer(Rect answered, Seconds delay) {
    if (!isPlaying()) return;
    const std::string word = AccountManager::currentWord;
    if (delay <= 0s) return showWrongAnswer(word, answered);
    delayedWrongAnswers.after(delay, [this, word, answered] { showWrongAnswer(word, answered); });
}

void ActivityView::showWrongAnswer(const std::string& word, Rect answered) {
    wrongAnswer.dispatch();
    if (level > 1) bookUnder(word, AccountManager::incrementWordErrorScore);
    if (!isListeningGame) return lookAt(answered);
    showMark(wrongMark, answered);
    SoundManager::play(SoundManager::wrongAnswerSound);
    showMood(Mood::puzzled);
}

void ActivityView::showMark(const std::string& clipName, Rect answered) {
    lookAt(answered);
    const Ref<MovieClip> mark = global::getMCInterface(clipName);
    mark->name = clipName;
    mark->setTouchEnabled(false);
    // It fades in rather than growing, as a picture drawn at a new size each frame costs more than one moved.
    mark->alpha = 0;
    marks->addChild(mark);
    // After the frame, so that what the answer brings (a photo put in place, a character's reaction) is there to keep
    // clear.
    later([this, mark, answered] { placeMark(mark, answered); });
}

void ActivityView::placeMark(const Ref<MovieClip>& mark, Rect answered) {
    std::vector<DisplayObject*> found;
    Misc::collectShown(*activityView, {"head", "face", "body"}, found);
    std::vector<Rect> clear;
    clear.reserve(found.size() + 3);
    for (const DisplayObject* part : found) clear.push_back(part->stageBounds());
    if (interfaceUI) std::ranges::copy(interfaceUI->covered(), std::back_inserter(clear));
    std::vector<DisplayObject*> shownPortraits;
    Misc::collectShown(*activityView, {"portrait"}, shownPortraits);
    std::vector<Rect> portraits;
    portraits.reserve(shownPortraits.size());
    for (const DisplayObject* portrait : shownPortraits) portraits.push_back(portrait->stageBounds());
    // A glow may spill over a little: the mark is its middle. It rises as it fades, and all of it but the glow stays
    // on the screen.
    const Rect size = mark->stageBounds();
    const double width = size.width * 0.6, height = size.height * 0.6;
    const Rect drawn = boundsBesideGlow(*mark);
    // Kept a little off the edge too, where it would look cut.
    const double edge = ResolutionTools::posY(markEdge);
    const double sideIn = std::max(0.0, drawn.width - width) / 2 + edge;
    const double endIn = std::max(0.0, drawn.height - height) / 2;
    const double rise = ResolutionTools::posY(24);
    const Size stage = Runtime::current().stage().size();
    const Rect screen{sideIn, rise + endIn, stage.width - 2 * sideIn, stage.height - rise - 2 * endIn};
    const bool onThing = mark->name == wrongMark;
    marked = answered;
    std::vector<Offered> others;
    // A speaking game names one thing at a time.
    if (!onThing && isListeningGame) {
        for (const DisplayObject* thing : thingsOnOffer()) {
            const Rect box = thing->stageBounds();
            // The thing answered, or a part of it or what holds it.
            const Rect shared = box.intersected(answered);
            const double smaller = std::min(box.width * box.height, answered.width * answered.height);
            if (!shared.isEmpty() && shared.width * shared.height > smaller / 2) continue;
            Offered& other = others.emplace_back(Offered{box, {}});
            addPictures(*thing, other.pictures, 0);
        }
    }
    const Point at = marks->globalToLocal(
        markPlace(answered, width, height, clear, keptClearOfMarks(), portraits, screen, onThing, others));
    mark->setPosition(at);
    tween(mark, markPops).alpha(1).next(markFades).alpha(0).y(at.y - rise).ease(Ease::quadIn).then([mark] {
        mark->removeFromParent();
    });
}

std::vector<DisplayObject*> ActivityView::thingsOnOffer() const {
    // The things of the game are named after its words, or show one of them.
    const auto& words = ActivityContent::getThemeVocabularyList(AccountManager::currentThemeSelected);
    const auto isWord = [&](const std::string& name) { return std::ranges::find(words, name) != words.end(); };
    std::vector<DisplayObject*> found;
    Misc::collectShown(
        *activityView,
        [&](const DisplayObject& object) {
            if (object.name == "head" || object.name == "face") return false;
            if (mouthForLipSync && &object == mouthForLipSync->clip.get()) return false;
            if (isWord(object.name)) return true;
            const auto* clip = dynamic_cast<const MovieClip*>(&object);
            return clip && isWord(clip->currentLabel());
        },
        found);
    return found;
}

void ActivityView::lookAt(Rect thing) {
    if (thing.isEmpty()) return;
    // After the frame, so that a reaction which the answer starts has put its own eyes in place.
    later([this, thing] { turnEyes(thing); });
}

bool ActivityView::insideOnePicture(const DisplayObject& object) {
    for (const DisplayObject* holder = &object; holder; holder = holder->parent()) {
        if (holder->cacheAsBitmap) return true;
    }
    return false;
}

void ActivityView::turnEyes(Rect thing) {
    std::vector<DisplayObject*> gazes;
    Misc::collectShown(*activityView, {"gaze"}, gazes);
    for (DisplayObject* found : gazes) {
        DisplayObject& gaze = *found;
        const Sprite* head = gaze.parent();
        if (!head) continue;
        // From the middle of the eyes at rest, in the space that they move in.
        const Point from = head->globalToLocal(gaze.stageBounds().center()) - Point{gaze.x, gaze.y};
        const Point toward = head->globalToLocal(thing.center()) - from;
        const double length = toward.length();
        if (length < 1) continue;
        const double reach = ResolutionTools::posX(gazeReach);
        const Point turned{toward.x / length * reach, toward.y / length * reach * 0.6};
        // In a thing painted as one picture, as one that rides by, each step of the turn would have all of it
        // painted again: its eyes turn at once.
        if (insideOnePicture(*head)) {
            killTweens(gaze);
            gaze.setPosition(turned);
            continue;
        }
        tween(gaze, 250ms).x(turned.x).y(turned.y).ease(Ease::quadOut);
    }
}

void ActivityView::openEyesAt(Point speaker) {
    std::vector<DisplayObject*> gazes;
    Misc::collectShown(*activityView, {"gaze"}, gazes);
    for (DisplayObject* gaze : gazes) {
        const Sprite* head = gaze->parent();
        if (!head || !head->stageBounds().contains(speaker)) continue;
        if (auto* eyes = dynamic_cast<MovieClip*>(gaze)) eyes->restartMotions();
    }
}

void ActivityView::showMood(Mood mood, const DisplayObject* besides, Seconds lasting) {
    const char* label = mood == Mood::glad ? "glad" : mood == Mood::puzzled ? "puzzled" : "unbothered";
    const double tilt = mood == Mood::glad ? gladTilt : mood == Mood::puzzled ? puzzledTilt : unbotheredTilt;
    // Kept even where a reaction of the scene's own has the faces now, for those that come after it.
    moodShown = MoodShown{mood, now() + lasting};
    moodWatch.cancelAll();
    const Ref<Sprite> within(const_cast<Sprite*>(dynamic_cast<const Sprite*>(besides)));
    const auto besidesHas = [within](const DisplayObject& face) {
        return within && within->contains(Ref<DisplayObject>(const_cast<DisplayObject*>(&face)));
    };
    std::vector<DisplayObject*> found;
    Misc::collectShown(*activityView, {"gaze"}, found);
    std::vector<Ref<MovieClip>> faces;
    // The characters whose faces these are, each as the scene holds it.
    std::vector<Ref<DisplayObject>> holders;
    for (DisplayObject* gaze : found) {
        if (besidesHas(*gaze)) continue;
        auto* face = dynamic_cast<MovieClip*>(gaze);
        if (face && face->hasLabel(label)) faces.emplace_back(face);
        DisplayObject* holder = gaze;
        while (holder->parent() && holder->parent() != ui.get() && holder->parent() != activityView.get()) {
            holder = holder->parent();
        }
        if (std::ranges::find(holders, Ref<DisplayObject>(holder)) == holders.end()) holders.emplace_back(holder);
    }
    if (holders.empty()) return;
    // These faces have mouths of their own; one that the scene has hidden for good stays so, and one hidden for a
    // shorter reaction stays away until the look ends.
    if (!faces.empty() && mouthForLipSync && (mouthForLipSync->clip->visible || mouthForLipSync->isComingBack())) {
        hideMouth(lasting);
    }
    // A later mood of the same faces outlasts this one: it counts once it has a face, so that one that has none yet
    // leaves an earlier one's faces to go back to rest in their time.
    const auto shown = std::make_shared<int>(0);
    const auto look = [this, label, tilt, mood, shown](const Ref<MovieClip>& face, Seconds left) {
        if (*shown == 0) *shown = ++moodsShown;
        face->gotoAndStop(label);
        // The never-mind face looks straight out, its mouth under the nose: turned aside, it would look sly.
        if (mood == Mood::unbothered) {
            face->x = 0;
            face->y = 0;
        }
        // At once: a head that turns slowly by a few degrees is not worth painting a frame. One inside a thing painted
        // as one picture, as a child who rides by, only changes face: tilted, its head would be drawn again, and all of
        // the thing composed again, at every answer and after it. A head that is one picture itself turns as one.
        const Ref<Sprite> head = face->parent();
        if (head && !(head->parent() && insideOnePicture(*head->parent()))) head->rotation = tilt;
        // A face that a reaction of the scene has replaced meanwhile is off the stage, and this changes nothing seen.
        after(left, [this, shown = *shown, face, head] {
            if (shown != moodsShown) return;
            face->gotoAndStop("rest");
            if (head) head->rotation = 0;
        });
    };
    for (const Ref<MovieClip>& face : faces) look(face, lasting);
    // A reaction of a character's own that ends before the look does, or the next frames that a scene plays it on to,
    // bring faces of their own at rest, which would end the look before its time: while it lasts, such a face that
    // comes in takes it too, unless it is that of the thing that a speaking game now asks to be named.
    const Seconds until = now() + lasting;
    Runtime::current().enterFrame.add(&moodWatch, [this, faces, holders, label, look, until, besidesHas]() mutable {
        if (now() >= until) return moodWatch.cancelAll();
        const auto* named = isListeningGame ? nullptr : dynamic_cast<const Sprite*>(&presented());
        for (const Ref<DisplayObject>& holder : holders) {
            if (!holder->isOnStage()) continue;
            std::vector<DisplayObject*> seen;
            Misc::collectShown(*holder, {"gaze"}, seen);
            for (DisplayObject* gaze : seen) {
                auto* face = dynamic_cast<MovieClip*>(gaze);
                if (!face || !face->hasLabel(label) || face->currentLabel() != "rest") continue;
                if (std::ranges::find(faces, Ref<MovieClip>(face)) != faces.end() || besidesHas(*face)) continue;
                if (named && named != ui.get() && named->contains(Ref<DisplayObject>(face))) continue;
                faces.emplace_back(face);
                look(faces.back(), until - now());
                if (mouthForLipSync && (mouthForLipSync->clip->visible || mouthForLipSync->isComingBack())) {
                    hideMouth(until - now());
                }
            }
        }
    });
}

void ActivityView::carryMood(const DisplayObject* besides) {
    if (!moodShown || moodShown->until <= now()) return;
    showMood(moodShown->mood, besides, moodShown->until - now());
}

void ActivityView::openKivoBubble(const std::string& item, bool forceSound) {
    if (Constants::USE_FAKE_FINGER || !isPlaying() || item.empty()) return;
    disposeKivoBubble();
    // A listening scene too full for a clear place by its speaker at some shape of screen says so, and has the hint
    // hang from the word book at every shape, so that the same one says it on every device.
    std::vector<DisplayObject*> byBook;
    if (isListeningGame) Misc::collectShown(*activityView, {"hintFromBook"}, byBook);
    auto* place = ui->find<Sprite>("hint");
    const std::optional<Point> speaker = byBook.empty() ? hintSpeaker() : std::nullopt;
    // A scene whose top right corner holds what the child needs says the hint from a place of its own, its tail to the
    // speaker's mouth or to the book.
    const auto hang = [&](HintSpot spot, HintLeeway leeway) {
        disposeKivoBubble();
        const bool said = spot != HintSpot::underBook;
        kivoBubble = make<KivoBubble>(item, level, said, hintPicture(item), isListeningGame ? listeningHintSize : 1.0);
        if (spot == HintSpot::scenePlace)
            place->addChild(kivoBubble);
        else if (said)
            activityInterface->addChild(kivoBubble);
        else
            interfaceUI->addHint(kivoBubble);
        // Its picture the right way round, whatever holds it.
        const Matrix held = kivoBubble->parent()->stageMatrix();
        if (held.a * held.d - held.b * held.c < 0) kivoBubble->scaleX = -1;
        if (spot == HintSpot::besideHead || spot == HintSpot::nearHead) {
            // Above the speaker's head, on the side of the middle of the screen.
            const double radius = kivoBubble->radius();
            const double side = speaker->x < Runtime::current().stage().size().width / 2.0 ? 1 : -1;
            const Point wanted = *speaker + Point{side * radius * speakerSide, -radius * speakerAbove};
            kivoBubble->setPosition(kivoBubble->parent()->globalToLocal(wanted));
        }
        kivoBubble->hideTail();
        return keepHintClear(spot, speaker, leeway);
    };
    HintSpot spot = place ? HintSpot::scenePlace : speaker ? HintSpot::nearHead : HintSpot::underBook;
    // Whoever speaks in the scene says it, at every size of screen: the book only for a scene with nobody, or one
    // that asks for it. Hung from the book in a listening scene with no clear place for it there, it is drawn as large
    // as a speaking game's before it lies over anything.
    const bool smallerByBook = spot == HintSpot::underBook && isListeningGame;
    if (!hang(spot, smallerByBook ? HintLeeway::none : HintLeeway::covers) && smallerByBook) {
        kivoBubble->resize(1 / listeningHintSize);
        keepHintClear(spot, speaker, HintLeeway::covers);
    }
    // A listening scene's own place that its tail cannot reach the speaker's mouth from, only down across their face,
    // or only up from under it, over their body, gives way to the nearest clear place by their head.
    if (spot == HintSpot::scenePlace && isListeningGame && speaker) {
        const Point way = kivoBubble->middle() - *speaker;
        if (way.length() > kivoBubble->longestTail() || -way.y > tailRise * std::abs(way.x) ||
            way.y > std::abs(way.x)) {
            spot = HintSpot::nearHead;
            hang(spot, HintLeeway::covers);
        }
    }
    const bool withMouth = speaker.has_value() && spot != HintSpot::underBook;
    if (withMouth && isListeningGame) {
        // A tail that could not keep off what is on offer on its way stops short, rather than run on over it.
        kivoBubble->sayFrom(*speaker, tailOverThings,
                            mouthForLipSync ? std::optional{mouthForLipSync->clip->stageBounds()} : std::nullopt);
    } else if (withMouth) {
        const double mouth = kivoBubble->radius() * mouthClear;
        kivoBubble->pointAt({speaker->x - mouth, speaker->y - mouth, 2 * mouth, 2 * mouth});
    } else if (spot == HintSpot::scenePlace) {
        kivoBubble->pointAt(interfaceUI->wordBook());
    } else {
        kivoBubble->hangFrom(interfaceUI->wordBook());
    }
    // Said by someone of the scene, the hint moves their mouth.
    // Someone who speaks looks at the child with open eyes, not half way through a blink.
    if (withMouth && (!isListeningGame || forceSound)) openEyesAt(*speaker);
    if (!isListeningGame || forceSound) kivoBubble->speak(withMouth);
    // In a listening game the bubble must not keep the child from what lies under it.
    kivoBubble->setTouchEnabled(!isListeningGame);
    kivoBubble->on(Event::click).add(this, [this, withMouth] {
        if (KivoSREngineManager::SRisActive) return;
        if (const std::optional<Point> speaker = hintSpeaker(); withMouth && speaker) openEyesAt(*speaker);
        kivoBubble->speak(withMouth);
    });
}

std::optional<Point> ActivityView::hintSpeaker() const {
    if (!mouthForLipSync) return std::nullopt;
    return mouthForLipSync->clip->localToGlobal({});
}

bool ActivityView::keepHintClear(HintSpot spot, std::optional<Point> speaker, HintLeeway leeway) {
    const bool anyway = leeway == HintLeeway::covers;
    Rect box = hintBox();
    if (box.isEmpty()) return true;
    const double gap = ResolutionTools::posY(hintGap);
    const double radius = kivoBubble->radius();
    // What it keeps clear of, and the same with no gap round what is in the scene, for a scene with no room otherwise.
    std::vector<Rect> clear, touched;
    double barBottom = 0;
    // Hung from the book, the tail bridges the gap under the bar, which may be less, and it keeps off what is drawn of
    // the book rather than the wider zone round it that takes a finger which misses it: it takes no touches itself.
    const bool fromBook = spot == HintSpot::underBook;
    const double barGap = fromBook ? gap / 2 : gap, thingGap = fromBook ? gap / 4 : gap / 2;
    const Rect book = interfaceUI->wordBook();
    for (const Rect& part : interfaceUI->covered()) {
        const Rect kept = fromBook && part.contains(book.center()) ? book : part;
        clear.push_back(kept.grown(barGap));
        touched.push_back(kept.grown(barGap));
        barBottom = std::max(barBottom, fromBook ? book.bottom() : kept.bottom());
    }
    // The things of the game are named after its words, or show one of them; faces are kept clear too. What is on
    // offer is also kept clear of the tail, which would point at it.
    const auto& words = ActivityContent::getThemeVocabularyList(AccountManager::currentThemeSelected);
    const auto isWord = [&](const std::string& name) { return std::ranges::find(words, name) != words.end(); };
    std::vector<DisplayObject*> found;
    Misc::collectShown(
        *activityView,
        [&](const DisplayObject& object) {
            if (&object == kivoBubble.get() || object.name == "head" || object.name == "face" || isWord(object.name)) {
                return true;
            }
            const auto* clip = dynamic_cast<const MovieClip*>(&object);
            return clip && isWord(clip->currentLabel());
        },
        found);
    // What is on offer as a whole, and its pictures, which the tail keeps off.
    std::vector<Rect> onOffer, faces, pictured;
    for (const DisplayObject* thing : found) {
        if (thing == kivoBubble.get()) continue;
        // The lip-sync mouth, which a game of faces may name after its word, is where the tail ends.
        const bool face =
            thing->name == "head" || thing->name == "face" || (mouthForLipSync && thing == mouthForLipSync->clip.get());
        // A listening game's hint may come right beside a head, off the empty corners of its picture.
        const Rect seen = face && isListeningGame ? faceBounds(*thing) : thing->stageBounds();
        const Rect kept = seen.grown(thingGap);
        clear.push_back(kept);
        touched.push_back(seen);
        (face ? faces : onOffer).push_back(kept);
        if (!face) addPictures(*thing, pictured, thingGap);
    }
    for (const Rect& way : movingThingsWays()) {
        clear.push_back(way.grown(thingGap));
        touched.push_back(way);
    }
    for (const Rect& kept : keptClearOfHint()) {
        clear.push_back(kept.grown(thingGap));
        touched.push_back(kept);
        onOffer.push_back(kept.grown(thingGap));
    }
    // A hint said in the scene or hung from the book hides neither the game's own controls, such as the speech button,
    // nor any of what is to be named, whatever its parts are called.
    if (!isListeningGame || spot != HintSpot::scenePlace) {
        for (const Rect& control : keptClearOfMarks()) {
            clear.push_back(control.grown(gap));
            touched.push_back(control);
            onOffer.push_back(control.grown(thingGap));
            pictured.push_back(control.grown(thingGap));
        }
        if (const DisplayObject& named = presented(); &named != ui.get()) {
            clear.push_back(named.stageBounds().grown(thingGap));
            touched.push_back(named.stageBounds());
            onOffer.push_back(named.stageBounds().grown(thingGap));
            addPictures(named, pictured, thingGap);
        }
    }
    const Size stage = Runtime::current().stage().size();
    // A listening game's hint keeps a little off the screen's sides and foot, where it would look cut.
    const Matrix toStage = stageMatrix();
    const double edge =
        isListeningGame ? ResolutionTools::posY(hintEdge) * (toStage.map({1, 0}) - toStage.map({})).length() : 0;
    const Rect screen{edge, barBottom + barGap, stage.width - 2 * edge, stage.height - barBottom - barGap - edge};
    const double step = ResolutionTools::posY(hintStep);
    const auto covers = [&](Point middle) {
        const Rect placed{middle.x - box.width / 2, middle.y - box.height / 2, box.width, box.height};
        return std::ranges::any_of(clear, [&](const Rect& kept) { return kept.intersects(placed); });
    };
    // Whether the tail, from the bubble's edge to `to` and ending `short` of it, runs over none of those boxes.
    const auto tailClear = [&](Point middle, Point to, double stop, const std::vector<Rect>& kept, double width) {
        const Point way = to - middle;
        const double length = way.length();
        if (length <= radius + stop) return true;
        const Point along = way * (1 / length);
        for (double at = radius; at <= length - stop; at += step / 3) {
            const Point point = middle + along * at;
            if (std::ranges::any_of(kept, [&](const Rect& thing) { return thing.grown(width).contains(point); })) {
                return false;
            }
        }
        return true;
    };
    // The best clear place of a lattice a step apart through the screen, by the cost given, among those allowed.
    const auto search = [&](Rect within, const auto& allowed, const auto& cost) {
        std::optional<Point> best;
        double least = std::numeric_limits<double>::infinity();
        for (double y = within.y + box.height / 2; y <= within.bottom() - box.height / 2 + 0.5; y += step) {
            for (double x = within.x + box.width / 2; x <= within.right() - box.width / 2 + 0.5; x += step / 2) {
                const Point middle{x, y};
                if (!allowed(middle) || covers(middle)) continue;
                if (const double paid = cost(middle); paid < least) {
                    least = paid;
                    best = middle;
                }
            }
        }
        return best;
    };
    if (spot == HintSpot::scenePlace) {
        // A listening hint too large for the scene's own place, or for the screen there, is drawn there as large as a
        // speaking game's.
        if (isListeningGame && (covers(box.center()) || screen.intersected(box) != box)) {
            kivoBubble->resize(1 / listeningHintSize);
            box = hintBox();
        }
        moveHintTo(nearestClear(box.center(), box.width, box.height, clear, screen, step));
        return true;
    }
    if (spot == HintSpot::underBook) {
        // Hung from the word book: as far under it as its tail reaches, and no nearer than a tail's length, the tail
        // crossing neither a face nor a thing on offer on its way up to the button.
        const Point button = book.center();
        const double rim = std::min(book.width, book.height) / 2;
        const double shortest = rim + radius * (1 + shortestHang), longest = rim + kivoBubble->longestTail();
        std::vector<Rect> crossed = pictured;
        std::ranges::copy(faces, std::back_inserter(crossed));
        const Point wanted{button.x, book.bottom() + radius * bookHang};
        const auto reaches = [&](Point middle) {
            const double distance = (middle - button).length();
            return middle.y > button.y && distance >= shortest && distance <= longest;
        };
        const std::optional<Point> best = search(
            screen,
            [&](Point middle) { return reaches(middle) && tailClear(middle, button, rim, crossed, radius * tailSide); },
            [&](Point middle) { return (middle - wanted).length(); });
        if (!best && !anyway) return false;
        if (best) {
            moveHintTo(*best);
            return true;
        }
        // In a scene too full for that, the place within the tail's reach whose tail crosses nothing, if there is
        // one, that covers least, faces and what is on offer counting more; where that is more than a little, one who
        // could say it says it instead, over what covers least beside them.
        std::vector<Rect> weighed = clear;
        for (int more = 0; more < 2; ++more) {
            std::ranges::copy(faces, std::back_inserter(weighed));
            std::ranges::copy(onOffer, std::back_inserter(weighed));
        }
        const auto coverage = [&](Point middle) {
            const Rect placed{middle.x - box.width / 2, middle.y - box.height / 2, box.width, box.height};
            double covered = 0;
            for (const Rect& kept : weighed) {
                const Rect over = kept.intersected(placed);
                if (!over.isEmpty()) covered += over.width * over.height;
            }
            return covered;
        };
        std::optional<Point> near;
        std::tuple<bool, double, double> least{true, std::numeric_limits<double>::infinity(), 0};
        for (double y = screen.y + box.height / 2; y <= screen.bottom() - box.height / 2 + 0.5; y += step) {
            for (double x = screen.x + box.width / 2; x <= screen.right() - box.width / 2 + 0.5; x += step / 2) {
                const Point middle{x, y};
                if (!reaches(middle)) continue;
                // Here the tail may pass close by what it must not cross.
                const std::tuple<bool, double, double> paid{!tailClear(middle, button, rim, crossed, -thingGap),
                                                            coverage(middle), (middle - wanted).length()};
                if (paid < least) {
                    least = paid;
                    near = middle;
                }
            }
        }
        if (!near) near = nearestClear(wanted, box.width, box.height, weighed, screen, step);
        if (speaker && isListeningGame && coverage(*near) > coveredSliver * box.width * box.height) return false;
        moveHintTo(*near);
        return true;
    }
    if (isListeningGame && speaker) {
        // Every face of the scene, wherever it is held, even inside something named after a word; the speaker's mouth
        // as the small part of their face it is, whatever its clip's frames hold.
        std::vector<DisplayObject*> heads;
        Misc::collectShown(*activityView, {"head", "face"}, heads);
        std::vector<Rect> allFaces;
        for (const DisplayObject* head : heads) allFaces.push_back(faceBounds(*head).grown(thingGap));
        const double lips = radius * 0.3;
        allFaces.push_back({speaker->x - lips, speaker->y - lips, 2 * lips, 2 * lips});
        std::ranges::copy(allFaces, std::back_inserter(clear));
        // Nor does it lie on the speaker's own body, under their head, or on what they hold: it is said, not worn.
        std::vector<DisplayObject*> bodies;
        Misc::collectShown(*activityView, {"body"}, bodies);
        std::optional<Rect> ownBody;
        for (const DisplayObject* body : bodies) {
            const Rect drawn = body->stageBounds();
            const bool under = drawn.x < speaker->x && drawn.right() > speaker->x && drawn.y > speaker->y &&
                               drawn.y < speaker->y + 2 * radius;
            if (under && (!ownBody || drawn.y < ownBody->y)) ownBody = drawn;
        }
        // Where it cannot be said from beside their face without, it may lie on them rather than come from above.
        if (ownBody) {
            std::vector<Rect> offBody = clear;
            offBody.push_back(ownBody->grown(thingGap));
            if (sayHintNear(*speaker, offBody, weighedFaces(offBody, allFaces, onOffer), allFaces, pictured, screen,
                            true)) {
                return true;
            }
        }
        sayHintNear(*speaker, clear, weighedFaces(clear, allFaces, onOffer), allFaces, pictured, screen);
        return true;
    }
    Rect within = screen;
    // Beside the head of the one who says it, or above it: its middle no lower than their mouth (or, for a mouth close
    // under the bar, as high as it goes) and a few of its radii to the side at most, even where that means covering a
    // little of something, never down by their feet or over the table before them.
    const double reach = speakerReach * radius + box.width / 2;
    const double left = std::max(within.x, speaker->x - reach), right = std::min(within.right(), speaker->x + reach);
    const double lowest = std::max(speaker->y, within.y + box.height / 2);
    const double bottom = std::min(within.bottom(), lowest + box.height / 2);
    if (right - left >= box.width) within = {left, within.y, right - left, bottom - within.y};
    // Said by someone: the nearest clear place beside their head, on either side, at the height of their eyes, or
    // failing that above it; never lower than their mouth, nor further than its tail can reach towards it. Beside the
    // head, it is near enough for the tail to reach the mouth. In a listening game the tail crosses nothing on offer.
    const double middleSide = speaker->x < stage.width / 2.0 ? 1 : -1;
    const std::array<Point, 2> besides{*speaker + Point{middleSide * radius * speakerSide, -radius * speakerAbove},
                                       *speaker + Point{-middleSide * radius * speakerSide, -radius * speakerAbove}};
    const bool beside = spot == HintSpot::besideHead;
    const std::optional<Point> best = search(
        within,
        [&](Point middle) {
            const double distance = (middle - *speaker).length();
            if (distance > (beside ? besideReach : speakerReach) * radius) return false;
            if (beside && middle.y < speaker->y - besideRise * radius) return false;
            return !isListeningGame || leeway != HintLeeway::none ||
                   tailClear(middle, *speaker, radius * mouthClear, pictured, radius * tailSide);
        },
        [&](Point middle) {
            // The side of the middle of the screen first, then the other; above the head costs more than beside it.
            return std::min((middle - besides[0]).length(), (middle - besides[1]).length() + radius * otherSide) +
                   std::max(0.0, besides[0].y - middle.y) * aboveCost;
        });
    // In a speaking game nothing is to be found under it: the place beside the head that covers least.
    if (!best && !anyway) return false;
    // In a listening scene faces and what is on offer count five times.
    std::vector<Rect> weighed = clear;
    for (int more = 0; isListeningGame && more < 4; ++more) {
        std::ranges::copy(faces, std::back_inserter(weighed));
        std::ranges::copy(onOffer, std::back_inserter(weighed));
    }
    if (best) {
        moveHintTo(*best);
        return true;
    }
    // Then finer, about the place found, so that it shares what little room there is between its neighbours.
    const Point coarse = nearestClear(besides[0], box.width, box.height, weighed, within, step);
    const Rect about = Rect{coarse.x - box.width / 2, coarse.y - box.height / 2, box.width, box.height}.grown(step);
    const Point fine = nearestClear(coarse, box.width, box.height, weighed, about.intersected(within), 1);
    // A listening scene too full near the head has it at the clear place nearest their mouth, wherever that is, rather
    // than over a face or a thing to find.
    // Only as far as its tail reaches towards them: further off, it would seem said by nobody.
    const double tailReach = radius + kivoBubble->longestTail() + radius * (mouthClear + tailShort);
    if (isListeningGame && covers(fine)) {
        if (const std::optional<Point> clearPlace = search(
                screen, [&](Point middle) { return (middle - *speaker).length() <= tailReach; },
                [&](Point middle) { return (middle - *speaker).length(); })) {
            moveHintTo(*clearPlace);
            return true;
        }
        // With no room at the usual distance, it may come as near as touching what it keeps off, its shadow into the
        // gap it keeps at the foot of the screen, and then be drawn a little smaller, rather than lie over any of it;
        // nearest the mouth, its tail to which crosses nothing on offer if it can.
        for (const double part : {1.0, smallerHint, 1 / listeningHintSize, smallerHint / listeningHintSize}) {
            kivoBubble->resize(part);
            const double round = kivoBubble->radius();
            std::optional<Point> nearest;
            double least = std::numeric_limits<double>::infinity();
            // From the foot of the screen up, the lowest row on it.
            for (double y = screen.bottom() - round; y >= screen.y + round - 0.5; y -= step / 2) {
                for (double x = screen.x + round; x <= screen.right() - round + 0.5; x += step / 2) {
                    const Point middle{x, y};
                    const double distance = (middle - *speaker).length();
                    if (distance > tailReach) continue;
                    const Rect placed{x - round, y - round, 2 * round, 2 * round};
                    if (std::ranges::any_of(touched, [&](const Rect& kept) { return kept.intersects(placed); })) {
                        continue;
                    }
                    const bool crosses = !tailClear(middle, *speaker, round * mouthClear, pictured, round * tailSide);
                    if (const double paid = distance + (crosses ? tailReach : 0); paid < least) {
                        least = paid;
                        nearest = middle;
                    }
                }
            }
            if (nearest) {
                moveHintTo(*nearest);
                return true;
            }
        }
        kivoBubble->resize(1);
    }
    moveHintTo(fine);
    return true;
}

bool ActivityView::sayHintNear(Point mouth, const std::vector<Rect>& clear, const std::vector<Rect>& weighed,
                               const std::vector<Rect>& faces, const std::vector<Rect>& pictured, Rect screen,
                               bool besideOnly) {
    tailOverThings = false;
    const Size stage = Runtime::current().stage().size();
    const double step = ResolutionTools::posY(hintStep);
    const double middleSide = mouth.x < stage.width / 2.0 ? 1 : -1;
    // Whether a bubble of that radius there covers any of those boxes, and how much it covers of them.
    const auto placed = [](Point middle, double round) {
        return Rect{middle.x - round, middle.y - round, 2 * round, 2 * round * hintShadow};
    };
    const auto covers = [&](Point middle, double round, double slack) {
        const Rect box = placed(middle, round).grown(-slack);
        return std::ranges::any_of(clear, [&](const Rect& kept) { return kept.intersects(box); });
    };
    const auto coverage = [&](Point middle, double round) {
        const Rect box = placed(middle, round);
        double covered = 0;
        for (const Rect& kept : weighed) {
            const Rect over = kept.intersected(box);
            if (!over.isEmpty()) covered += over.width * over.height;
        }
        return covered;
    };
    // The places a third of a step apart from `from` to `to`, both ends included: the last may be the one place, by
    // the edge of the screen, that clears what lies just beyond the step before it.
    const auto lattice = [&](double from, double to) {
        std::vector<double> at;
        for (double next = from; next < to; next += step / 3) at.push_back(next);
        if (from <= to) at.push_back(to);
        return at;
    };
    // Whether the tail, from the bubble's edge to its tip by the mouth, runs over nothing on offer.
    const auto tailClear = [&](Point middle, double round) {
        const Point way = mouth - middle;
        const double length = way.length();
        const Point along = way * (1 / length);
        for (double at = round; at <= length - round * tipSpan; at += step / 3) {
            const Point point = middle + along * at;
            if (std::ranges::any_of(pictured, [&](const Rect& thing) { return thing.contains(point); })) return false;
        }
        return true;
    };
    // Any side of the head: the side of the middle of the screen a little first, below the mouth a little later.
    const auto cost = [&](Point middle, double round) {
        const Point way = middle - mouth;
        return way.length() + (way.x * middleSide < 0 ? round * 0.3 : 0) + (way.y > 0 ? round * 0.5 : 0);
    };
    // The clear place round the mouth, as near as a short tail reaches, at the full size and then smaller, before one
    // further off; then one whose tail crosses something; and in a scene too full for all of those, the place near the
    // mouth that covers least.
    struct Try {
        double part, tail, tip;
        bool tailMayCross, mayCover, overFaces;
    };
    const std::array<Try, 12> tries{{{hintSizes[0], nearTail, nearTip, false, false, false},
                                     {hintSizes[1], nearTail, nearTip, false, false, false},
                                     {hintSizes[2], nearTail, nearTip, false, false, false},
                                     {hintSizes[3], nearTail, nearTip, false, false, false},
                                     {hintSizes[0], farTail, farTip, false, false, false},
                                     {hintSizes[1], farTail, farTip, false, false, false},
                                     {hintSizes[2], farTail, farTip, false, false, false},
                                     {hintSizes[3], farTail, farTip, false, false, false},
                                     {hintSizes[1], nearTail, nearTip, true, false, false},
                                     {hintSizes[2], farTail, farTip, true, false, false},
                                     {hintSizes[2], farTail, farTip, true, true, false},
                                     {hintSizes[2], farTail, farTip, true, true, true}}};
    // The speaker's own head: the hint never stands right above it, with its tail coming down through their hair, as
    // if they thought it rather than said it.
    std::optional<Rect> ownHead;
    for (const Rect& face : faces) {
        if (face.contains(mouth) && (!ownHead || face.width * face.height > ownHead->width * ownHead->height)) {
            ownHead = face;
        }
    }
    const auto overHead = [&](Point middle) {
        return ownHead && middle.x > ownHead->x && middle.x < ownHead->right() && middle.y < ownHead->y;
    };
    // Its tail comes in to the mouth from beside the face or from under it, never down across the eyes.
    const auto fromAbove = [&](Point middle) { return mouth.y - middle.y > tailRise * std::abs(middle.x - mouth.x); };
    // Near the mouth it keeps that far off the screen's sides and foot; further off, as far as the screen given keeps.
    const double sideGap = ResolutionTools::posY(hintEdge);
    // First where its tail reaches the mouth, clear of everything; then there, into the gap it keeps round things;
    // then, with no such place, clear of everything further off and above the face too; then with its tail over
    // something; and only in a scene too full for all of those, over what covers least (but no face), as its tail
    // reaches or further off, and at the last over a face. In each, first no lower than the mouth, where it reads as
    // said rather than lying on their body; then on any side.
    const double slack = ResolutionTools::posY(hintGap) / 2;
    struct Pass {
        bool reached, inGap, aboveToo, crossing, covering, overFaces;
    };
    for (const Pass pass : {Pass{true, false, false, false, false, false}, Pass{true, true, false, false, false, false},
                            Pass{false, false, true, false, false, false}, Pass{true, false, false, true, false, false},
                            Pass{false, false, true, true, false, false}, Pass{false, false, true, true, true, false},
                            Pass{true, false, false, true, true, false}, Pass{true, false, false, true, true, true}}) {
        if (besideOnly && (pass.aboveToo || pass.covering)) continue;
        for (const bool below : {false, true}) {
            for (const Try& tried : tries) {
                if (tried.mayCover != pass.covering || tried.overFaces != pass.overFaces) continue;
                if (tried.tailMayCross && !pass.crossing) continue;
                if (!below && (tried.tailMayCross || tried.mayCover)) continue;
                kivoBubble->resize(tried.part);
                const double round = kivoBubble->radius();
                const double nearest = round * (1 + 0.15 + tipSpan),
                             furthest = pass.reached
                                            ? std::min(round * (1 + tried.tail + tried.tip), kivoBubble->longestTail())
                                            : round * (1 + tried.tail + tried.tip);
                const double edge = pass.aboveToo ? 0 : sideGap;
                const double left = std::max(screen.x, edge), right = std::min(screen.right(), stage.width - edge),
                             foot = std::min(screen.bottom(), stage.height - edge);
                std::optional<Point> best;
                std::pair<double, double> least{std::numeric_limits<double>::infinity(), 0};
                for (const double y : lattice(std::max(screen.y + round, mouth.y - furthest),
                                              std::min(foot - round * hintShadow, mouth.y + furthest))) {
                    for (const double x : lattice(std::max(left + round, mouth.x - furthest),
                                                  std::min(right - round, mouth.x + furthest))) {
                        const Point middle{x, y};
                        const double distance = (middle - mouth).length();
                        if (distance < nearest || distance > furthest) continue;
                        if (!below && y > mouth.y + round * besideDrop) continue;
                        if (overHead(middle) || (!pass.aboveToo && fromAbove(middle))) continue;
                        if (!tried.mayCover && covers(middle, round, pass.inGap ? slack : 0)) continue;
                        // No face is covered, even where something else must be.
                        if (tried.mayCover && !tried.overFaces && std::ranges::any_of(faces, [&](const Rect& face) {
                                return face.intersects(placed(middle, round));
                            })) {
                            continue;
                        }
                        if (!tried.tailMayCross && !tailClear(middle, round)) continue;
                        const std::pair<double, double> paid{tried.mayCover ? coverage(middle, round) : 0,
                                                             cost(middle, round)};
                        if (paid < least) {
                            least = paid;
                            best = middle;
                        }
                    }
                }
                if (best) {
                    tailOverThings = tried.tailMayCross && !tailClear(*best, round);
                    moveHintTo(*best);
                    return true;
                }
            }
        }
    }
    return false;
}

std::vector<Rect> ActivityView::weighedFaces(const std::vector<Rect>& clear, const std::vector<Rect>& faces,
                                             const std::vector<Rect>& onOffer) {
    // Faces and what is on offer count five times.
    std::vector<Rect> weighed = clear;
    for (int more = 0; more < 4; ++more) {
        std::ranges::copy(faces, std::back_inserter(weighed));
        std::ranges::copy(onOffer, std::back_inserter(weighed));
    }
    return weighed;
}

Rect ActivityView::hintBox() const {
    // Its round part, with the shadow under it; not its tail, which is turned only once it is in place.
    const Point middle = kivoBubble->middle();
    const double radius = kivoBubble->radius();
    return {middle.x - radius, middle.y - radius, 2 * radius, 2 * radius * hintShadow};
}

void ActivityView::moveHintTo(Point at) {
    const Rect box = hintBox();
    const Sprite* holder = kivoBubble->parent();
    const Point moved = holder->globalToLocal(at) - holder->globalToLocal(box.center());
    kivoBubble->x += moved.x;
    kivoBubble->y += moved.y;
}

void ActivityView::disposeKivoBubble() {
    if (const auto bubble = std::exchange(kivoBubble, nullptr)) bubble->dismiss();
}

MovieClip& ActivityView::addMouthForLipSync(Point at, double scale, MouthType type) {
    // One mouth at a time: the one it replaces would stay on the face, closed, beside the one that speaks.
    if (mouthForLipSync) mouthForLipSync->clip->removeFromParent();
    MovieClip& mouth = *mouthForLipSync.emplace(scale, type).clip;
    mouth.x = ResolutionTools::posX(at.x + Constants::IPHONEX_FORMAT_GAP);
    mouth.y = ResolutionTools::posY(at.y);
    activityView->addChild(mouth);
    return mouth;
}

void ActivityView::hideMouth(Seconds showMouthDelay) {
    if (!mouthForLipSync) return;
    mouthForLipSync->hide(showMouthDelay);
    mouthTaken();
}

void ActivityView::showMouth() {
    if (mouthForLipSync) mouthForLipSync->show();
}

void ActivityView::react(MovieClip& character, std::string_view label, const char* sound, Seconds mouthAway) {
    character.gotoAndPlay(label);
    if (sound) SoundManager::play(sound);
    hideMouthWhile(character, mouthAway);
}

void ActivityView::reactHeadWhole(MovieClip& character, std::string_view label, Seconds mouthAway) {
    react(character, label, nullptr, mouthAway);
    std::vector<DisplayObject*> heads;
    Misc::collectShown(character, {"head"}, heads);
    for (DisplayObject* head : heads) head->cacheAsBitmap = true;
}

void ActivityView::hideMouthWhile(MovieClip& face, Seconds atMost) {
    if (!mouthForLipSync) return;
    if (atMost <= 0s) return hideMouth(atMost);
    mouthForLipSync->hideWhile(Ref<MovieClip>(&face), face.currentLabel(), atMost);
    mouthTaken();
}

void ActivityView::pause() {
    paused = true;
    drag.cancel();
}

void ActivityView::resume() {
    paused = false;
    resumeAmbiance();
}

void ActivityView::resumeAmbiance() {
    SoundManager::setMasterVolume(1);
}

void ActivityView::superFinish() {
    drag.cancel();
    dropWordAwaitingMouth(wordAwaitingMouth);
    finish();
    disposeKivoBubble();
    endDragHint();
    reminderWatch.cancelAll();
    if (reminder) reminder->end();
    for (Owner* owner : std::initializer_list<Owner*>{this, &drag, &delayedWrongAnswers, interfaceUI.get()}) {
        if (owner) owner->close();
    }
    marks->removeChildren();
    activityView->setTouchEnabled(false);
    SoundManager::stopComputingSound();
    SoundManager::stop("ambiance");
    SoundManager::disposeActivitySounds();
    paused = false;
    resumeAmbiance();
}

void ActivityView::showScores() {
    const auto scores = make<ScoresView>();
    activityInterface->removeChildren();
    activityInterface->addChild(wideScreenBackdrop());
    activityInterface->addChild(scores);
    scores->quitClicked.addOnce(&framework, [this] { quitValidated.dispatch(); });
    scores->replayClicked.addOnce(&framework, [this] { replayClicked.dispatch(); });
    scores->kivoBookClicked.add(&framework, [this] { kivoBookBtnClicked.dispatch(); });
    scores->rewardsClicked.add(&framework, [this] { rewardsClicked.dispatch(); });
    AndroidHelper::instance().onBackAndroid(&framework).add(scores.get(), &ScoresView::quit);
}

void ActivityView::superDispose() {
    heldVoice = {};
    lastSaid.reset();
    dropWordAwaitingMouth(wordAwaitingMouth);
    framework.close();
    AndroidHelper::instance().disposeSignal(this);
    mouthForLipSync.reset();
    for (const auto& shown : activityInterface->children()) shown->close();
    activityInterface->removeChildren();
    activityView->removeChildren();
    removeChildren();
}

}  // namespace kz
