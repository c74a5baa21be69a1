#include "app/activities/numbers2050/comp/Numbers2050CompView.h"

#include "app/activities/numbers2050/exp/Numbers2050ExpModel.h"
#include "app/sound/SoundManager.h"
#include "app/utils/ResolutionTools.h"
#include "runtime/text/TextField.h"

namespace kz {
namespace {

constexpr int placeCount = 5;
constexpr int eggLooks = 4;
constexpr Seconds fadeTime = 500ms;
constexpr Seconds reactionTime = 1s;
// An egg lying in the grass does not look as if it could be carried: a hand takes one this far towards the basket as
// play begins, and again whenever the child has carried none for a while.
constexpr double handWay = 150;
constexpr Seconds idleBeforeReminder = 9s;
// Where the scene has her hold the basket, in her own design units.
constexpr Point basketOnHunter{0, -104};
// The plain egg that the hand carries from level 2 stands on the lawn's spot for it, and is held by its middle.
constexpr Point plainEggGrip{0, -70};
// The top left corner of the box of that egg, which stands on the middle of its foot.
constexpr Point plainEggCorner{-55, -141};

// The first egg comes at once, so that the child sees at the start where to look.
constexpr Span firstArrivals[placeCount] = {
    {500ms, 500ms}, {500ms, 10500ms}, {500ms, 10500ms}, {500ms, 10500ms}, {500ms, 10500ms}};

constexpr SpotsRules hiding{
    .firstArrivals = firstArrivals,
    .stay = {4s, 4s},
    .away = {2500ms, 12500ms},
};

int randomLook() {
    return 1 + Random::index(eggLooks);
}

}  // namespace

Numbers2050CompView::Numbers2050CompView()
    : DropView(Aim::thing), spots(*this, hiding, level), handStart(ui->child("handStart")) {
    startSounds(0.5, {"egg_drag", "egg_appear"});
    MovieClip& hunter = ui->child("character");
    hunter.setTouchEnabled(false);
    zones.emplace_back(hunter);
    ui->addChildAt(addMouthForLipSync({887, 425}, 0.9), ui->indexOf(hunter) + 1);
    for (int index = 0; index < placeCount; ++index) {
        MovieClip& clip = ui->child("hiddingPlace" + std::to_string(index));
        Place& place = places.emplace_back(Place{clip, clip.child("egg"), clip.child("hiddenEgg"), ""});
        place.egg.setOpacity(0);
        place.hiddenEgg.setOpacity(0);
    }
    spots.arrived.add(this, [this](int place, bool) { eggTimerComplete.dispatch(place); });
    spots.left.add(this, [this](int index) {
        Place& place = places.at(static_cast<std::size_t>(index));
        withdraw(place.clip);
        tween(place.hiddenEgg, fadeTime).alpha(0);
    });
}

void Numbers2050CompView::initTimers() {
    spots.start();
}

void Numbers2050CompView::onCountdownFinished() {
    // Once a number is asked, the egg that a hand took would be taken for the answer: the hand carries an egg with no
    // number from the lawn instead, which shows the gesture alone.
    if (level > 1) {
        showHowToDrag(handStart, wayFromHandStart(), plainEggGrip, plainEgg());
        remindHowToDrag(idleBeforeReminder, [this](DragHint& hand) {
            hand.show(*ui, handStart, wayFromHandStart(), plainEggGrip, plainEgg());
            return true;
        });
        return;
    }
    // At level 1 any egg will do, and the one shown is the first to peek out, from the start of the countdown.
    if (const auto egg = eggForHand()) showHowToDrag(egg, wayToBasket(egg->stageBounds().center()));
    remindHowToDrag(idleBeforeReminder, [this](DragHint& hand) {
        const auto egg = eggForHand();
        if (!egg) return false;
        hand.show(*ui, egg, wayToBasket(egg->stageBounds().center()));
        return true;
    });
}

Point Numbers2050CompView::wayFromHandStart() const {
    return wayToBasket(handStart->localToGlobal(ResolutionTools::pos(plainEggGrip)));
}

std::vector<Rect> Numbers2050CompView::keptClearOfHint() const {
    std::vector<Rect> kept = DropView::keptClearOfHint();
    // The hint shows the number asked while the hand may come again to show how an egg is carried: it leaves the
    // spot of the lawn that the hand takes its egg from.
    if (level == 1) return kept;
    const Point way = ResolutionTools::pos(wayFromHandStart());
    const Point from = handStart->localToGlobal(ResolutionTools::pos(plainEggCorner));
    const Point to = handStart->localToGlobal(way + ResolutionTools::pos(Point{-plainEggCorner.x, 0}));
    kept.push_back(Rect{from.x, from.y, to.x - from.x, to.y - from.y});
    return kept;
}

Ref<DisplayObject> Numbers2050CompView::plainEgg() const {
    auto egg = getClip("plainEgg");
    egg->gotoAndStop(randomLook());
    return egg;
}

Ref<DisplayObject> Numbers2050CompView::eggForHand() {
    const auto egg = eggNearestHunter();
    if (!egg) return nullptr;
    // One peeking out stays its whole time from now on, so that it does not go back into hiding under the hand.
    Place& place = placeOf(*egg);
    if (egg.get() == &place.hiddenEgg) spots.stayAnew(indexOf(place));
    return egg;
}

Ref<DisplayObject> Numbers2050CompView::eggNearestHunter() const {
    Ref<DisplayObject> nearest;
    double nearestWay = 0;
    for (const Place& place : places) {
        // Out of hiding, or at level 1 peeking out of its hiding place, which is what the child takes it from.
        const bool out = std::ranges::find(things, &place.egg, &Ref<DisplayObject>::get) != things.end();
        const bool peeking = std::ranges::find(things, &place.clip, &Ref<DisplayObject>::get) != things.end();
        if (!out && !peeking) continue;
        const Ref<DisplayObject> egg(out ? &place.egg : &place.hiddenEgg);
        const double way = (hunterBasket() - egg->stageBounds().center()).length();
        if (!nearest || way < nearestWay) {
            nearest = egg;
            nearestWay = way;
        }
    }
    return nearest;
}

Point Numbers2050CompView::hunterBasket() const {
    // The hand ends on the basket itself: carried to the middle of her, an egg held by its middle passed over her chin.
    return ui->child("character").localToGlobal(ResolutionTools::pos(basketOnHunter));
}

Point Numbers2050CompView::wayToBasket(Point from) const {
    const Point toward = hunterBasket() - from;
    const double length = toward.length();
    if (length <= 0) return {};
    return toward * (handWay / length);
}

void Numbers2050CompView::addNewEgg(int index, const std::string& number) {
    Place& place = places.at(static_cast<std::size_t>(index));
    print(place, number);
    place.hiddenEgg.gotoAndStop(place.egg.currentFrame());
    // Its number shows while it peeks out, so that the child can tell the eggs apart before taking one.
    place.hiddenEgg.textField("tag.eggNumber").setText(place.egg.textField("eggNumber").text());
    tween(place.hiddenEgg, fadeTime).alpha(1);
    // A tap on the egg or on what it hides behind brings it out.
    offer(place.clip);
}

void Numbers2050CompView::updateEggs(const std::vector<std::string>& eggList) {
    for (std::size_t index = 0; index < places.size(); ++index) {
        Place& place = places[index];
        print(place, eggList.at(index));
        tween(place.egg, fadeTime).alpha(1);
        offer(place.egg);
    }
    SoundManager::play("egg_appear");
}

void Numbers2050CompView::print(Place& place, const std::string& number) {
    place.number = number;
    place.egg.textField("eggNumber").setText(std::to_string(Numbers2050ExpModel::getIntFromString(number)));
    place.egg.gotoAndStop(randomLook());
}

bool Numbers2050CompView::fits(const DisplayObject& egg, const DisplayObject&) const {
    return level == 1 || placeOf(egg).number == target();
}

Numbers2050CompView::Place& Numbers2050CompView::placeOf(const DisplayObject& egg) {
    return const_cast<Place&>(std::as_const(*this).placeOf(egg));
}

const Numbers2050CompView::Place& Numbers2050CompView::placeOf(const DisplayObject& egg) const {
    const auto found = std::ranges::find_if(
        places, [&](const Place& place) { return &egg == &place.clip || egg.parent() == &place.clip; });
    if (found == places.end()) throw std::logic_error("No hiding place holds " + egg.name);
    return *found;
}

int Numbers2050CompView::indexOf(const Place& place) const {
    return static_cast<int>(&place - places.data());
}

Ref<DisplayObject> Numbers2050CompView::standIn(DisplayObject& pressed) {
    Place& place = placeOf(pressed);
    if (&pressed == &place.clip) bringOut(place);
    auto carried = getClip("egg");
    carried->gotoAndStop(place.egg.currentFrame());
    carried->textField("eggNumber").setText(place.egg.textField("eggNumber").text());
    // Held where the finger took it, from the egg in hiding or out of it: its offset from the finger.
    const DisplayObject& shown = &pressed == &place.clip ? place.hiddenEgg : pressed;
    carried->setPosition(ui->globalToLocal(shown.localToGlobal({})) - ui->pointer());
    return carried;
}

void Numbers2050CompView::bringOut(Place& place) {
    withdraw(place.clip);
    // At once, even while it is still fading in.
    killTweens(place.hiddenEgg);
    place.hiddenEgg.setOpacity(0);
    place.egg.setOpacity(1);
    offer(place.egg);
    spots.keep(indexOf(place));
    SoundManager::play("egg_appear");
}

void Numbers2050CompView::showPressed(DisplayObject& pressed, bool shown) {
    placeOf(pressed).egg.visible = shown;
}

void Numbers2050CompView::pickedUp(DisplayObject& pressed) {
    SoundManager::play("egg_drag");
    sayPicked(placeOf(pressed).number);
}

void Numbers2050CompView::droppedRight(DisplayObject& pressed, DisplayObject& hunter) {
    Place& place = placeOf(pressed);
    hideMouth(reactionTime);
    onGoodAnswer(droppedAt());
    dynamic_cast<MovieClip&>(hunter).gotoAndPlay("right");
    withdraw(place.egg);
    killTweens(place.egg);
    place.egg.setOpacity(0);
    if (level > 1) return;
    spots.find(indexOf(place));
    spots.cleared(indexOf(place));
}

void Numbers2050CompView::droppedWrong(DisplayObject&, DisplayObject& hunter) {
    hideMouth(reactionTime);
    onWrongAnswer(droppedAt());
    dynamic_cast<MovieClip&>(hunter).gotoAndPlay("wrong");
}

}  // namespace kz
