#pragma once

#include "app/activities/speaking/ExpModel.h"

namespace kz {

// The weathers one after another; at level 3, where each is said in a sentence, never the rainbow.
class WeatherExpModel : public ExpModel {
protected:
    std::string drawItem() override;
};

}  // namespace kz
