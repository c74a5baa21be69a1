#include "app/activities/speaking/SpeakingGames.h"

#include "app/activities/city/exp/CityExpView.h"
#include "app/activities/everydayClothes/exp/EverydayClothesExpView.h"
#include "app/activities/speaking/ExpController.h"
#include "app/activities/toys/exp/ToysExpView.h"
#include "app/activities/vegetables/exp/VegetablesExpView.h"
#include "app/activities/winterClothes/exp/WinterClothesExpView.h"

namespace kz {
namespace {

template <class View, class Model = ExpModel>
Ref<ActivityController> build(const ExpDelays& delays) {
    const auto view = make<View>();
    return make<ExpController>(view, make<Model>(), delays);
}

struct SpeakingGame {
    std::string_view theme;
    Ref<ActivityController> (*build)(const ExpDelays&);
    ExpDelays delays;
};

// A speaking game is its view, its art and a row here.
const std::vector<SpeakingGame> speakingGames = {
    {"everydayClothes", buildEverydayClothesExp, {.good = 700ms, .skip = 1s}},
    {"vegetables", build<VegetablesExpView>, {.good = 2s, .skip = 1700ms}},
    {"city", build<CityExpView>, {.good = 2800ms, .skip = 1s}},
    {"winterClothes", build<WinterClothesExpView>, {.good = 1300ms, .skip = 800ms}},
    {"toys", build<ToysExpView>, {.good = 200ms, .skip = 200ms}},

};

}  // namespace

Ref<ActivityController> buildSpeakingGame(const std::string& theme) {
    const auto game = std::ranges::find(speakingGames, theme, &SpeakingGame::theme);
    if (game == speakingGames.end()) throw std::logic_error("Game controller undefined for " + theme);
    return game->build(game->delays);
}

}  // namespace kz
