#include <string>
#include <tuple>
#include <vector>

#include "app/activities/ActivityCatalogue.h"
#include "app/activities/ActivityController.h"
#include "app/activities/mechanics/DropView.h"
#include "catalogue/Catalogue.h"
#include "players/Players.h"
#include "support/AppTest.h"
#include "support/Reminders.h"

namespace kz {
namespace {

struct HintCase {
    const char* theme;
    const char* edition;
    // A level beyond the first at which the child drags, or the first where only it has drags.
    int later = 2;
};

// A swimmer, a ship and a clock's hands do not look as if they could be dragged, nor does a child holding a bowl, a
// photo on a bench or a postcard in a rack.
constexpr HintCase hintCases[] = {{"beach", "spanish"},  {"space", "english"},     {"time", "english"},
                                  {"fruits", "english"}, {"family", "english", 1}, {"travel", "english"}};

void PrintTo(const HintCase& game, std::ostream* out) {
    *out << game.theme;
}

class DragHintTest : public AppTest, public testing::WithParamInterface<HintCase> {};

TEST_P(DragHintTest, AHandShowsTheDragUntilTheChildDragsOrForAFewSeconds) {
    startGame(launch({.machine = {.edition = GetParam().edition}}), GetParam().theme, "comp", 1);
    app->wait(300ms);
    ASSERT_TRUE(Driver::find("dragHint")) << "at the start of play";
    play(*app, Skill::perfect, 2s);
    EXPECT_FALSE(Driver::find("dragHint")) << "once the child drags";
}

TEST_P(DragHintTest, AHandLeftAloneGoesByItself) {
    startGame(launch({.machine = {.edition = GetParam().edition}}), GetParam().theme, "comp", GetParam().later);
    app->wait(300ms);
    ASSERT_TRUE(Driver::find("dragHint"));
    app->wait(6s);
    EXPECT_FALSE(Driver::find("dragHint"));
}

// The swimmer and the pilot say the first word while the hand still shows the drag: it takes hold of the ring or the
// ship beside them, never over their face, at any screen.
class HandOffTheFaceTest : public AppTest, public testing::WithParamInterface<std::tuple<const char*, Size>> {};

TEST_P(HandOffTheFaceTest, TheHandNeverCoversTheSpeakersFace) {
    const auto [theme, screen] = GetParam();
    startGame(launch({.machine = {.size = screen}}), theme, "comp", 3);
    int seen = 0;
    for (const Seconds end = now() + 6s; now() < end;) {
        app->wait(Seconds(1.0 / 30));
        const auto* hand = Driver::find("dragHint");
        if (!hand || hand->alpha < 0.2) continue;
        ++seen;
        // Inside the head's box: its hair and ears reach out to its corners.
        const Rect head = Driver::find("head")->stageBounds();
        const Rect face = head.grown(-head.width / 8);
        const Rect box = hand->stageBounds();
        ASSERT_FALSE(box.intersects(face))
            << "at " << now().count() << " s: hand " << box.x << "," << box.y << " " << box.width << "x" << box.height
            << " face " << face.x << "," << face.y << " " << face.width << "x" << face.height;
    }
    EXPECT_GT(seen, 0) << "no hand was shown";
}

INSTANTIATE_TEST_SUITE_P(Scanners, HandOffTheFaceTest,
                         testing::Combine(testing::Values("space", "beach"),
                                          testing::Values(Size{1024, 768}, Size{1334, 750}, Size{2436, 1125})),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param)) + "_" +
                                    std::to_string(std::get<1>(info.param).width);
                         });

// Each listening game at each level, in the first edition that lists its theme.
struct ListeningGame {
    std::string theme;
    int level = 1;
    std::string edition;
};

void PrintTo(const ListeningGame& game, std::ostream* out) {
    *out << game.theme << ' ' << game.level << ' ' << game.edition;
}

std::vector<ListeningGame> everyListeningGame() {
    std::vector<ListeningGame> games;
    for (const std::string& theme : themesWithGames()) {
        const auto language =
            std::ranges::find_if(allLanguages, [&](Language in) { return Catalogue::find(in, theme); });
        if (language == std::end(allLanguages)) continue;
        for (int level = 1; level <= 3; ++level) games.push_back({theme, level, std::string(editionName(*language))});
    }
    return games;
}

// Things that lie in a scene, pieces, photos, animals at home, do not look as if they could be carried: every game in
// which the child carries things to places shows the hand as play starts, at every level.
class EveryDragShowsAHandTest : public AppTest, public testing::WithParamInterface<ListeningGame> {};

TEST_P(EveryDragShowsAHandTest, TheHandComesWithinASecondOfTheEndOfTheCountdown) {
    const ListeningGame& game = GetParam();
    startGame(launch({.machine = {.edition = game.edition}}), game.theme, "comp", game.level);
    const auto* view = dynamic_cast<const DropView*>(runningGame()->aview.get());
    if (!view) GTEST_SKIP() << "nothing is carried";
    bool seen = false;
    for (const Seconds end = now() + 1s; !seen && now() < end;) {
        app->wait(Seconds(1.0 / 30));
        seen = Driver::find("dragHint") != nullptr;
    }
    if (seen) return;
    // Family's painting is rubbed from level 2, and nothing is carried there.
    EXPECT_FALSE(app->waitUntil([&] { return !view->things.empty(); }, 2s)) << "things to carry, but no hand";
}

// A game that has no reminder of its own is given the mechanic's: at level 1 the hand comes back whenever nothing has
// been dragged for 9 s.
class DefaultReminderTest : public AppTest, public testing::WithParamInterface<HintCase> {};

TEST_P(DefaultReminderTest, AtLevelOneTheHandComesBackToAChildWhoWaits) {
    startGame(launch({.machine = {.edition = GetParam().edition}}), GetParam().theme, "comp", 1);
    HandWatch watch;
    watch(*app, 40s, [](MovieClip*) {});
    expectRemindedEveryNineSeconds(watch.came, 4);
}

INSTANTIATE_TEST_SUITE_P(Mechanics, DefaultReminderTest,
                         testing::Values(HintCase{"wildAnimals", "spanish"}, HintCase{"hobbies", "english"}),
                         testing::PrintToStringParamName());

INSTANTIATE_TEST_SUITE_P(Listening, EveryDragShowsAHandTest, testing::ValuesIn(everyListeningGame()),
                         [](const auto& info) { return info.param.theme + "_" + std::to_string(info.param.level); });

INSTANTIATE_TEST_SUITE_P(Every, DragHintTest, testing::ValuesIn(hintCases), testing::PrintToStringParamName());

}  // namespace
}  // namespace kz
