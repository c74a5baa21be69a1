#pragma once

#include <string>
#include <vector>

#include "runtime/core/Signal.h"

// The app's sounds, by id. An id that is not registered is silent.
namespace kz::SoundManager {

inline constexpr const char* goodAnswerSound = "goodAnswerSound";
inline constexpr const char* wrongAnswerSound = "badAnswerSound";
inline constexpr const char* tryAgainSound = "tryAgainSound";
inline constexpr const char* engineAnalyzingSound = "engineAnalyzingSound";
inline constexpr const char* timerEndSound = "timerEndSound";
inline constexpr const char* tapSound = "tapSound";
inline constexpr const char* backSound = "backSound";
inline constexpr const char* swipeSound = "swipeSound";
inline constexpr const char* selectSound = "selectSound";
inline constexpr const char* scoreCountSound = "scoreCountSound";
inline constexpr const char* star1Sound = "star1Sound";
inline constexpr const char* star2Sound = "star2Sound";
inline constexpr const char* star3Sound = "star3Sound";
inline constexpr const char* stampSound = "stampSound";
inline constexpr const char* bonusSound = "bonusSound";
inline constexpr const char* themeSound = "theme";
inline constexpr const char* onboardingSound = "onboardingSound";
inline constexpr double themeVolume = 0.4;

// The level of the measured sound, from 0 to 1, ten times a second.
inline Signal<double> soundComputeEvent;

// Registers a file of the app's sounds folder, named without its extension.
void addFile(const std::string& id, const std::string& name);
void initSoundConstantAssets();
void initMyKivoSpaceSoundAssets();

void play(const std::string& id, bool loop = false, double volume = 1);
void fadeTo(const std::string& id, double endVolume = 1, Seconds duration = 1s, bool stopAtZero = true);
// Also reports level 0, which closes the lip-sync mouth.
void stop(const std::string& id);
void stopPlaying(const std::string& id);
void pause(const std::string& id);
void resume(const std::string& id);
void setMasterVolume(double volume);

void startComputingSound(const std::string& id);
// The sound that the level of soundComputeEvent is measured on.
[[nodiscard]] const std::string& computingSound();
void stopComputingSound();

void loadCompActivityVoices();
void disposeCompActivityVoices();
void loadExpActivityVoices();
void disposeExpActivityVoices();
void loadKivoBookVoices();
void disposeKivoBookVoices();
void loadMyKivoSRVoices();
void disposeMyKivoSRVoices();
// Registers each name from the current activity library's sound "<theme>_<type>_<name>".
void loadActivitySounds(const std::vector<std::string>& names);
void disposeActivitySounds();

}  // namespace kz::SoundManager
