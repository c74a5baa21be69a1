#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/Device.h"
#include "platform/Window.h"
#include "runtime/core/Numbers.h"

// The app's configuration. Each group of variables has one writer, named above it; everybody else only reads.
namespace kz::Constants {

// Build mode and edition: the root, before anything else exists. A debug build has neither of the first two.
inline bool APP_STORE_VERSION = false;
inline bool AD_HOC_VERSION = false;
inline bool KIVO_ZAM_SPANISH = false;
inline bool KIVO_ZAM_FRENCH = false;
inline bool KIVO_ZAM_ENGLISH = false;
inline std::string APP_ID;
// Whether spoken answers are judged by the speech-verification service.
inline bool USE_SOAPBOX = false;
// "Android" or "iOS".
inline std::string PLATFORM_OS;
inline std::optional<std::string> OVERRIDE_LANG;

// Debug aids and timings: the root forces the store's values in a store build.
inline bool ERASE_DATA = false;
inline bool CHEAT_MODE_ACTIVATED = false;
inline bool USE_FAKE_FINGER = false;
inline bool SHOW_INSTRUCTIONS = true;
inline bool SHOW_STATS = false;
inline bool CONTENT_DELIVERY_ENABLED = false;
// Ticks of an activity's stopwatch, one a second.
inline int ACTIVITY_DURATION = 90;
inline Seconds DELAY_BEFORE_SKIPPING_ITEM = 20s;

// Identity and device facts: the launch.
inline std::string APP_NAME = "Kivo Zam";
inline std::string APP_VERSION_LABEL;
inline std::string APP_VERSION_NUMBER;
inline std::string DEVICE_MODEL;
inline std::string I18NLANGUAGE;
inline bool UPDATE_AVAILABLE = false;
inline bool MANDATORY_UPDATE = false;

// The first reports of the network monitor and of the video plane: the root.
inline bool CONNECTION_AVAILABLE = false;
inline bool STAGE_VIDEO_AVAILABLE = false;

// The local store, which also keeps the other two flags.
inline bool FIRST_SESSION = false;
inline bool HAS_SEEN_ONBOARDING_UPGRADE = false;
// From the first start until the onboarding ends with an account, however many starts that takes.
inline bool ONBOARDING_PENDING = false;

// Display metrics: the root, at every relayout. The screen flow switches CALCULATE_SCALE_WITH_CUTOUT.
inline std::optional<Orientation> ASPECT_RATIO;
inline int STAGE_WIDTH = 1024;
inline int STAGE_HEIGHT = 768;
inline int STAGE_W_CUTOUT = 1024;
inline int STAGE_H_CUTOUT = 768;
inline SafeAreaInsets CUTOUT;
inline bool CALCULATE_SCALE_WITH_CUTOUT = false;
inline double SCREEN_RATIO_FACTOR = 0;
inline double MAIN_VIEW_SCALE_FACTOR = 1;
inline bool RETINA_AVAILABLE = true;
inline double PIXEL_SCALE = 1;
inline Point LANDSCAPE_CENTER_OFFSET;
inline Point PORTRAIT_CENTER_OFFSET;
inline Point STAGE_REAL;

inline constexpr int REFERENCE_PORTRAIT_WIDTH = 428;
inline constexpr int REFERENCE_PORTRAIT_HEIGHT = 428;
inline constexpr int REFERENCE_LANDSCAPE_WIDTH = 3329;
inline constexpr int REFERENCE_LANDSCAPE_HEIGHT = 1536;
// The side strip of activity art that a screen may cut off, in design units.
inline constexpr int IPHONEX_FORMAT_GAP = 151;

inline constexpr Seconds DELAY_BEFORE_REPEATING_ITEM = 5s;
inline constexpr Seconds DELAY_BEFORE_KIVO_BUBBLE = 10s;
inline constexpr Seconds ANDROID_IDLE_TIME_BEFORE_CLOSING_APP = 15min;
// Good results at level 3 after which the speech button leaves its repeat mode.
inline constexpr int REPEAT_LIMIT_LEVEL3 = 3;
// Good answers at levels 2 and 3 that make a word count as learnt.
inline constexpr int WORD_VALIDATION_THRESHOLD = 2;
// In mebibytes.
inline constexpr int MIN_DISK_SPACE = 1000;

// For 1, 2 and 3 stars at level 1; multiplied by the level.
inline constexpr std::array CHILI_SCORE_PER_STAR{4, 6, 8};
// By a profile's strictness. A score passes when it is greater than the mark.
inline constexpr std::array SOAPBOX_SCORE_DIFFICULTY_THRESHOLDS{50, 70, 90};

// Good answers needed for 1, 2 and 3 stars.
using StarScale = std::array<int, 3>;
StarScale getStarScoreScaleComp(const std::string& theme);
StarScale getStarScoreScaleExp(const std::string& theme);

inline bool isAndroid() {
    return PLATFORM_OS == "Android";
}
inline bool isDebugBuild() {
    return !APP_STORE_VERSION && !AD_HOC_VERSION;
}
bool isWindows();
bool isMac();
// A developer's machine, which gets a fixed language and made-up insets.
bool isDesktop();

inline Orientation getAspectRatio(Size stage) {
    return stage.width >= stage.height ? Orientation::landscape : Orientation::portrait;
}

}  // namespace kz::Constants
