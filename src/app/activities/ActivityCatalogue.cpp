#include <algorithm>

#include "app/activities/ActivityController.h"
#include "app/activities/adjectives/comp/AdjectivesCompController.h"
#include "app/activities/arcticAnimals/comp/ArcticAnimalsCompController.h"
#include "app/activities/beach/comp/BeachCompController.h"
#include "app/activities/body/comp/BodyCompController.h"
#include "app/activities/city/comp/CityCompController.h"
#include "app/activities/colors/comp/ColorsCompController.h"
#include "app/activities/costumes/comp/CostumesCompController.h"
#include "app/activities/everydayClothes/comp/EverydayClothesCompController.h"
#include "app/activities/family/comp/FamilyCompController.h"
#include "app/activities/farmAnimals/comp/FarmAnimalsCompController.h"
#include "app/activities/forestAnimals/comp/ForestAnimalsCompController.h"
#include "app/activities/fruits/comp/FruitsCompController.h"
#include "app/activities/hobbies/comp/HobbiesCompController.h"
#include "app/activities/insects/comp/InsectsCompController.h"
#include "app/activities/meals/comp/MealsCompController.h"
#include "app/activities/nature/comp/NatureCompController.h"
#include "app/activities/numbers020/comp/Numbers020CompController.h"
#include "app/activities/numbers2050/comp/Numbers2050CompController.h"
#include "app/activities/pets/comp/PetsCompController.h"
#include "app/activities/seaAnimals/comp/SeaAnimalsCompController.h"
#include "app/activities/shapes/comp/ShapesCompController.h"
#include "app/activities/space/comp/SpaceCompController.h"
#include "app/activities/speaking/SpeakingGames.h"
#include "app/activities/sports/comp/SportsCompController.h"
#include "app/activities/supermarket/comp/SupermarketCompController.h"
#include "app/activities/time/comp/TimeCompController.h"
#include "app/activities/toys/comp/ToysCompController.h"
#include "app/activities/transportations/comp/TransportationsCompController.h"
#include "app/activities/travel/comp/TravelCompController.h"
#include "app/activities/vegetables/comp/VegetablesCompController.h"
#include "app/activities/wildAnimals/comp/WildAnimalsCompController.h"
#include "app/activities/winterClothes/comp/WinterClothesCompController.h"

namespace kz {
namespace {

template <class Controller>
Ref<ActivityController> build() {
    return make<Controller>();
}

struct Game {
    std::string_view theme;
    Ref<ActivityController> (*build)();
};

constexpr Game listeningGames[] = {
    {"numbers020", build<Numbers020CompController>},
    {"fruits", build<FruitsCompController>},
    {"pets", build<PetsCompController>},
    {"vegetables", build<VegetablesCompController>},
    {"winterClothes", build<WinterClothesCompController>},
    {"city", build<CityCompController>},
    {"body", build<BodyCompController>},
    {"everydayClothes", build<EverydayClothesCompController>},
    {"toys", build<ToysCompController>},
    {"wildAnimals", build<WildAnimalsCompController>},
    {"colors", build<ColorsCompController>},
    {"sports", build<SportsCompController>},
    {"beach", build<BeachCompController>},
    {"shapes", build<ShapesCompController>},
    {"insects", build<InsectsCompController>},
    {"time", build<TimeCompController>},
    {"numbers2050", build<Numbers2050CompController>},
    {"hobbies", build<HobbiesCompController>},
    {"arcticAnimals", build<ArcticAnimalsCompController>},
    {"forestAnimals", build<ForestAnimalsCompController>},
    {"space", build<SpaceCompController>},
    {"farmAnimals", build<FarmAnimalsCompController>},
    {"transportations", build<TransportationsCompController>},
    {"nature", build<NatureCompController>},
    {"seaAnimals", build<SeaAnimalsCompController>},
    {"costumes", build<CostumesCompController>},
    {"supermarket", build<SupermarketCompController>},
    {"adjectives", build<AdjectivesCompController>},
    {"travel", build<TravelCompController>},
    {"family", build<FamilyCompController>},
    {"meals", build<MealsCompController>},
};

}  // namespace

Ref<ActivityController> ActivityController::getActivityController(const std::string& theme, const std::string& type) {
    const auto* game = std::ranges::find(listeningGames, theme, &Game::theme);
    if (game == std::end(listeningGames)) throw std::logic_error("Game controller undefined for " + theme);
    return type == "comp" ? game->build() : buildSpeakingGame(theme);
}

}  // namespace kz
