#include "app/activities/ActivityController.h"
#include "players/Players.h"
#include "support/AppTest.h"

namespace kz {
namespace {

struct HintCase {
    const char* theme;
    const char* edition;
};

// A swimmer, a ship and a clock's hands do not look as if they could be dragged, nor does a child holding a bowl.
constexpr HintCase hintCases[] = {
    {"beach", "spanish"}, {"space", "english"}, {"time", "english"}, {"fruits", "english"}};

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
    startGame(launch({.machine = {.edition = GetParam().edition}}), GetParam().theme, "comp", 2);
    app->wait(300ms);
    ASSERT_TRUE(Driver::find("dragHint"));
    app->wait(6s);
    EXPECT_FALSE(Driver::find("dragHint"));
}

INSTANTIATE_TEST_SUITE_P(Every, DragHintTest, testing::ValuesIn(hintCases), testing::PrintToStringParamName());

}  // namespace
}  // namespace kz
