/*
 * Gathers the numbers and words that steer the pet. MyKivoData applies the gauge, sleep and
 * evolution values, and MyKivoSpaceModel the reward for a spoken word. The stage tables depend on
 * each other by position: the XP limits give an index, which then picks the stage's name. The
 * words are plain C strings, so compare them through std::string, as == between two pointers
 * compares addresses.
 */
#pragma once

#include <array>
#include <string>

#include "runtime/core/Numbers.h"

// The pet's tuning values and vocabulary. Moods, stages, names and animations are also frame labels of its art.
namespace kz::MyKivoConstants {

// While the child is away both gauges shrink by the factor e^(SLOPE × days).
inline constexpr double SLOPE = -0.35;
// The lower gauge decides, and exactly 33 is still normal. A gauge at 80 falls below this after
// about two and a half days away, as 80 × e^(-0.35 × 2.53) is 33.
inline constexpr int SADNESS_THRESHOLD = 33;
// Taken from both gauges after each game: from 80, the 24th game leaves 32 and makes the pet sad.
inline constexpr int ACTIVITY_GAUGE_LOSS = 2;
// Five accepted words fill an empty social gauge; what goes beyond 100 is cut off.
inline constexpr int SOCIAL_POINT_BY_WORD = 20;
inline constexpr int REPEAT_GAUGE_GAIN = 1;
// Counted from the last visit, and it must be exceeded: after exactly three hours the pet is still
// awake.
inline constexpr std::chrono::seconds SLEEP_DELAY = 3h;
// MyKivoData records when a potion started but does not compare that with this duration; the
// effect lasts until endPotion is called.
inline constexpr std::chrono::seconds POTION_DURATION = 30s;
inline constexpr double YUMMY_ANIMATION_PROBABILITY = 0.3;
inline constexpr double THANK_YOU_ANIMATION_PROBABILITY = 0.3;

// The silence that ends a recording, and the microphone levels that start one.
inline constexpr Seconds SECONDS_OF_SILENCE = 1.2s;
inline constexpr int MIC_LEVEL_THRESHOLD = 5;
inline constexpr int MIC_LEVEL_LOW_THRESHOLD = 2;

inline constexpr const char* MOOD_SAD = "sad";
inline constexpr const char* MOOD_NORMAL = "normal";
// Returned by getLastPotion in place of a name while no potion works, so no potion may be called
// this.
inline constexpr const char* NO_POTION = "noPotion";

// Covers every XP below the first limit, from the -1 of the unhatched egg up to 159.
inline constexpr const char* STAGE_BABY_EGG = "babyEgg";
inline constexpr const char* STAGE_BABY = "baby";
inline constexpr const char* STAGE_TEEN = "teen";
inline constexpr const char* STAGE_ADULT = "adult";
// Needs one entry more than XP_NEEDED_BY_EVOLUTION_STAGE, since getStageIndex returns 0 to 3 for
// its three limits and getStage uses that without a check.
inline constexpr std::array STAGES{STAGE_BABY_EGG, STAGE_BABY, STAGE_TEEN, STAGE_ADULT};
// In the order of STAGES, and of the steps between them.
inline constexpr std::array SCALES_BY_STAGE{0.63, 0.75, 0.85, 1.0};
// Totals, not steps: a pet with 160 XP is a baby, with 1000 a teen and with 2000 an adult. Keep
// them ascending, because debugEvolve takes the number of limits reached as the index of the next
// one.
inline constexpr std::array XP_NEEDED_BY_EVOLUTION_STAGE{160, 1000, 2000};

// getKivoNameByCode ties each name to an avatar code, so a new pet needs an entry there too.
inline constexpr const char* KIVO_BRAMO = "bramo";
inline constexpr const char* KIVO_FESKO = "fesko";
inline constexpr const char* KIVO_GORBU = "gorbu";
inline constexpr const char* KIVO_HALPO = "halpo";
inline constexpr const char* KIVO_JURNO = "jurno";
inline constexpr const char* KIVO_KELTO = "kelto";
inline constexpr const char* KIVO_MORVU = "morvu";
inline constexpr const char* KIVO_NABBO = "nabbo";
inline constexpr const char* KIVO_PESTU = "pestu";
inline constexpr const char* KIVO_RUFFO = "ruffo";
// The pet of the avatar "001" to "010"; empty for any other code.
std::string getKivoNameByCode(const std::string& code);

inline constexpr const char* ANIMATION_EAT = "eat";
inline constexpr const char* ANIMATION_DRINK = "drink";
inline constexpr const char* ANIMATION_ENOUGH_FOOD = "enoughFood";
inline constexpr const char* ANIMATION_START_LISTENING = "startListening";
inline constexpr const char* ANIMATION_STOP_LISTENING = "stopListening";
inline constexpr const char* ANIMATION_PLAYBACK = "playback";
inline constexpr const char* ANIMATION_HATCH = "hatch";
inline constexpr const char* ANIMATION_WORD_HAPPY = "wordHappy";
inline constexpr const char* ANIMATION_WORD_UNHAPPY = "wordUnhappy";
inline constexpr const char* ANIMATION_SALUTATION = "salutation";
inline constexpr const char* ANIMATION_YUMMY = "yummy";
inline constexpr const char* ANIMATION_FART = "fart";
inline constexpr const char* ANIMATION_IDLE = "idle";
inline constexpr const char* ANIMATION_SLEEP = "sleep";
inline constexpr const char* ANIMATION_SHOW_SIGN = "showSign";
inline constexpr const char* ANIMATION_HIDE_SIGN = "hideSign";
inline constexpr const char* ANIMATION_THANKS = "thanks";
inline constexpr const char* ANIMATION_LOVE = "love";
inline constexpr const char* ANIMATION_GROWTH = "growth";
// The value has one l fewer than the constant's name and than SOUND_FULFILLMENT. Since it is a
// frame label, it must match the art, not the constant.
inline constexpr const char* ANIMATION_FULFILLMENT = "fulfilment";
inline constexpr const char* ANIMATION_SMALL_LAUGH = "smallLaugh";
inline constexpr const char* ANIMATION_LAUGH = "laugh";
inline constexpr const char* ANIMATION_LOUD_LAUGH = "loudLaugh";
inline constexpr const char* ANIMATION_JUMP = "jump";
inline constexpr const char* ANIMATION_TAKE_POTION = "takePotion";
// Written with a capital O, unlike the "Rollover" in the sound's name, so neither name can be
// built from the other.
inline constexpr const char* ANIMATION_FOOD_ROLL_OVER = "foodRollOver";

// Plays the same sound as SOUND_PAY; whoever replaces it must change both.
inline constexpr const char* SOUND_BUY = "KivoGotchi_KivoPay";
inline constexpr const char* SOUND_CLOSE_SHOP = "KivoGotchi_CloseShop";
inline constexpr const char* SOUND_DRAG = "KivoGotchi_Drag";
inline constexpr const char* SOUND_DRINK = "KivoGotchi_Drink";
inline constexpr const char* SOUND_EAT = "KivoGotchi_Eat";
inline constexpr const char* SOUND_EGG_CRACK_1 = "KivoGotchi_EggCrack1";
inline constexpr const char* SOUND_EGG_CRACK_2 = "KivoGotchi_EggCrack2";
inline constexpr const char* SOUND_EGG_CRACK_3 = "KivoGotchi_EggCrack3";
inline constexpr const char* SOUND_EGG_CRACK_4 = "KivoGotchi_EggCrack4";
inline constexpr const char* SOUND_EGG_HATCH = "KivoGotchi_EggHatch";
inline constexpr const char* SOUND_EGG_MOVE = "KivoGotchi_EggMove";
inline constexpr const char* SOUND_ENOUGH_FOOD = "KivoGotchi_EnoughFood";
inline constexpr const char* SOUND_FART = "KivoGotchi_Fart";
inline constexpr const char* SOUND_FOOD_ROLLOVER = "KivoGotchi_FoodRollover";
inline constexpr const char* SOUND_FULFILLMENT = "KivoGotchi_Fulfillment";
// The value is spelled "Jauge", unlike the constant.
inline constexpr const char* SOUND_GAUGE = "KivoGotchi_Jauge";
inline constexpr const char* SOUND_GROWTH = "KivoGotchi_Growth";
inline constexpr const char* SOUND_HIDE_SIGN = "KivoGotchi_HideSign";
inline constexpr const char* SOUND_JUMP = "KivoGotchi_Jump";
inline constexpr const char* SOUND_LAUGH = "KivoGotchi_Laugh";
inline constexpr const char* SOUND_LOUD_LAUGH = "KivoGotchi_LoudLaugh";
inline constexpr const char* SOUND_LOVE = "KivoGotchi_Love";
inline constexpr const char* SOUND_OPEN_SHOP = "KivoGotchi_OpenShop";
inline constexpr const char* SOUND_PAY = "KivoGotchi_KivoPay";
inline constexpr const char* SOUND_SALUTATION = "KivoGotchi_Salutation";
inline constexpr const char* SOUND_SLEEP = "KivoGotchi_Sleep";
inline constexpr const char* SOUND_TAKE_POTION = "KivoGotchi_TakePotion";
inline constexpr const char* SOUND_THANKS = "KivoGotchi_Thanks";
inline constexpr const char* SOUND_WORD_HAPPY = "KivoGotchi_WordHappy";
inline constexpr const char* SOUND_WORD_UNHAPPY = "KivoGotchi_WordUnhappy";
inline constexpr const char* SOUND_YUMMY = "KivoGotchi_Yummy";

}  // namespace kz::MyKivoConstants
