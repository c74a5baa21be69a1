/*
 * Chooses star scales by theme, with overrides that win over the usual scale, and recognises
 * desktop systems from the manufacturer's name.
 */
#include "app/model/constants/Constants.h"

#include <map>

#include "app/utils/Debugger.h"
#include "platform/Device.h"
#include "runtime/core/Runtime.h"
#include "runtime/core/Text.h"

namespace kz::Constants {
namespace {

using Overrides = std::map<std::string, StarScale>;

constexpr StarScale STAR_SCORE_SCALE_COMP{3, 10, 18};
constexpr StarScale STAR_SCORE_SCALE_EXP{2, 5, 10};
// Setting a clock takes much longer than touching a picture.
const Overrides STAR_SCORE_SCALE_COMP_OVERRIDE{{"time", {2, 5, 9}}};
// Empty, so every theme uses the usual scale for expression until an entry is added.
const Overrides STAR_SCORE_SCALE_EXP_OVERRIDE;

// For comprehension, "time" gives {2, 5, 9}, while a theme without an entry gives {3, 10, 18}.
StarScale scaleOf(const std::string& theme, const std::string& type, const Overrides& overrides, StarScale usual) {
    const auto found = overrides.find(theme);
    if (found == overrides.end()) return usual;
    Debugger::log("Using overriden star scale for " + type + ' ' + theme);
    return found->second;
}

// The name must be passed in lower case, because the manufacturer is lowered before the search.
bool manufacturerContains(std::string_view name) {
    return Text::contains(Text::lower(platform().device->manufacturer()), name);
}

}  // namespace

StarScale getStarScoreScaleComp(const std::string& theme) {
    return scaleOf(theme, "comp", STAR_SCORE_SCALE_COMP_OVERRIDE, STAR_SCORE_SCALE_COMP);
}

StarScale getStarScoreScaleExp(const std::string& theme) {
    return scaleOf(theme, "exp", STAR_SCORE_SCALE_EXP_OVERRIDE, STAR_SCORE_SCALE_EXP);
}

bool isWindows() {
    return manufacturerContains("windows");
}

bool isMac() {
    return manufacturerContains("mac os");
}

bool isDesktop() {
    return isWindows() || isMac();
}

}  // namespace kz::Constants
