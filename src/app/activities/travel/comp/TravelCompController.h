#pragma once

#include "app/activities/ActivityController.h"
#include "app/activities/mechanics/DropView.h"
#include "app/activities/mechanics/EventMouth.h"

namespace kz {

// Deals the countries five at a time, on the map of Europe and on the map of the world in turn, and from level 2 names
// the countries of a set one after another.
class TravelCompModel : public ActivityModel {
public:
    static const std::vector<std::string> europeanCountryList;
    static const std::vector<std::string> nonEuropeanCountryList;
    static constexpr int setSize = 5;

    void init() override;
    // Five countries of one map, never of the map of the set before: the countries of a map that a set leaves out
    // are not kept for later.
    void createCountrySet();
    // Names one of the countries of the set on show that has not been named yet.
    void getNewItem();

    Signal<std::vector<std::string>, bool> newCountrySet;

    bool isEuropeMode = false;
    std::vector<std::string> itemList;
    std::vector<std::string> itemsLeft;
    // The countries of the set on show that are still to be named.
    std::vector<std::string> currentCountrySet;
};

// The wall map of the travel agency shows five countries in red, and the postcard rack a postcard for each. The child
// drags a postcard: the country's shape follows the finger, a red country under it lights up, and the shape dropped
// on its own country colours it with its flag. At level 1 any postcard goes, from level 2 the one named.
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

    // The countries of the set that are not placed yet.
    std::vector<std::string> currentSet;

private:
    [[nodiscard]] MovieClip& mapCountry(const std::string& key) const;
    [[nodiscard]] static const std::string& countryOf(const DisplayObject& zone);
    Ref<DisplayObject> standIn(DisplayObject& vignette) override;
    [[nodiscard]] Ref<DisplayObject> reach(DisplayObject& carried) const override;
    void showPressed(DisplayObject& vignette, bool shown) override;
    void pickedUp(DisplayObject& vignette) override;
    void letGo() override;
    void hoverChanged(DisplayObject& zone, bool hovered) override;
    void droppedRight(DisplayObject& vignette, DisplayObject& zone) override;
    void droppedWrong(DisplayObject& vignette, DisplayObject& zone) override;
    void react(const char* label, const char* sound);

    MovieClip& worldMap;
    MovieClip& itemContainer;
    MovieClip& presenter;
    EventMouth mouth;
    // The one shape that follows the finger.
    const Ref<MovieClip> movingCountry;
    std::string lastSpoken;
};

class TravelCompController : public GameController<TravelCompView, TravelCompModel> {
public:
    TravelCompController();

private:
    void startDisplayingItems() override;
};

}  // namespace kz
