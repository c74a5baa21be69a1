#pragma once

#include "app/activities/mechanics/MemoryGame.h"

namespace kz {

inline constexpr MemoryRules weatherMemory{
    .icons = "weatherIcon",
};

// Pairs of weathers, turned over on a garden table under the sky.
class WeatherCompView : public MemoryView {
public:
    WeatherCompView() : MemoryView(weatherMemory) {}
};

class WeatherCompController : public MemoryController {
public:
    WeatherCompController() : MemoryController(make<WeatherCompView>()) {}
};

using WeatherCompModel = MemoryModel;

}  // namespace kz
