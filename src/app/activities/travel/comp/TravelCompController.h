#pragma once

#include "app/activities/ActivityController.h"
#include "app/activities/mechanics/DropView.h"
#include "app/activities/mechanics/EventMouth.h"
#include "app/activities/mechanics/WordSets.h"

namespace kz {

// Deals the countries five at a time, on the map of Europe and on the map of the world in turn, and from level 2 names
// the countries of a set one after another.
class TravelCompModel : public ActivityModel {
public:
    static constexpr int setSize = 5;

    void init() override;
    // The countries of the map of Europe and of the world map, as the scene draws them. Called before the first set.
    void setMaps(std::vector<std::string> europe, std::vector<std::string> world);
    // Five countries of one map, never of the map of the set before; each map has every one of its countries in a
    // set before any comes again.
    void createCountrySet();
    // Names one of the countries of the set on show that has not been named yet.
    void getNewItem();

    Signal<std::vector<std::string>, bool> newCountrySet;

    // The map of the set on show, or of the first set.
    bool isEuropeMode = false;

private:
    [[nodiscard]] WordSets& onShow() { return isEuropeMode ? europe : world; }

    WordSets europe{{}, setSize};
    WordSets world{{}, setSize};
    bool dealt = false;
};

// The wall map of the travel agency shows five countries in red, and the postcard rack a postcard for each. The child
// drags a postcard: the country's shape follows the finger, the red country under the finger lights up, and the shape
// dropped on its own country colours it with its flag. At level 1 any postcard goes, from level 2 the one named.
class TravelCompView : public DropView {
public:
    TravelCompView();

    // The bare map of Europe or of the world, which hangs on the board from the countdown on.
    void showMap(bool isEuropeanMode);
    void onNewCountrySet(const std::vector<std::string>& countrySet, bool isEuropeanMode);
    [[nodiscard]] bool fits(const DisplayObject& vignette, const DisplayObject& zone) const override;

    // The set is done, and a new one is wanted.
    Signal<> allCountriesValidated;
    // The next country to name is wanted (levels 2 and 3).
    Signal<> countryValidated;

    // The countries that the map of that label draws.
    [[nodiscard]] std::vector<std::string> countriesOn(const std::string& map) const;

    // The countries of the set that are not placed yet.
    std::vector<std::string> currentSet;

private:
    [[nodiscard]] MovieClip& mapCountry(const std::string& key) const;
    [[nodiscard]] static const std::string& countryOf(const DisplayObject& zone);
    // A postcard still in the rack, for the hand that shows the drag.
    [[nodiscard]] Ref<DisplayObject> postcardToShow() const;
    // From the middle of a postcard to that of its country on the map.
    [[nodiscard]] Point wayToCountry(const DisplayObject& postcard) const;
    void onCountdownFinished() override;
    Ref<DisplayObject> standIn(DisplayObject& vignette) override;
    void showPressed(DisplayObject& vignette, bool shown) override;
    void pickedUp(DisplayObject& vignette) override;
    void letGo() override;
    void hoverChanged(DisplayObject& zone, bool hovered) override;
    void droppedRight(DisplayObject& vignette, DisplayObject& zone) override;
    void droppedWrong(DisplayObject& vignette, DisplayObject& zone) override;

    MovieClip& worldMap;
    MovieClip& itemContainer;
    MovieClip& presenter;
    EventMouth mouth;
    // The one shape that follows the finger.
    const Ref<MovieClip> movingCountry;
    bool howToDragShown = false;
};

class TravelCompController : public GameController<TravelCompView, TravelCompModel> {
public:
    TravelCompController();

private:
    void startDisplayingItems() override;
};

}  // namespace kz
