#include "app/activities/weather/exp/WeatherExpModel.h"

namespace kz {

// A rainbow drawn at level 3 is used up for this round of the weathers, and the next one is drawn instead.
std::string WeatherExpModel::drawItem() {
    std::string key = ExpModel::drawItem();
    while (level == 3 && key == "rainbow") key = ExpModel::drawItem();
    return key;
}

}  // namespace kz
