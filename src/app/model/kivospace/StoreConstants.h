#pragma once

#include <map>
#include <string>
#include <vector>

// The chili shop's catalogue. An item's name is also the frame label of its picture.
namespace kz::StoreConstants {

inline constexpr const char* FOOD_WATER = "water";
inline constexpr const char* FOOD_BROCCOLI = "broccoli";
inline constexpr const char* FOOD_WATERMELON = "watermelon";
inline constexpr const char* FOOD_YOGURT = "yogurt";
inline constexpr const char* FOOD_SOUP = "soup";
inline constexpr const char* FOOD_EGGS = "eggs";
inline constexpr const char* FOOD_MILK = "milk";
inline constexpr const char* FOOD_TOMATO = "tomato";
inline constexpr const char* FOOD_APPLE = "apple";
inline constexpr const char* FOOD_CAKE = "cake";
inline constexpr const char* FOOD_BURGER = "hamburger";
inline constexpr const char* FOOD_BREAD = "bread";
inline constexpr const char* FOOD_KIVO_JUICE = "kivoJuice";
inline constexpr const char* FOOD_CHILI = "chili";
inline constexpr const char* FOOD_BANANA = "banana";
inline constexpr const char* FOOD_ICE_CREAM = "iceCream";
inline constexpr const char* FOOD_PIZZA = "pizza";
inline constexpr const char* FOOD_CHEESE = "cheese";
inline constexpr const char* POTION_HIGH_PITCH = "potionHighPitch";
inline constexpr const char* POTION_LOW_PITCH = "potionLowPitch";
inline constexpr const char* POTION_ROBOT_FILTER = "potionRobotFilter";
inline constexpr const char* POTION_SPACE_FILTER = "potionSpaceFilter";

// The shop's two tabs, in the order shown.
extern const std::vector<std::string> FOOD_AVAILABLE;
extern const std::vector<std::string> POTION_AVAILABLE;

// In chilis. It is also the experience that an item gives, and how far a food or drink raises the hunger gauge.
extern const std::map<std::string, int> PRICE_BY_ITEM;
inline constexpr int HIGHEST_PRICE = 35;

enum class ItemType { food, drink, potion };
ItemType getType(const std::string& edibleName);

}  // namespace kz::StoreConstants
