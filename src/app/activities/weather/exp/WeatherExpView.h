#pragma once

#include "app/activities/speaking/ExpView.h"

namespace kz {

// Tom presents the weather: the television shows one, a ring marks a place of the map, Tom points his stick at it, and
// the child says the weather.
// Said, its picture settles on the place; left unsaid, it goes off the television.
class WeatherExpView : public ExpView {
public:
    WeatherExpView();

private:
    [[nodiscard]] const DisplayObject& presented() const override { return television; }
    void present(const std::string& key) override;
    void celebrate() override;
    void skip() override;
    // At level 3 Tom asks about the marked city.
    [[nodiscard]] std::string question() const override;

    // Every place back to its plain dot, without weather, for a new round over the map.
    void clearMap();

    MovieClip& television;
    MovieClip& map;
    // The television picture's own height, which a skip folds away.
    const double televisionScale;
    std::vector<std::string> citiesLeft;
    MovieClip* city = nullptr;
};

}  // namespace kz
