#include "app/activities/ActivityController.h"
#include "app/activities/winterClothes/comp/WinterClothesCompController.h"
#include "drive/Places.h"
#include "players/Players.h"
#include "support/AppTest.h"

namespace kz {
namespace {

class WinterClothesCompTest : public AppTest {};

int hittable(const WinterClothesCompView& view) {
    int count = 0;
    for (int index = 0; index < WinterClothesCompView::snowmanCount; ++index) count += view.canBeHit(index) ? 1 : 0;
    return count;
}

// At level 1 every snowman stands dressed when the countdown ends, and only then do they begin to come and go, each in
// its own time: some have gone a few seconds later, never all of them at once for long.
TEST_F(WinterClothesCompTest, AtTheFirstLevelEverySnowmanIsThereWhenPlayStartsAndThenComesAndGoes) {
    startGame(launch({}), "winterClothes", "comp", 1);
    const auto& view = dynamic_cast<const WinterClothesCompView&>(*runningGame()->aview);
    EXPECT_EQ(hittable(view), WinterClothesCompView::snowmanCount);
    play(*app, Skill::idle, 1500ms);
    EXPECT_EQ(hittable(view), WinterClothesCompView::snowmanCount) << "gone before its first stay is over";
    int fewest = WinterClothesCompView::snowmanCount;
    for (const Seconds end = now() + 6s; now() < end;) {
        play(*app, Skill::idle, 100ms);
        fewest = std::min(fewest, hittable(view));
    }
    EXPECT_LT(fewest, WinterClothesCompView::snowmanCount) << "they no longer come and go";
}

}  // namespace
}  // namespace kz
