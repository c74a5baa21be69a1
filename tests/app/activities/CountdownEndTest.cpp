/*
 * Opens finished listening games in the scripted app and looks at the scene around the moment the
 * countdown gives way to play. Two of the tests begin on the first frame of play: one counts what
 * can be acted on, finding it by the mechanic of the view, and the other compares opacities across
 * a short wait. The third goes in through the menus instead, so that it can watch while the
 * countdown is still running. Every test launches its own app for one theme, edition and level, so
 * nothing carries over between them.
 */
#include <algorithm>
#include <set>

#include "app/KivoZam.h"
#include "app/activities/ActivityController.h"
#include "app/controller/MainController.h"
#include "app/model/ActivityContent.h"
#include "app/utils/Misc.h"
#include "catalogue/Catalogue.h"
#include "drive/Places.h"
#include "players/CatchingPlayer.h"
#include "players/ClockPlayer.h"
#include "players/DropPlayer.h"
#include "players/LineToolPlayer.h"
#include "players/MemoryPlayer.h"
#include "players/Players.h"
#include "players/SalonPlayer.h"
#include "players/ScannerPlayer.h"
#include "players/ScribblePlayer.h"
#include "players/SnowballPlayer.h"
#include "players/SpeakingPlayer.h"
#include "players/SwipePlayer.h"
#include "players/TreasurePlayer.h"
#include "support/AppTest.h"

namespace kz {
namespace {

struct Game {
    std::string theme;
    std::string edition;
    int level;
};

// Every finished listening game, in an edition that lists it, at levels 1 and 2: several deal at level 1 otherwise
// than later.
std::vector<Game> listeningGames() {
    std::vector<Game> games;
    for (const Catalogue::Topic& theme : Catalogue::themes(Language::english)) {
        if (!Catalogue::isFinished(theme.key)) continue;
        for (const int level : {1, 2}) games.push_back({theme.key, "english", level});
    }
    // Spanish adds only the themes whose key English does not list, so a theme found in both is
    // played once, in English.
    for (const Catalogue::Topic& theme : Catalogue::themes(Language::spanish)) {
        if (!Catalogue::isFinished(theme.key) || Catalogue::find(Language::english, theme.key)) continue;
        for (const int level : {1, 2}) games.push_back({theme.key, "spanish", level});
    }
    return games;
}

// This text becomes part of the test's name, which must be unique and hold only letters, digits
// and underscores. The edition can be left out because no theme is listed in both.
void PrintTo(const Game& game, std::ostream* out) {
    *out << game.theme << '_' << game.level;
}

// Drawn in full, or nearly, with its middle on the screen.
bool isSeen(const DisplayObject& thing) {
    // Opacity multiplies up through the parents: a thing at 0.95 in a container at 0.95 is drawn
    // at 0.90 and still counts, while 0.9 in 0.9 gives 0.81 and does not. One invisible ancestor
    // is enough to hide it.
    double alpha = 1;
    for (const DisplayObject* object = &thing; object; object = object->parent()) {
        if (!object->visible) return false;
        alpha *= object->alpha;
    }
    const Rect screen{0, 0, 1.0 * stage().size().width, 1.0 * stage().size().height};
    const Rect box = thing.stageBounds();
    return alpha > 0.9 && thing.isOnStage() && !box.isEmpty() && screen.contains(box.center());
}

template <class Things>
int seenAmong(const Things& things) {
    return static_cast<int>(std::ranges::count_if(things, [](const auto& thing) { return isSeen(*thing); }));
}

// What the child can act on now, as each mechanic offers it.
int thingsToActOn(ActivityView& view) {
    // A DropView without zones is not counted here but goes on down the chain, where a later line
    // may know it by a narrower type.
    if (auto* drop = dynamic_cast<DropView*>(&view); drop && !drop->zones.empty()) return seenAmong(drop->things);
    if (auto* catching = dynamic_cast<CatchingView*>(&view)) {
        // Decoys are only to be let fall.
        return static_cast<int>(std::ranges::count_if(catching->falling, [&](const auto& thing) {
            return !thing->name.starts_with(catching->catchingRules().decoy) && isSeen(*thing);
        }));
    }
    if (auto* scanner = dynamic_cast<ScannerView*>(&view)) {
        // Fireballs and fish are only to be dodged.
        const std::vector<std::string> real = scanner->stillToCome();
        return static_cast<int>(std::ranges::count_if(scanner->unjudged(), [&](const auto& thing) {
            return std::ranges::find(real, thing->name) != real.end() && isSeen(*thing);
        }));
    }
    if (auto* lineTool = dynamic_cast<LineToolGame*>(&view)) return seenAmong(lineTool->lineTool().catchable());
    if (auto* scribble = dynamic_cast<ScribbleGame*>(&view)) return seenAmong(scribble->rubbable());
    if (auto* treasure = dynamic_cast<Numbers020CompView*>(&view)) {
        return static_cast<int>(
            std::ranges::count_if(treasure->chestSet(), [](const auto& chest) { return isSeen(*chest.clip); }));
    }
    if (auto* snowballs = dynamic_cast<WinterClothesCompView*>(&view)) {
        int hittable = 0;
        for (int index = 0; index < WinterClothesCompView::snowmanCount; ++index) {
            hittable += snowballs->canBeHit(index) && isSeen(snowballs->snowman(index)) ? 1 : 0;
        }
        return hittable;
    }
    if (auto* swipe = dynamic_cast<ForestAnimalsCompView*>(&view)) {
        int pickable = 0;
        for (int zone = 0; zone < swipe->placeCount(); ++zone) {
            // A place may have no animal to pick, so the pointer is tested before isSeen takes a
            // reference through it.
            const MovieClip* animal = swipe->pickable(zone);
            pickable += animal && isSeen(*animal) ? 1 : 0;
        }
        return pickable;
    }
    if (auto* clock = dynamic_cast<TimeCompView*>(&view)) {
        // The time is set with both hands, so one hand in sight without the other counts as
        // nothing to act on.
        return isSeen(*clock->hourHand) && isSeen(*clock->minuteHand) ? 2 : 0;
    }
    if (dynamic_cast<MemoryView*>(&view)) return seenAmong(Driver::findAll<MemoryCard>(view));
    if (auto* salon = dynamic_cast<HairdresserCompView*>(&view)) {
        return seenAmong(salon->ui->get<Sprite>("cards").children());
    }
    // A game whose mechanic has no branch above fails here under its class name, instead of as a
    // puzzling count of 0. A new mechanic needs its own branch.
    throw std::runtime_error("Nothing is known of what " + view.className() + " offers");
}

class CountdownEndTest : public AppTest, public testing::WithParamInterface<Game> {};

// The scripted app's "start" stops on the first frame of play.
TEST_P(CountdownEndTest, WhatTheChildActsOnIsThereWhenTheCountdownEnds) {
    startGame(launch({.machine = {.edition = GetParam().edition}}), GetParam().theme, "comp", GetParam().level);
    ActivityView& view = *runningGame()->aview;
    ASSERT_TRUE(view.isPlaying());
    EXPECT_GT(thingsToActOn(view), 0);
}

// Nor is any of the things of the game, named after its words or showing one, still fading in then: what came during
// the countdown is wholly there by its end, as it stays a moment later (a thing drawn pale on purpose stays so).
TEST_P(CountdownEndTest, NothingOfTheGameIsStillFadingInWhenTheCountdownEnds) {
    startGame(launch({.machine = {.edition = GetParam().edition}}), GetParam().theme, "comp", GetParam().level);
    ActivityView& view = *runningGame()->aview;
    ASSERT_TRUE(view.isPlaying());
    const std::vector<std::string>& words = ActivityContent::themeWords();
    const auto isWord = [&](const std::string& name) { return std::ranges::find(words, name) != words.end(); };
    std::vector<DisplayObject*> found;
    Misc::collectShown(
        *view.activityView,
        [&](const DisplayObject& object) {
            // A clip counts by the label it stands on as well as by its name, since one clip can
            // show different words on its frames.
            const auto* clip = dynamic_cast<const MovieClip*>(&object);
            return isWord(object.name) || (clip && isWord(clip->currentLabel()));
        },
        found);
    // Takes in the parents' opacity too, so a fade made on a container shows in everything it
    // holds.
    const auto shown = [](const DisplayObject& thing) {
        double alpha = 1;
        for (const DisplayObject* object = &thing; object; object = object->parent()) alpha *= object->alpha;
        return alpha;
    };
    // The Ref keeps each thing alive through the wait, during which the game may take it off the
    // stage.
    std::vector<std::pair<Ref<DisplayObject>, double>> things;
    for (DisplayObject* thing : found) things.emplace_back(Ref<DisplayObject>(thing), shown(*thing));
    app->wait(200ms);
    for (const auto& [thing, alpha] : things) {
        if (!thing->isOnStage()) continue;
        // Only a rise counts. A one-second linear fade caught at 0.5 reaches 0.7 after the 200 ms
        // and fails against 0.55, while a thing that stays at 0.4 passes, and so does one fading
        // out.
        EXPECT_LT(shown(*thing), alpha + 0.05) << thing->name << " is still fading in";
    }
}

// The order and the digits of the countdown stand on no face of the scene as it starts, and step aside within a
// moment for anyone who comes under them.
TEST_P(CountdownEndTest, TheCountdownLeavesEveryFaceInView) {
    if (GetParam().level != 1) GTEST_SKIP() << "A scene's people stand as at level 1";
    Driver& driver = launch({.machine = {.edition = GetParam().edition}});
    openPlace(driver, "activities", GetParam().theme);
    // Goes in by hand because startGame would return only after the countdown. This button opens
    // level 1 whatever the parameter says, so a run for level 2 would only repeat the same scene.
    driver.tap("comp_1");
    const MainController& flow = *KivoZam::getInstance().getMainController();
    ASSERT_TRUE(driver.waitUntil([&] { return flow.activity() != nullptr; }, 20s));
    ActivityView& view = *flow.activity()->aview;
    // Counts the times a countdown was seen, not the turns of the loop.
    int looks = 0;
    // These pointers are only compared, never followed, so it does not matter if a face is gone by
    // the next look.
    std::set<const DisplayObject*> hiddenBefore;
    while (!view.isPlaying()) {
        for (int index = 0; index < view.activityInterface->numChildren(); ++index) {
            auto* countdown = dynamic_cast<Sprite*>(&view.activityInterface->childAt(index));
            // The countdown is known by its structure, a sprite with "listen" inside its "anim";
            // the other children of the interface are passed over.
            if (!countdown || !countdown->find<DisplayObject>("anim.listen")) continue;
            const Rect shown = Misc::drawnBounds(countdown->child("anim"));
            std::vector<DisplayObject*> faces;
            Misc::collectShown(*view.activityView, {"head", "face"}, faces);
            std::set<const DisplayObject*> hidden;
            for (const DisplayObject* face : faces) {
                if (!shown.intersects(Misc::drawnBounds(*face))) continue;
                // A face may be covered at one look but not at two running, and not at the very
                // first. Covered at looks 3 and 4 it fails at 4; covered at 3, clear at 4 and
                // covered again at 5 it passes. That leaves the countdown one wait of 250 ms to
                // step aside.
                EXPECT_TRUE(looks > 0 && !hiddenBefore.contains(face)) << face->name << " hidden at look " << looks;
                hidden.insert(face);
            }
            hiddenBefore = hidden;
            ++looks;
        }
        ASSERT_LT(looks, 100);
        driver.wait(250ms);
    }
    // Without this, a countdown that was never found would pass, as no face would have been
    // compared with it.
    EXPECT_GT(looks, 4);
}

// The list is built while googletest registers the tests, before an app is launched, so
// listeningGames must not need a running one.
INSTANTIATE_TEST_SUITE_P(Every, CountdownEndTest, testing::ValuesIn(listeningGames()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace kz
