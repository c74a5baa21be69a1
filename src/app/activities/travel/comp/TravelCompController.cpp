#include "app/activities/travel/comp/TravelCompController.h"

#include <algorithm>

#include "app/model/ActivityContent.h"
#include "app/sound/SoundManager.h"
#include "app/utils/ResolutionTools.h"
#include "runtime/core/Random.h"

namespace kz {
namespace {

constexpr Seconds fadeIn = 300ms;
constexpr Seconds firstTarget = 500ms;
constexpr Seconds nextSet = 500ms;
constexpr Seconds nextTarget = 500ms;
// After the new set, which comes at 0.5 s.
constexpr Seconds firstTargetOfNextSet = 800ms;
constexpr double dragVolume = 0.5;
// A postcard in the rack does not look as if it could be carried: a hand takes one to its country on the map, as play
// starts and, at level 1, again whenever the child has carried nothing for a while.
constexpr Seconds idleBeforeReminder = 9s;

}  // namespace

void TravelCompModel::init() {
    isEuropeMode = Random::fraction() < 0.5;
}

void TravelCompModel::setMaps(std::vector<std::string> europeanCountries, std::vector<std::string> otherCountries) {
    europe = WordSets(std::move(europeanCountries), setSize);
    world = WordSets(std::move(otherCountries), setSize);
}

void TravelCompModel::createCountrySet() {
    if (std::exchange(dealt, true)) isEuropeMode = !isEuropeMode;
    newCountrySet.dispatch(onShow().deal(), isEuropeMode);
}

void TravelCompModel::getNewItem() {
    if (!onShow().allAsked()) announce(onShow().ask());
}

TravelCompView::TravelCompView()
    : DropView(Aim::drawing, Pick::first),
      worldMap(ui->child("worldMap")),
      itemContainer(ui->child("itemContainer")),
      presenter(ui->child("char")),
      // Judy's face is free for the mouth whenever she rests: at the start and after each reaction.
      mouth(*this, presenter, {.at = {1068, 588}, .scale = 0.65, .type = MouthType::white}),
      movingCountry(getClip("country_color")) {
    worldMap.visible = false;
    movingCountry->visible = false;
    presenter.setTouchEnabled(false);
    presenter.gotoAndPlay("idle");
    startSounds(0.5, {"drag", "drop", "happy", "unhappy"});
}

std::vector<std::string> TravelCompView::countriesOn(const std::string& map) const {
    MovieClip& maps = worldMap.child("map");
    const std::string shown = maps.currentLabel();
    maps.gotoAndStop(map);
    std::vector<std::string> countries;
    for (const auto& child : maps.children()) {
        const auto& words = ActivityContent::themeWords();
        if (std::ranges::find(words, child->name) != words.end()) countries.push_back(child->name);
    }
    maps.gotoAndStop(shown);
    return countries;
}

MovieClip& TravelCompView::mapCountry(const std::string& key) const {
    return worldMap.child(key);
}

const std::string& TravelCompView::countryOf(const DisplayObject& zone) {
    return zone.name;
}

void TravelCompView::showMap(bool isEuropeanMode) {
    worldMap.visible = true;
    for (const auto& key : ActivityContent::themeWords()) mapCountry(key).visible = false;
    worldMap.child("map").gotoAndStop(isEuropeanMode ? "europe" : "world");
}

void TravelCompView::onNewCountrySet(const std::vector<std::string>& countrySet, bool isEuropeanMode) {
    currentSet = countrySet;
    showMap(isEuropeanMode);
    withdrawAll();
    itemContainer.removeChildren();
    zones.clear();
    for (std::size_t i = 0; i < countrySet.size(); ++i) {
        const std::string& key = countrySet[i];
        const auto vignette = getClip("vignette");
        vignette->name = key;
        vignette->child("country").gotoAndStop(key);
        vignette->x = static_cast<double>(i % 2) * vignette->width();
        vignette->y = static_cast<double>(i / 2) * vignette->height();
        itemContainer.addChild(vignette);
        offer(vignette);
        MovieClip& country = mapCountry(key);
        country.gotoAndStop("red");
        country.setOpacity(0);
        tween(country, fadeIn).alpha(1);
    }
    // A shape is dropped on the red country that is drawn under the finger, wherever in it, and not only where their
    // boxes meet: the boxes of neighbours overlap. Where two are drawn, it is judged against the first of them in the
    // word list.
    for (const auto& key : ActivityContent::themeWords()) {
        if (std::ranges::find(currentSet, key) != currentSet.end()) zones.emplace_back(&mapCountry(key));
    }
    if (!std::exchange(howToDragShown, true)) {
        if (const auto postcard = postcardToShow()) showHowToDrag(postcard, wayToCountry(*postcard));
    }
}

Point TravelCompView::wayToCountry(const DisplayObject& postcard) const {
    // In design units, as the scene's own layer measures them.
    const Point from = ui->globalToLocal(postcard.stageBounds().center());
    const Point to = ui->globalToLocal(mapCountry(postcard.name).stageBounds().center());
    const double unit = ResolutionTools::posX(1.0);
    return {(to.x - from.x) / unit, (to.y - from.y) / unit};
}

Ref<DisplayObject> TravelCompView::postcardToShow() const {
    for (const auto& postcard : itemContainer.children()) {
        if (postcard->isShown()) return postcard;
    }
    return nullptr;
}

void TravelCompView::onCountdownFinished() {
    // From level 2 the one named is wanted, and a hand on another would lead the child astray.
    if (level > 1) return;
    remindHowToDrag(idleBeforeReminder, [this](DragHint& hand) {
        const auto postcard = postcardToShow();
        if (!postcard) return false;
        hand.show(*ui, postcard, wayToCountry(*postcard));
        return true;
    });
}

bool TravelCompView::fits(const DisplayObject& vignette, const DisplayObject& zone) const {
    const bool ownCountry = vignette.name == countryOf(zone);
    return level == 1 ? ownCountry : ownCountry && vignette.name == target();
}

Ref<DisplayObject> TravelCompView::standIn(DisplayObject& vignette) {
    movingCountry->gotoAndStop(vignette.name);
    movingCountry->setPosition({0, 0});
    movingCountry->visible = true;
    return movingCountry;
}

void TravelCompView::showPressed(DisplayObject& vignette, bool shown) {
    dynamic_cast<MovieClip&>(vignette).child("country").visible = shown;
}

void TravelCompView::pickedUp(DisplayObject& vignette) {
    itemContainer.addChild(vignette);
    SoundManager::play("drag", dragVolume);
    sayPicked(vignette.name);
}

void TravelCompView::letGo() {
    SoundManager::play("drop", dragVolume);
    movingCountry->visible = false;
}

void TravelCompView::hoverChanged(DisplayObject& zone, bool hovered) {
    mapCountry(countryOf(zone)).gotoAndStop(hovered ? "border" : "red");
}

void TravelCompView::droppedRight(DisplayObject& vignette, DisplayObject& zone) {
    const std::string key = vignette.name;
    MovieClip& country = mapCountry(key);
    withdraw(vignette);
    vignette.removeFromParent();
    country.gotoAndStop("colour");
    country.child("flag").gotoAndStop(key);
    std::erase(zones, Ref<DisplayObject>(zone));
    std::erase(currentSet, key);
    if (currentSet.empty()) {
        after(nextSet, [this] { allCountriesValidated.dispatch(); });
        if (level > 1) after(firstTargetOfNextSet, [this] { countryValidated.dispatch(); });
    } else if (level > 1) {
        after(nextTarget, [this] { countryValidated.dispatch(); });
    }
    onGoodAnswer(country);
    // Her mouth is back when she rests again.
    react(presenter, "goodAnswer", "happy");
}

void TravelCompView::droppedWrong(DisplayObject&, DisplayObject&) {
    onWrongAnswer(droppedAt());
    react(presenter, "wrongAnswer", "unhappy");
}

TravelCompController::TravelCompController() {
    model->setMaps(view->countriesOn("europe"), view->countriesOn("world"));
    // The model has chosen its first map by now; the board is not left empty through the countdown.
    view->showMap(model->isEuropeMode);
}

void TravelCompController::startDisplayingItems() {
    view->allCountriesValidated.add(model.get(), &TravelCompModel::createCountrySet);
    view->countryValidated.add(model.get(), &TravelCompModel::getNewItem);
    model->newCountrySet.add(view.get(), &TravelCompView::onNewCountrySet);
    model->newItem.add(view.get(), &TravelCompView::updateNewItem);
    model->createCountrySet();
    if (model->level > 1) after(firstTarget, [this] { model->getNewItem(); });
}

}  // namespace kz
