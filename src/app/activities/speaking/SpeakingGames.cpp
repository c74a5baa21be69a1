/*
 * Turns a theme's name into a running speaking game. A constant table pairs each theme with a
 * builder function and the pauses for that game; the lookup finds the row and calls its builder
 * with the row's own delays. Most rows share one template that joins a view, a model and the
 * common controller, while a game that needs other wiring puts a function of its own in the same
 * column. The table holds only function pointers, so no view or model is made until a game is
 * asked for.
 */
#include "app/activities/speaking/SpeakingGames.h"

#include "app/activities/adjectives/exp/AdjectivesExpView.h"
#include "app/activities/arcticAnimals/exp/ArcticAnimalsExpView.h"
#include "app/activities/beach/exp/BeachExpView.h"
#include "app/activities/body/exp/BodyExpView.h"
#include "app/activities/city/exp/CityExpView.h"
#include "app/activities/colors/exp/ColorsExpView.h"
#include "app/activities/costumes/exp/CostumesExpView.h"
#include "app/activities/everydayClothes/exp/EverydayClothesExpView.h"
#include "app/activities/family/exp/FamilyExpView.h"
#include "app/activities/farmAnimals/exp/FarmAnimalsExpView.h"
#include "app/activities/forestAnimals/exp/ForestAnimalsExpView.h"
#include "app/activities/fruits/exp/FruitsExpView.h"
#include "app/activities/hobbies/exp/HobbiesExpView.h"
#include "app/activities/insects/exp/InsectsExpView.h"
#include "app/activities/meals/exp/MealsExpView.h"
#include "app/activities/nature/exp/NatureExpView.h"
#include "app/activities/numbers020/exp/Numbers020ExpView.h"
#include "app/activities/numbers2050/exp/Numbers2050ExpModel.h"
#include "app/activities/numbers2050/exp/Numbers2050ExpView.h"
#include "app/activities/pets/exp/PetsExpView.h"
#include "app/activities/seaAnimals/exp/SeaAnimalsExpView.h"
#include "app/activities/shapes/exp/ShapesExpView.h"
#include "app/activities/space/exp/SpaceExpView.h"
#include "app/activities/speaking/ExpController.h"
#include "app/activities/sports/exp/SportsExpView.h"
#include "app/activities/supermarket/exp/SupermarketExpView.h"
#include "app/activities/time/exp/TimeExpView.h"
#include "app/activities/toys/exp/ToysExpView.h"
#include "app/activities/transportations/exp/TransportationsExpView.h"
#include "app/activities/travel/exp/TravelExpView.h"
#include "app/activities/vegetables/exp/VegetablesExpView.h"
#include "app/activities/wildAnimals/exp/WildAnimalsExpView.h"
#include "app/activities/winterClothes/exp/WinterClothesExpView.h"

namespace kz {
namespace {

// Each instantiation has the exact signature that the table's `build` column stores. A row names a
// second type only where the game needs its own model, as "numbers2050" does; the others fall back
// to ExpModel.
template <class View, class Model = ExpModel>
Ref<ActivityController> build(const ExpDelays& delays) {
    // Made in a statement of its own, so the view is complete before the model: C++ leaves the
    // order of evaluating call arguments open.
    const auto view = make<View>();
    return make<ExpController>(view, make<Model>(), delays);
}

// An aggregate, so that a row can be written as a braced list in the order of these fields.
struct SpeakingGame {
    // A view of a string literal, which lasts as long as the program, so the row need not own the
    // text.
    std::string_view theme;
    // A plain function pointer: a lambda that captures something would not convert to it.
    Ref<ActivityController> (*build)(const ExpDelays&);
    // A row may leave out either pause, which then keeps the value ExpDelays gives it: "time" sets
    // only `good`, and "pets", with {}, sets neither.
    ExpDelays delays;
};

// A speaking game is its view, its art and a row here.
const std::vector<SpeakingGame> speakingGames = {
    {"everydayClothes", buildEverydayClothesExp, {.good = 700ms, .skip = 1s}},
    {"vegetables", build<VegetablesExpView>, {.good = 2s, .skip = 1700ms}},
    {"city", build<CityExpView>, {.good = 2800ms, .skip = 1s}},
    {"winterClothes", build<WinterClothesExpView>, {.good = 1300ms, .skip = 800ms}},
    {"toys", build<ToysExpView>, {.good = 200ms, .skip = 200ms}},
    {"numbers020", build<Numbers020ExpView>, {.good = 800ms, .skip = 1s}},
    {"fruits", build<FruitsExpView>, {.good = 1s, .skip = 1s}},
    {"colors", build<ColorsExpView>, {.good = 1s, .skip = 1s}},
    {"body", build<BodyExpView>, {.good = 700ms, .skip = 1s}},
    {"pets", build<PetsExpView>, {}},
    {"sports", build<SportsExpView>, {.good = 800ms, .skip = 700ms}},
    {"beach", build<BeachExpView>, {.good = 1200ms, .skip = 1500ms}},
    {"shapes", build<ShapesExpView>, {.good = 800ms, .skip = 700ms}},
    {"insects", build<InsectsExpView>, {.good = 1500ms, .skip = 1s}},
    // After a skip the clock explodes, and the view asks for the next one.
    {"time", build<TimeExpView>, {.good = 2s}},
    {"numbers2050", build<Numbers2050ExpView, Numbers2050ExpModel>, {.good = 500ms, .skip = 1400ms}},
    {"hobbies", build<HobbiesExpView>, {.good = 1200ms, .skip = 1500ms}},
    {"arcticAnimals", build<ArcticAnimalsExpView>, {.good = 1s, .skip = 1500ms}},
    {"forestAnimals", build<ForestAnimalsExpView>, {.good = 1s, .skip = 1500ms}},
    {"space", build<SpaceExpView>, {.good = 2500ms, .skip = 4500ms}},
    {"farmAnimals", build<FarmAnimalsExpView>, {.good = 500ms, .skip = 2s}},
    {"transportations", build<TransportationsExpView>, {.good = 800ms, .skip = 700ms}},
    {"nature", build<NatureExpView>, {.good = 1s, .skip = 1500ms}},
    {"seaAnimals", build<SeaAnimalsExpView>, {.good = 1s, .skip = 2s}},
    {"adjectives", build<AdjectivesExpView>, {.good = 1s, .skip = 1s}},
    {"wildAnimals", build<WildAnimalsExpView>, {.good = 1s, .skip = 2s}},
    {"costumes", build<CostumesExpView>, {.good = 2500ms, .skip = 2s}},
    {"supermarket", build<SupermarketExpView>, {.good = 1s, .skip = 1500ms}},
    {"travel", build<TravelExpView>, {.good = 1500ms, .skip = 1800ms}},
    {"family", buildFamilyExp, {.good = 1300ms, .skip = 1500ms}},
    {"meals", build<MealsExpView>, {.good = 1s, .skip = 1500ms}},
};

}  // namespace

// Themes are compared exactly, case included, from the top of the table: were a theme listed
// twice, only its first row would be used.
Ref<ActivityController> buildSpeakingGame(const std::string& theme) {
    const auto game = std::ranges::find(speakingGames, theme, &SpeakingGame::theme);
    // Must come before the row is used, since end() points at no game.
    if (game == speakingGames.end()) throw std::logic_error("Game controller undefined for " + theme);
    // Nothing is kept between calls: the builder runs anew each time. The delays go by reference
    // to the table's own row, which is never changed.
    return game->build(game->delays);
}

}  // namespace kz
