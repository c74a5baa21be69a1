/*
 * Defines the text key of each theme once, and an array of them for code that has to go through
 * the themes. Themes are passed around as strings, so using these constants lets the compiler
 * catch a misspelt key. Each key is spelt exactly like its constant, capitals included.
 */
#pragma once

#include <array>

// The keys of the themes.
namespace kz::Theme {

// These are plain character pointers. Compare them with a std::string, as == between two pointers
// compares addresses and not letters.
inline constexpr const char* numbers020 = "numbers020";
inline constexpr const char* pets = "pets";
inline constexpr const char* everydayClothes = "everydayClothes";
inline constexpr const char* fruits = "fruits";
inline constexpr const char* colors = "colors";
inline constexpr const char* body = "body";
inline constexpr const char* city = "city";
inline constexpr const char* toys = "toys";
inline constexpr const char* winterClothes = "winterClothes";
inline constexpr const char* family = "family";
inline constexpr const char* numbers2050 = "numbers2050";
inline constexpr const char* vegetables = "vegetables";
inline constexpr const char* adjectives = "adjectives";
inline constexpr const char* weather = "weather";
inline constexpr const char* summerClothes = "summerClothes";
inline constexpr const char* seaAnimals = "seaAnimals";
inline constexpr const char* classroom = "classroom";
inline constexpr const char* transportations = "transportations";
inline constexpr const char* shapes = "shapes";
inline constexpr const char* sports = "sports";
inline constexpr const char* wildAnimals = "wildAnimals";
inline constexpr const char* face = "face";
inline constexpr const char* house = "house";
inline constexpr const char* landscapes = "landscapes";
inline constexpr const char* music = "music";
inline constexpr const char* bedroom = "bedroom";
inline constexpr const char* farmAnimals = "farmAnimals";
inline constexpr const char* jobs = "jobs";
inline constexpr const char* alphabet = "alphabet";
inline constexpr const char* meals = "meals";
inline constexpr const char* verbs = "verbs";
// Shares its name with the C library function. Write Theme::time, since a using-directive for this
// namespace can make a bare `time` ambiguous.
inline constexpr const char* time = "time";
inline constexpr const char* nature = "nature";
inline constexpr const char* space = "space";
inline constexpr const char* prepositions = "prepositions";
inline constexpr const char* breakfast = "breakfast";
inline constexpr const char* bathroom = "bathroom";
inline constexpr const char* travel = "travel";
inline constexpr const char* costumes = "costumes";
inline constexpr const char* insects = "insects";
inline constexpr const char* camping = "camping";
inline constexpr const char* kitchen = "kitchen";
inline constexpr const char* schoolSubjects = "schoolSubjects";
inline constexpr const char* forestAnimals = "forestAnimals";
inline constexpr const char* hobbies = "hobbies";
inline constexpr const char* hairdresser = "hairdresser";
inline constexpr const char* beach = "beach";
inline constexpr const char* supermarket = "supermarket";
inline constexpr const char* christmasCakes = "christmasCakes";
inline constexpr const char* arcticAnimals = "arcticAnimals";
inline constexpr const char* winterSports = "winterSports";
inline constexpr const char* livingRoom = "livingRoom";

// Holds the 52 keys in the order of their declarations above. Type and size are deduced from the
// list, so there is no count to adjust. A new theme needs both its constant and an entry here:
// without the entry it still compiles, but a loop over `all` passes it by. Loops also see the
// themes in this order, so put a new entry where it should appear.
inline constexpr std::array all{
    numbers020,     pets,          everydayClothes, fruits,      colors,       body,
    city,           toys,          winterClothes,   family,      numbers2050,  vegetables,
    adjectives,     weather,       summerClothes,   seaAnimals,  classroom,    transportations,
    shapes,         sports,        wildAnimals,     face,        house,        landscapes,
    music,          bedroom,       farmAnimals,     jobs,        alphabet,     meals,
    verbs,          time,          nature,          space,       prepositions, breakfast,
    bathroom,       travel,        costumes,        insects,     camping,      kitchen,
    schoolSubjects, forestAnimals, hobbies,         hairdresser, beach,        supermarket,
    christmasCakes, arcticAnimals, winterSports,    livingRoom};

}  // namespace kz::Theme
