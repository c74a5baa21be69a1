#include <gmock/gmock.h>

#include "app/activities/ActivityController.h"
#include "app/activities/mechanics/DropView.h"
#include "app/model/account/AccountManager.h"
#include "players/Players.h"
#include "support/AppTest.h"
#include "support/Marks.h"

namespace kz {
namespace {

struct AwayCase {
    const char* theme;
    bool wrong;
};

void PrintTo(const AwayCase& away, std::ostream* out) {
    *out << away.theme;
}

// The robots count a thing let go anywhere but on them as a wrong answer; the painted faces and the friends dressed
// for the beach only have it go back to its place.
constexpr AwayCase awayCases[] = {{"body", true}, {"face", false}, {"summerClothes", false}};

class FittingOptionsTest : public AppTest, public testing::WithParamInterface<AwayCase> {};

TEST_P(FittingOptionsTest, AThingLetGoAwayFromTheFigure) {
    startGame(launch(), GetParam().theme, "comp", 2);
    auto& view = dynamic_cast<DropView&>(*runningGame()->aview);
    const ActivitySummary& summary = *AccountManager::currentAccountSelected->currentActivitySummary;
    int wrong = 0;
    Owner watch;
    view.wrongAnswer.add(&watch, [&] { ++wrong; });
    ASSERT_TRUE(app->waitUntil([&] { return view.takesDrops(); }));
    const Ref<DisplayObject> thing = view.things.front();
    const Point home = thing->position();
    ASSERT_TRUE(app->grab(thing));
    // The top left corner of the scene, under the bar, where no figure stands.
    app->glideTo({20, 160}, 300ms);
    app->release();
    app->wait(100ms);
    EXPECT_EQ(wrong, GetParam().wrong ? 1 : 0);
    // A wrong answer's cross lies on the thing, back in its place, for the child to see which was wrong.
    const auto& marks = view.activityInterface->get<Sprite>("marks");
    int crosses = 0;
    for (const auto& mark : marks.children()) {
        if (mark->name == "dragHint") continue;
        ++crosses;
        const Rect box = mark->stageBounds();
        const Rect middle = markMiddle(box);
        EXPECT_TRUE(middle.intersects(thing->stageBounds())) << "a cross away from the thing";
    }
    EXPECT_EQ(crosses, GetParam().wrong ? 1 : 0);
    EXPECT_EQ(summary.errors(), GetParam().wrong ? 1 : 0) << "an error on the word asked, above level 1";
    EXPECT_EQ(thing->position(), home) << "back in its place";
    EXPECT_EQ(summary.goodAnswers(), 0);
}

INSTANTIATE_TEST_SUITE_P(Every, FittingOptionsTest, testing::ValuesIn(awayCases), testing::PrintToStringParamName());

}  // namespace
}  // namespace kz
