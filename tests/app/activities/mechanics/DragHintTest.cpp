#include <string>
#include <tuple>

#include "app/activities/ActivityController.h"
#include "players/Players.h"
#include "support/AppTest.h"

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

INSTANTIATE_TEST_SUITE_P(Every, DragHintTest, testing::ValuesIn(hintCases), testing::PrintToStringParamName());

}  // namespace
}  // namespace kz
