#include "drive/Places.h"

#include <algorithm>
#include <cmath>

#include "app/KivoZam.h"
#include "app/activities/ActivityController.h"
#include "app/assets/SWFAssetsManager.h"
#include "app/controller/MainController.h"
#include "app/kzlayout/core/LoadingCover.h"
#include "app/model/account/AccountManager.h"
#include "app/view/MainView.h"
#include "app/view/interfaces/AccountCreationView.h"
#include "app/view/interfaces/ThemeStrip.h"
#include "app/view/popups/APopUp.h"
#include "drive/ParentAccount.h"

namespace kz {
namespace {

// A screen that can be asked for, and the way into it from the place before.
struct Place {
    std::string_view name;
    std::string_view screen;
    std::string_view from;
    // Empty where getting there takes more than a tap.
    std::string button;
};

const std::vector<Place> places{
    {"home", "HomeView", "", ""},
    {"parents", "ParentsAreaPortraitView", "home", "btnParentSection"},
    {"profiles", "AccountSelectionView", "home", "btnPlay"},
    {"sections", "SectionSelectionView", "profiles", ""},
    {"pet", "MyKivoSpaceView", "sections", "btnMyKivoSection"},
    {"quiz", "VideoQuizSelectionView", "sections", "btnVideoSection"},
    {"themes", "ThemeSelectionView", "sections", "btnActivitySection"},
    {"activities", "ActivitySelectionView", "themes", ""},
    {"book", "KivoBookView", "activities", "btnKivoBook"},
    {"flashcards", "FlashCardView", "activities", "btnFlashcard"},
};

// What leads out of a screen or pop-up that is not on the way. The first of these that is in reach is tapped.
constexpr std::array exits{"btnOk", "btnYes", "btnClose", "btn_cancel", "btnQuit", "btnBack"};

const Place& placeNamed(std::string_view name) {
    const auto found = std::ranges::find(places, name, &Place::name);
    if (found == places.end()) throw std::runtime_error("Unknown place " + std::string(name));
    return *found;
}

bool needsTheme(const Place& place) {
    return place.name == "activities" || place.from == "activities";
}

bool tapIfInReach(Driver& driver, const std::string& path) {
    DisplayObject* object = Driver::find(path);
    const auto point = object ? Driver::touchPoint(object) : std::nullopt;
    if (point) driver.tap(*point);
    return point.has_value();
}

// Lets a screen finish coming in, and gets its tutorial out of the way.
void settle(Driver& driver) {
    driver.wait(700ms);
    // A loading cover takes the taps; on iOS, one stands over the app for a moment after its return from the
    // background.
    driver.waitUntil([] { return !LoadingCover::isUp; }, 30s);
    if (Driver::screen() == "ActivitySelectionView") {
        const auto armed = [] { return SWFAssetsManager::kivoBookSWFLoadingComplete; };
        driver.waitUntil([&] { return armed() || Driver::screen() != "ActivitySelectionView"; }, 60s);
        if (!armed() && Driver::screen() == "DefaultPopUp") {
            throw std::runtime_error("The files of " + AccountManager::currentThemeSelected + " are not to be had");
        }
        driver.wait(700ms);
    }
    tapIfInReach(driver, "darkBG");
}

void leaveScreen(Driver& driver) {
    if (std::ranges::any_of(exits, [&](const char* exit) { return tapIfInReach(driver, exit); })) return;
    // iOS has no back key; a tap brings back the buttons that a playing story hides.
    if (Driver::screen() == "VideoView")
        return driver.tap(Point{stage().size().width / 2.0, stage().size().height / 4.0});
    driver.back();
}

// The first profile in view.
void openProfile(Driver& driver) {
    // The form that changes a profile lies over the row of profiles, and leads back to it page by page.
    if (!Driver::findAll<AccountCreationView>().empty()) return driver.tap("btnBack");
    tapIfInReach(driver, "btnExitEditMode");
    for (const auto& profile : AccountManager::getAccountDataList()) {
        if (tapIfInReach(driver, "avatarContainer." + profile->id)) return;
    }
    driver.tap("btnCreateNewAccount");
}

// Swipes until the card of the theme is in view, and taps it.
void turnToTheme(Driver& driver, const std::string& theme) {
    const Ref<ThemeStrip> strip = Driver::findAll<ThemeStrip>().at(0);
    const DisplayObject* card = strip->find(theme);
    if (!card) throw std::runtime_error("This edition has no theme " + theme);
    const Point middle{stage().size().width / 2.0, card->stageBounds().center().y};
    for (std::size_t swipes = strip->children().size(); swipes > 0; --swipes) {
        const double distance = card->stageBounds().center().x - middle.x;
        if (std::abs(distance) < middle.x * 0.8) return driver.tap(card->stageBounds().center());
        const Point reach{std::copysign(middle.x / 2, distance), 0};
        driver.drag(middle, middle - reach, 400ms);
        driver.wait(1100ms);
    }
}

void enter(Driver& driver, const Place& place, const std::string& theme) {
    if (place.name == "sections") return openProfile(driver);
    if (place.name == "activities") return turnToTheme(driver, theme);
    if (!Driver::find(place.button)) throw std::runtime_error("This edition has no " + std::string(place.name));
    driver.tap(place.button);
    tapIfInReach(driver, "good");
}

// One move towards the goal. False once it is reached.
bool approach(Driver& driver, const Place& goal, const std::string& theme) {
    const auto isAt = [&](const Place& place) {
        return Driver::screen() == place.screen && Driver::findAll<APopUp>().empty() &&
               (!needsTheme(place) || AccountManager::currentThemeSelected == theme);
    };
    if (passAccountForms(driver)) return true;
    if (isAt(goal)) return false;
    if (Driver::screen() == "AccountCreationView" && goal.name != "home" && goal.name != "parents") {
        createProfile(driver, "Lea");
        return true;
    }
    for (const Place* place = &goal; !place->from.empty(); place = &placeNamed(place->from)) {
        if (!isAt(placeNamed(place->from))) continue;
        enter(driver, *place, theme);
        return true;
    }
    leaveScreen(driver);
    return true;
}

}  // namespace

void createProfile(Driver& driver, const std::string& name, const std::string& avatar) {
    while (!Driver::find("avatar" + avatar)) driver.tap(Driver::find("nameTF") ? "btnBack" : "btnNext");
    driver.tap("avatar" + avatar);
    driver.tap("btnNext");
    driver.type(name);
    driver.tap(Driver::find("btnCreateAccount") ? "btnCreateAccount" : "btnNext");
}

void openPlace(Driver& driver, const std::string& place, const std::string& theme) {
    constexpr int mostMoves = 24;
    const Place& goal = placeNamed(place);
    if (needsTheme(goal) && theme.empty()) throw std::runtime_error(place + " needs a theme");
    // A message left from before is no reason to give up.
    tapIfInReach(driver, "btnOk");
    for (int moves = 0; settle(driver), approach(driver, goal, theme); ++moves) {
        if (moves == mostMoves) throw std::runtime_error("No way to " + place + "; the screen is " + Driver::screen());
    }
}

void startGame(Driver& driver, const std::string& theme, const std::string& type, int level) {
    const MainController& flow = *KivoZam::getInstance().getMainController();
    openPlace(driver, "activities", theme);
    driver.tap(type + "_" + std::to_string(level));
    driver.waitUntil([] { return Driver::screen() != "ActivitySelectionView"; });
    if (!flow.activity()) {
        driver.wait(500ms);
        tapIfInReach(driver, "btnClose");
    }
    if (!driver.waitUntil([&] { return flow.activity() && flow.activity()->aview->isPlaying(); }, 20s)) {
        throw std::runtime_error("The game did not start; the screen is " + Driver::screen());
    }
}

}  // namespace kz
