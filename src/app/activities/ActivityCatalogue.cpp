/*
 * Links each theme's name to the code that builds its listening game and its speaking game. The
 * table holds function pointers rather than controllers, so listing the themes creates no game,
 * and a request builds just the one asked for. A request finds its row by theme, picks one of the
 * two builders by type and, for a speaking game, hands over the row's delays. The templates serve
 * games that need nothing beyond default construction, while the remaining rows name a builder of
 * their own. The table is constant and is the only data shared between calls.
 */
#include "app/activities/ActivityCatalogue.h"

#include <algorithm>

#include "app/activities/adjectives/comp/AdjectivesCompController.h"
#include "app/activities/adjectives/exp/AdjectivesExpView.h"
#include "app/activities/alphabet/comp/AlphabetCompController.h"
#include "app/activities/alphabet/exp/AlphabetExpView.h"
#include "app/activities/arcticAnimals/comp/ArcticAnimalsCompController.h"
#include "app/activities/arcticAnimals/exp/ArcticAnimalsExpView.h"
#include "app/activities/bathroom/comp/BathroomCompController.h"
#include "app/activities/bathroom/exp/BathroomExpView.h"
#include "app/activities/beach/comp/BeachCompController.h"
#include "app/activities/beach/exp/BeachExpView.h"
#include "app/activities/bedroom/comp/BedroomCompController.h"
#include "app/activities/bedroom/exp/BedroomExpModel.h"
#include "app/activities/bedroom/exp/BedroomExpView.h"
#include "app/activities/body/comp/BodyCompController.h"
#include "app/activities/body/exp/BodyExpView.h"
#include "app/activities/breakfast/comp/BreakfastCompController.h"
#include "app/activities/breakfast/exp/BreakfastExpView.h"
#include "app/activities/camping/comp/CampingCompController.h"
#include "app/activities/camping/exp/CampingExpView.h"
#include "app/activities/christmasCakes/comp/ChristmasCakesCompController.h"
#include "app/activities/christmasCakes/exp/ChristmasCakesExpView.h"
#include "app/activities/city/comp/CityCompController.h"
#include "app/activities/city/exp/CityExpView.h"
#include "app/activities/classroom/comp/ClassroomCompController.h"
#include "app/activities/classroom/exp/ClassroomExpView.h"
#include "app/activities/colors/comp/ColorsCompController.h"
#include "app/activities/colors/exp/ColorsExpView.h"
#include "app/activities/costumes/comp/CostumesCompController.h"
#include "app/activities/costumes/exp/CostumesExpView.h"
#include "app/activities/everydayClothes/comp/EverydayClothesCompController.h"
#include "app/activities/everydayClothes/exp/EverydayClothesExpView.h"
#include "app/activities/face/comp/FaceCompController.h"
#include "app/activities/face/exp/FaceExpView.h"
#include "app/activities/family/comp/FamilyCompController.h"
#include "app/activities/family/exp/FamilyExpView.h"
#include "app/activities/farmAnimals/comp/FarmAnimalsCompController.h"
#include "app/activities/farmAnimals/exp/FarmAnimalsExpView.h"
#include "app/activities/forestAnimals/comp/ForestAnimalsCompController.h"
#include "app/activities/forestAnimals/exp/ForestAnimalsExpView.h"
#include "app/activities/fruits/comp/FruitsCompController.h"
#include "app/activities/fruits/exp/FruitsExpView.h"
#include "app/activities/hairdresser/comp/HairdresserCompController.h"
#include "app/activities/hairdresser/exp/HairdresserExpView.h"
#include "app/activities/hobbies/comp/HobbiesCompController.h"
#include "app/activities/hobbies/exp/HobbiesExpView.h"
#include "app/activities/house/comp/HouseCompController.h"
#include "app/activities/house/exp/HouseExpView.h"
#include "app/activities/insects/comp/InsectsCompController.h"
#include "app/activities/insects/exp/InsectsExpView.h"
#include "app/activities/jobs/comp/JobsCompController.h"
#include "app/activities/jobs/exp/JobsExpView.h"
#include "app/activities/kitchen/comp/KitchenCompController.h"
#include "app/activities/kitchen/exp/KitchenExpView.h"
#include "app/activities/landscapes/comp/LandscapesCompController.h"
#include "app/activities/landscapes/exp/LandscapesExpView.h"
#include "app/activities/meals/comp/MealsCompController.h"
#include "app/activities/meals/exp/MealsExpView.h"
#include "app/activities/music/comp/MusicCompController.h"
#include "app/activities/music/exp/MusicExpView.h"
#include "app/activities/nature/comp/NatureCompController.h"
#include "app/activities/nature/exp/NatureExpView.h"
#include "app/activities/numbers020/comp/Numbers020CompController.h"
#include "app/activities/numbers020/exp/Numbers020ExpView.h"
#include "app/activities/numbers2050/comp/Numbers2050CompController.h"
#include "app/activities/numbers2050/exp/Numbers2050ExpModel.h"
#include "app/activities/numbers2050/exp/Numbers2050ExpView.h"
#include "app/activities/pets/comp/PetsCompController.h"
#include "app/activities/pets/exp/PetsExpView.h"
#include "app/activities/prepositions/comp/PrepositionsCompController.h"
#include "app/activities/prepositions/exp/PrepositionsExpView.h"
#include "app/activities/schoolSubjects/comp/SchoolSubjectsCompController.h"
#include "app/activities/schoolSubjects/exp/SchoolSubjectsExpView.h"
#include "app/activities/seaAnimals/comp/SeaAnimalsCompController.h"
#include "app/activities/seaAnimals/exp/SeaAnimalsExpView.h"
#include "app/activities/shapes/comp/ShapesCompController.h"
#include "app/activities/shapes/exp/ShapesExpView.h"
#include "app/activities/space/comp/SpaceCompController.h"
#include "app/activities/space/exp/SpaceExpView.h"
#include "app/activities/speaking/ExpController.h"
#include "app/activities/sports/comp/SportsCompController.h"
#include "app/activities/sports/exp/SportsExpView.h"
#include "app/activities/summerClothes/comp/SummerClothesCompController.h"
#include "app/activities/summerClothes/exp/SummerClothesExpView.h"
#include "app/activities/supermarket/comp/SupermarketCompController.h"
#include "app/activities/supermarket/exp/SupermarketExpView.h"
#include "app/activities/time/comp/TimeCompController.h"
#include "app/activities/time/exp/TimeExpView.h"
#include "app/activities/toys/comp/ToysCompController.h"
#include "app/activities/toys/exp/ToysExpView.h"
#include "app/activities/transportations/comp/TransportationsCompController.h"
#include "app/activities/transportations/exp/TransportationsExpView.h"
#include "app/activities/travel/comp/TravelCompController.h"
#include "app/activities/travel/exp/TravelExpView.h"
#include "app/activities/vegetables/comp/VegetablesCompController.h"
#include "app/activities/vegetables/exp/VegetablesExpView.h"
#include "app/activities/verbs/comp/VerbsCompController.h"
#include "app/activities/verbs/exp/VerbsExpView.h"
#include "app/activities/weather/comp/WeatherCompController.h"
#include "app/activities/weather/exp/WeatherExpModel.h"
#include "app/activities/weather/exp/WeatherExpView.h"
#include "app/activities/wildAnimals/comp/WildAnimalsCompController.h"
#include "app/activities/wildAnimals/exp/WildAnimalsExpView.h"
#include "app/activities/winterClothes/comp/WinterClothesCompController.h"
#include "app/activities/winterClothes/exp/WinterClothesExpView.h"
#include "app/activities/winterSports/comp/WinterSportsCompController.h"
#include "app/activities/winterSports/exp/WinterSportsExpView.h"

namespace kz {
namespace {

// Gives every listening controller the same plain function signature, so that its address fits the
// table. Naming listening<FruitsCompController> in a row only instantiates the function; the
// controller is made when the pointer is called. A controller used this way must be constructible
// without arguments and derive from ActivityController. One that needs more preparation takes a
// function of its own with the same signature, as the hairdresser row does.
template <class Controller>
Ref<ActivityController> listening() {
    // A new controller is made on each call, so playing a theme again does not meet the state of
    // the earlier game.
    return make<Controller>();
}

// Assembles a speaking game from a view, a model and its delays. Most rows name just the view and
// share ExpModel; numbers2050, weather and bedroom pass a model of their own as the second
// argument. All these games run under the same ExpController, so what sets one theme apart has to
// sit in its view, its model or its delays. The everydayClothes, family, face and camping rows use
// their own builders instead, which must accept the same delays parameter.
template <class View, class Model = ExpModel>
Ref<ActivityController> speaking(const ExpDelays& delays) {
    // C++ does not fix which of the two arguments is built first, so neither the view's
    // constructor nor the model's may count on the other already existing. Work that needs both
    // belongs in the controller, which receives them complete.
    return make<ExpController>(make<View>(), make<Model>(), delays);
}

// A theme's two games. The speaking game's delays are the time from a good answer, and from a skip, to the next item.
struct Games {
    // The key that requests are matched against, letter for letter and with case: "Fruits" would
    // not find "fruits". The view points at a string literal, which lasts as long as the program,
    // so the row needs no copy of the text. A name built at run time would not outlive its string
    // here.
    std::string_view theme;
    // Takes no delays, unlike the speaking builder, so the timing in a row has no effect on its
    // listening game. The pointer is called without a null check, so a row has to fill in both
    // builders.
    Ref<ActivityController> (*listening)();
    // Receives the delays when the game is made rather than having them built in, which is why one
    // template can serve themes with quite different pacing. A builder written by hand gets the
    // same row's values and has to pass them on itself for the numbers in the table to count.
    Ref<ActivityController> (*speaking)(const ExpDelays&);
    // In the city row, for example, the next item comes 2800 ms after a good answer but 1 s after
    // a skip. A value that a row leaves out, as pets does with both and time, breakfast and travel
    // do with the skip, takes the default that ExpDelays gives it. Designated initialisers must
    // follow the order of declaration, so good is written before skip.
    ExpDelays delays;
};

// Every theme whose games exist, in the order of the English menu: a theme is a row here, and nothing else outside its
// own folder and its content. The `finished` list of the editions must name the same themes.
const Games games[] = {
    {"numbers020", listening<Numbers020CompController>, speaking<Numbers020ExpView>, {.good = 800ms, .skip = 1s}},
    {"everydayClothes", listening<EverydayClothesCompController>, buildEverydayClothesExp, {.good = 700ms, .skip = 1s}},
    {"fruits", listening<FruitsCompController>, speaking<FruitsExpView>, {.good = 1s, .skip = 1s}},
    {"colors", listening<ColorsCompController>, speaking<ColorsExpView>, {.good = 1s, .skip = 1s}},
    {"body", listening<BodyCompController>, speaking<BodyExpView>, {.good = 700ms, .skip = 1s}},
    {"vegetables", listening<VegetablesCompController>, speaking<VegetablesExpView>, {.good = 2s, .skip = 1700ms}},
    {"house", listening<HouseCompController>, speaking<HouseExpView>, {.good = 1s, .skip = 1s}},
    {"landscapes", listening<LandscapesCompController>, speaking<LandscapesExpView>, {.good = 1700ms, .skip = 2500ms}},
    {"schoolSubjects",
     listening<SchoolSubjectsCompController>,
     speaking<SchoolSubjectsExpView>,
     {.good = 1500ms, .skip = 1800ms}},
    {"city", listening<CityCompController>, speaking<CityExpView>, {.good = 2800ms, .skip = 1s}},
    {"pets", listening<PetsCompController>, speaking<PetsExpView>, {}},
    {"winterClothes",
     listening<WinterClothesCompController>,
     speaking<WinterClothesExpView>,
     {.good = 1300ms, .skip = 800ms}},
    {"toys", listening<ToysCompController>, speaking<ToysExpView>, {.good = 200ms, .skip = 200ms}},
    {"numbers2050",
     listening<Numbers2050CompController>,
     speaking<Numbers2050ExpView, Numbers2050ExpModel>,
     {.good = 500ms, .skip = 1400ms}},
    {"family", listening<FamilyCompController>, buildFamilyExp, {.good = 1300ms, .skip = 1500ms}},
    {"adjectives", listening<AdjectivesCompController>, speaking<AdjectivesExpView>, {.good = 1s, .skip = 1s}},
    {"weather",
     listening<WeatherCompController>,
     speaking<WeatherExpView, WeatherExpModel>,
     {.good = 1s, .skip = 1500ms}},
    {"summerClothes",
     listening<SummerClothesCompController>,
     speaking<SummerClothesExpView>,
     {.good = 200ms, .skip = 1500ms}},
    {"seaAnimals", listening<SeaAnimalsCompController>, speaking<SeaAnimalsExpView>, {.good = 1s, .skip = 2s}},
    {"classroom", listening<ClassroomCompController>, speaking<ClassroomExpView>, {.good = 500ms, .skip = 500ms}},
    {"transportations",
     listening<TransportationsCompController>,
     speaking<TransportationsExpView>,
     {.good = 800ms, .skip = 700ms}},
    {"shapes", listening<ShapesCompController>, speaking<ShapesExpView>, {.good = 800ms, .skip = 700ms}},
    {"sports", listening<SportsCompController>, speaking<SportsExpView>, {.good = 800ms, .skip = 700ms}},
    {"face", listening<FaceCompController>, buildFaceExp, {.good = 800ms, .skip = 700ms}},
    {"wildAnimals", listening<WildAnimalsCompController>, speaking<WildAnimalsExpView>, {.good = 1s, .skip = 2s}},
    {"music", listening<MusicCompController>, speaking<MusicExpView>, {.good = 2500ms, .skip = 2s}},
    {"bedroom", listening<BedroomCompController>, speaking<BedroomExpView, BedroomExpModel>, {.good = 1s, .skip = 1s}},
    {"farmAnimals", listening<FarmAnimalsCompController>, speaking<FarmAnimalsExpView>, {.good = 500ms, .skip = 2s}},
    {"jobs", listening<JobsCompController>, speaking<JobsExpView>, {.good = 2s, .skip = 1800ms}},
    {"alphabet", listening<AlphabetCompController>, speaking<AlphabetExpView>, {.good = 500ms, .skip = 2500ms}},
    {"meals", listening<MealsCompController>, speaking<MealsExpView>, {.good = 1500ms, .skip = 1500ms}},
    {"verbs", listening<VerbsCompController>, speaking<VerbsExpView>, {.good = 1500ms, .skip = 1500ms}},
    // After a skip the clock explodes, and the view asks for the next one.
    {"time", listening<TimeCompController>, speaking<TimeExpView>, {.good = 2s}},
    {"space", listening<SpaceCompController>, speaking<SpaceExpView>, {.good = 2500ms, .skip = 4500ms}},
    {"nature", listening<NatureCompController>, speaking<NatureExpView>, {.good = 1s, .skip = 1500ms}},
    {"prepositions",
     listening<PrepositionsCompController>,
     speaking<PrepositionsExpView>,
     {.good = 2s, .skip = 1500ms}},
    {"bathroom", listening<BathroomCompController>, speaking<BathroomExpView>, {.good = 1s, .skip = 1800ms}},
    // After a skip Amy asks for the next food herself.
    {"breakfast", listening<BreakfastCompController>, speaking<BreakfastExpView>, {.good = 1500ms}},
    // After a skip the globe turns away, and the end of its turn asks for the next country.
    {"travel", listening<TravelCompController>, speaking<TravelExpView>, {.good = 1500ms}},
    {"costumes", listening<CostumesCompController>, speaking<CostumesExpView>, {.good = 2500ms, .skip = 2s}},
    {"insects", listening<InsectsCompController>, speaking<InsectsExpView>, {.good = 1500ms, .skip = 1s}},
    {"camping", listening<CampingCompController>, buildCampingExp, {.good = 1500ms, .skip = 2s}},
    {"kitchen", listening<KitchenCompController>, speaking<KitchenExpView>, {.good = 1500ms, .skip = 1s}},
    {"forestAnimals",
     listening<ForestAnimalsCompController>,
     speaking<ForestAnimalsExpView>,
     {.good = 1s, .skip = 1500ms}},
    {"hobbies", listening<HobbiesCompController>, speaking<HobbiesExpView>, {.good = 1200ms, .skip = 1500ms}},
    {"hairdresser", buildHairdresserComp, speaking<HairdresserExpView>, {.good = 1200ms, .skip = 1500ms}},
    {"beach", listening<BeachCompController>, speaking<BeachExpView>, {.good = 1200ms, .skip = 1500ms}},
    {"christmasCakes",
     listening<ChristmasCakesCompController>,
     speaking<ChristmasCakesExpView>,
     {.good = 1200ms, .skip = 1500ms}},
    {"arcticAnimals",
     listening<ArcticAnimalsCompController>,
     speaking<ArcticAnimalsExpView>,
     {.good = 1s, .skip = 1500ms}},
    // Named, the next thing comes as the last fades; skipped, Oliver falls over it first.
    {"winterSports", listening<WinterSportsCompController>, speaking<WinterSportsExpView>, {.good = 200ms, .skip = 3s}},
    {"supermarket", listening<SupermarketCompController>, speaking<SupermarketExpView>, {.good = 1s, .skip = 1500ms}},
};

// Finds the row for a theme or throws, so callers can use the result without a check. The
// reference points into the table itself and stays valid after the call. The search runs from the
// top, which is cheap enough for a lookup made once for each game started.
const Games& gamesOf(std::string_view theme) {
    // The projection compares the theme field of each row instead of the whole row. The first
    // match wins, so a second row with the same theme would never be reached, though
    // themesWithGames would list the name twice.
    const auto* found = std::ranges::find(games, theme, &Games::theme);
    // The end pointer lies one past the last row and must not be dereferenced, so this test has to
    // come before the return. An unknown theme is treated as a programming error, and the message
    // carries the name that was asked for. The name is copied into a string because a string_view
    // cannot be joined to a literal with a plus here.
    if (found == std::end(games)) throw std::logic_error("Game controller undefined for " + std::string(theme));
    return *found;
}

}  // namespace

// Returns the names in the order of the table, so moving a row also changes the order that callers
// receive. The list is built anew on each call and belongs to the caller, who may sort or trim it
// without touching the table.
std::vector<std::string> themesWithGames() {
    std::vector<std::string> themes;
    // The conversion from string_view to string is explicit, so emplace_back builds the string in
    // place where push_back would not compile.
    for (const Games& row : games) themes.emplace_back(row.theme);
    return themes;
}

// Builds the game for a theme and a type, with a new controller on every call. For "weather" and a
// type other than "comp", the row supplies WeatherExpView, WeatherExpModel and delays of 1 s and
// 1500 ms, and ExpController is made from them.
Ref<ActivityController> ActivityController::getActivityController(const std::string& theme, const std::string& type) {
    // The theme is looked up before the type is considered, so an unknown theme throws for either
    // game and nothing has been built by then.
    const Games& row = gamesOf(theme);
    // Only the exact text "comp" selects the listening game. Any other type, an empty one
    // included, leads to the speaking game without an error, so a new kind of game would need its
    // own test before this choice.
    return type == "comp" ? row.listening() : row.speaking(row.delays);
}

}  // namespace kz
