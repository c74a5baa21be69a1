#include "app/activities/mechanics/CatchingGame.h"

#include <algorithm>
#include <array>
#include <vector>

#include "app/activities/DecorSize.h"
#include "app/model/ActivityContent.h"
#include "app/model/constants/Constants.h"
#include "app/sound/SoundManager.h"
#include "app/utils/Misc.h"
#include "app/utils/ResolutionTools.h"
#include "runtime/core/Runtime.h"
#include "runtime/display/Stage.h"

namespace kz {
namespace {

using ResolutionTools::posX;
using ResolutionTools::posY;

constexpr std::array lanes{318, 546, 774, 1004};
// At level 1, one drop in each run of this many is a real word, at a place in the run drawn by chance. Left wholly to
// chance, a game could bring too few words for three stars to one who caught them all.
constexpr int dropsPerWord = 6;
// At level 1, the first drop this long or less before the countdown ends starts a run with its word, which is then well
// down its lane, wholly in view, when play starts: chance alone could leave only decoys on the screen then.
constexpr Seconds wordBeforePlay = 2s;
constexpr Seconds feedbackDelay = 200ms;
// How far the hand shows the catcher being moved, in design units.
constexpr double catcherHint = 220;
// A caught thing goes where it fades in this time, before a wrong one's cross comes beside it there: a good one into
// the catcher, shrinking to this, and a wrong one thrown off it at least a hop aside and a little up, this far clear of
// the character (design units).
constexpr Seconds thrown = 180ms;
static_assert(thrown < feedbackDelay);
constexpr double sunkScale = 0.5;
constexpr double thrownHop = 90, thrownRise = 40, thrownGap = 16;

// What is drawn of a part of a character: of a head, its drawing, without the empty corners of its picture.
Rect drawnOf(const DisplayObject& part) {
    const auto* sprite = dynamic_cast<const Sprite*>(&part);
    const DisplayObject* drawn = sprite ? sprite->find("drawnHead") : nullptr;
    return (drawn ? *drawn : part).stageBounds();
}

}  // namespace

CatchingModel::CatchingModel(const CatchingRules& rules)
    : rules(rules), thingsLeft(ActivityContent::themeWords()), addNewThingTimer(level == 1 ? 500ms : 800ms) {}

void CatchingModel::init() {
    addNewThingTimer.ticked.add(this, &CatchingModel::dropThing);
    addNewThingTimer.start();
}

void CatchingModel::dropThing() {
    if (level == 1) {
        if (dropInRun == 0) wordInRun = Random::index(dropsPerWord);
        const Seconds left = countdownLeft ? countdownLeft() : 0s;
        if (!wordForPlay && left > 0s && left <= wordBeforePlay) {
            wordForPlay = true;
            dropInRun = 0;
            wordInRun = 0;
        }
        const bool word = dropInRun == wordInRun;
        dropInRun = (dropInRun + 1) % dropsPerWord;
        if (!word) return newThingToAdd.dispatch(rules.decoy + std::to_string(Random::index(rules.decoyKinds)));
    }
    thingsOnStage.push_back(std::exchange(forceReAddSameThing, false) ? currentItem()
                                                                      : thingsLeft.drawExcept(thingsOnStage));
    newThingToAdd.dispatch(thingsOnStage.back());
}

void CatchingModel::removeThingOnStage(const std::string& thing, bool goodAnswer) {
    if (thing == currentItem() && !goodAnswer) forceReAddSameThing = true;
    std::erase(thingsOnStage, thing);
    if (goodAnswer) setNewItem();
}

void CatchingModel::setNewItem() {
    if (thingsOnStage.empty()) dropThing();
    announce(Random::pick(thingsOnStage));
}

CatchingView::CatchingView(const CatchingRules& rules)
    : character(ui->child("character")),
      rules(rules),
      things(ui->add<Sprite>()),
      alongside(ui->add<Sprite>()),
      sunk(rules.fallsBehind ? ui->add<Sprite>() : alongside),
      steering(*this, *character) {
    things->setTouchEnabled(false);
    alongside->setTouchEnabled(false);
    sunk->setTouchEnabled(false);
    if (rules.fallsBehind) {
        ui->addChildAt(things, ui->indexOf(character));
        ui->addChildAt(sunk, ui->indexOf(character));
    }
    newTargetCutsOff = true;
    character->handCursor = true;
    character->addChild(addMouthForLipSync(rules.mouthAt - Point{Constants::IPHONEX_FORMAT_GAP, 0}));
    character->on(Event::pointerDown).add(this, [this] {
        drag.begin(character,
                   {.limits = Rect{0, character->y, posX(decorWidth) - character->width() / 2, 0}, .returns = false});
    });
    Runtime::current().enterFrame.add(this, &CatchingView::catchThings);
    // Someone holding a basket does not look like a thing to move along the ground.
    showHowToDrag(character, {catcherHint, 0});
}

void CatchingView::addNewThing(const std::string& thing) {
    const auto clip = getClip(rules.things);
    clip->gotoAndStop(thing);
    clip->name = thing;
    // Any lane but the last one.
    lastLane = (lastLane + 1 + Random::index(lanes.size() - 1)) % static_cast<int>(lanes.size());
    clip->setPosition({1.0 * posX(lanes.at(lastLane)), -clip->height()});
    things->addChild(clip);
    falling.push_back(clip);
    tween(clip, level == 1 ? 3s : 4s)
        .y(Constants::REFERENCE_LANDSCAPE_HEIGHT + clip->height())
        .ease(Ease::quadIn)
        .then([this, clip] { removeThing(clip, false); });
}

std::vector<Rect> CatchingView::movingThingsWays() const {
    std::vector<Rect> ways;
    const double bottom = Runtime::current().stage().size().height;
    // The hint opens only while the thing asked falls in view, and goes with it: what it must never hide is that
    // thing's way down, whatever else falls behind it meanwhile. The speaker stands under the lanes, and a hint by
    // their head cannot keep off them all.
    for (const DisplayObject* asked : fallingAs(target())) {
        const Rect seen = asked->stageBounds();
        if (!seen.isEmpty()) ways.push_back({seen.x, 0, seen.width, bottom});
    }
    if (!ways.empty()) return ways;
    // Every lane, from the top of the screen to the ground, as wide as the widest thing that may fall in it: what falls
    // next comes down one of them too.
    const auto clip = getClip(rules.things);
    Rect drawn = clip->localBounds();
    for (const std::string& thing : clip->labels()) {
        clip->gotoAndStop(thing);
        drawn = drawn.united(clip->localBounds());
    }
    for (const int lane : lanes) {
        const Rect seen = things->stageMatrix().mapBox({posX(lane) + drawn.x, 0, drawn.width, drawn.height});
        ways.push_back({seen.x, 0, seen.width, bottom});
    }
    for (const Ref<MovieClip>& clip : falling) {
        const Rect seen = clip->stageBounds();
        if (!seen.isEmpty()) ways.push_back({seen.x, seen.y, seen.width, bottom - seen.y});
    }
    return ways;
}

std::vector<Rect> CatchingView::keptClearOfHint() const {
    std::vector<Rect> kept;
    for (const char* part : rules.keptClear) {
        if (part) kept.push_back(character->child(part).stageBounds());
    }
    return kept;
}

std::vector<const DisplayObject*> CatchingView::fallingAs(const std::string& name) const {
    std::vector<const DisplayObject*> named;
    for (const Ref<MovieClip>& clip : falling) {
        if (clip->name == name) named.push_back(clip.get());
    }
    return named;
}

void CatchingView::hintDue(const std::string& item) {
    hint.due(item);
}

bool CatchingView::isWanted(const std::string& thing) const {
    return level == 1 ? !thing.starts_with(rules.decoy) : thing == target();
}

void CatchingView::catchThings() {
    alongside->setPosition(character->position());
    sunk->setPosition(character->position());
    if (paused || !isPlaying() || !steering.isSteered()) return;
    for (const auto& clip : std::vector(falling)) {
        if (clip->hitTestObject(catcher())) catchThing(clip);
    }
}

void CatchingView::catchThing(const Ref<MovieClip>& clip) {
    std::erase(falling, clip);
    const bool good = isWanted(clip->name);
    // It stops falling where it met the catcher, which may be over the character's face, and fades elsewhere, going
    // along with the character as the child steers on: a good one gone into the catcher, its star where it was caught,
    // and a wrong one thrown off it clear of the character, where its cross is put.
    const Point off = good ? Point{} : thrownOff(*clip);
    Sprite& rests = good ? *sunk : *alongside;
    const Point at = rests.globalToLocal(clip->localToGlobal({}));
    rests.addChild(clip);
    clip->setPosition(at);
    const Rect seen = clip->stageBounds();
    if (good) {
        onGoodAnswer(seen, feedbackDelay);
        // Down through the catcher's mouth, clear of a head just above it.
        const Rect mouth = catcher().stageBounds();
        const Point into = sunk->globalToLocal({mouth.center().x, mouth.bottom() + seen.height * sunkScale / 2});
        tween(clip, thrown).moveTo(into).scale(clip->scaleX * sunkScale).ease(Ease::quadIn);
    } else {
        onWrongAnswer(Rect{seen.x + off.x, seen.y + off.y, seen.width, seen.height}, feedbackDelay);
        tween(clip, thrown).moveTo(alongside->globalToLocal(clip->localToGlobal({}) + off));
    }
    good ? celebrate(clip->name) : regret();
    tween(clip, level == 1 ? 500ms : 1200ms, Replace::properties).alpha(0).then([this, clip, good] {
        removeThing(clip, good && level > 1);
    });
}

Point CatchingView::thrownOff(const MovieClip& clip) const {
    std::vector<DisplayObject*> parts;
    Misc::collectShown(*character, {"head", "face", "body"}, parts);
    Rect person;
    for (const DisplayObject* part : parts) person = person.isEmpty() ? drawnOf(*part) : person.united(drawnOf(*part));
    const Rect seen = clip.stageBounds();
    // Pixels of the screen to a unit of the layer of things.
    const double unit = things->localToGlobal({1, 0}).x - things->localToGlobal({}).x;
    const double hop = posX(thrownHop) * unit, gap = posX(thrownGap) * unit;
    // To the side away from the character, at least a hop, and as far as clears its head and body.
    const double right = std::max(hop, person.isEmpty() ? 0 : person.right() + gap - seen.x);
    const double left = std::max(hop, person.isEmpty() ? 0 : seen.right() - (person.x - gap));
    const double screen = Runtime::current().stage().size().width;
    const bool rightFits = seen.right() + right <= screen, leftFits = seen.x - left >= 0;
    const bool away = person.isEmpty() || seen.center().x >= person.center().x;
    const bool toRight = rightFits && (away || !leftFits);
    return {toRight ? right : -left, -1.0 * posY(thrownRise) * unit};
}

void CatchingView::removeThing(const Ref<MovieClip>& clip, bool goodAnswer) {
    std::erase(falling, clip);
    clip->removeFromParent();
    thingHasBeenRemoved.dispatch(clip->name, goodAnswer);
}

void CatchingView::finish() {
    hint.end();
    falling.clear();
    things->removeChildren();
    alongside->removeChildren();
    sunk->removeChildren();
}

CatchingController::CatchingController(const Ref<CatchingView>& gameView)
    : GameController(gameView, make<CatchingModel>(gameView->catchingRules())) {
    view->thingHasBeenRemoved.add(model.get(), &CatchingModel::removeThingOnStage);
    model->newThingToAdd.add(view.get(), &CatchingView::addNewThing);
    model->newItem.add(view.get(), &CatchingView::updateNewItem);
    model->countdownLeft = [shown = view.get()] { return shown->countdownLeft(); };
}

void CatchingController::startDisplayingItems() {
    if (model->level > 1) model->setNewItem();
}

}  // namespace kz
