/*
 * Lists what the pet's shop offers, with prices and kinds. MyKivoSpaceModel::buyItem reads the
 * price, which is also the gain in hunger level and XP, and uses getType to tell potions from food
 * and drink.
 */
#include "app/model/kivospace/StoreConstants.h"

#include "runtime/core/Text.h"

namespace kz::StoreConstants {

// Follows the prices upward, six items each at 10, 20 and 35. Each item needs an entry in
// PRICE_BY_ITEM, or buying it throws.
const std::vector<std::string> FOOD_AVAILABLE{
    FOOD_WATER,      FOOD_BROCCOLI, FOOD_WATERMELON, FOOD_YOGURT,    FOOD_SOUP,   FOOD_EGGS,
    FOOD_MILK,       FOOD_TOMATO,   FOOD_APPLE,      FOOD_CAKE,      FOOD_BURGER, FOOD_BREAD,
    FOOD_KIVO_JUICE, FOOD_CHILI,    FOOD_BANANA,     FOOD_ICE_CREAM, FOOD_PIZZA,  FOOD_CHEESE,
};

const std::vector<std::string> POTION_AVAILABLE{POTION_HIGH_PITCH, POTION_LOW_PITCH, POTION_ROBOT_FILTER};

// clang-format off
const std::map<std::string, int> PRICE_BY_ITEM{
    {FOOD_WATER, 10}, {FOOD_BROCCOLI, 10}, {FOOD_WATERMELON, 10}, {FOOD_YOGURT, 10}, {FOOD_SOUP, 10}, {FOOD_EGGS, 10},
    {FOOD_MILK, 20}, {FOOD_TOMATO, 20}, {FOOD_APPLE, 20}, {FOOD_CAKE, 20}, {FOOD_BURGER, 20}, {FOOD_BREAD, 20},
    {FOOD_KIVO_JUICE, 35}, {FOOD_CHILI, 35}, {FOOD_BANANA, 35}, {FOOD_ICE_CREAM, 35}, {FOOD_PIZZA, 35}, {FOOD_CHEESE, 35},
    {POTION_HIGH_PITCH, 10}, {POTION_LOW_PITCH, 10}, {POTION_ROBOT_FILTER, 10}, {POTION_SPACE_FILTER, 10},
};
// clang-format on

ItemType getType(const std::string& edibleName) {
    // A potion is known by its id alone, so a new one must contain "potion" and no food may.
    if (Text::contains(edibleName, "potion")) return ItemType::potion;
    // Drinks are named one by one; a new drink that is missing here counts as food, as does an
    // unknown name.
    const bool isDrink = edibleName == FOOD_WATER || edibleName == FOOD_MILK || edibleName == FOOD_KIVO_JUICE;
    return isDrink ? ItemType::drink : ItemType::food;
}

}  // namespace kz::StoreConstants
