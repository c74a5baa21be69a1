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

// Played as the drive plays it, a quarter of a second at a time, the perfect player hits a snowman that wears what is
// asked and the wrong player one that doesn't, at every level, however the moves fall across the calls.
class WinterClothesCompLevelTest : public AppTest, public testing::WithParamInterface<int> {};

TEST_P(WinterClothesCompLevelTest, PlayedInShortStepsThePerfectPlayerHitsTheRightSnowmanAndTheWrongPlayerAWrongOne) {
    // The good answers and the wrong ones that play brought before the first answer came.
    const auto untilAnswered = [&](Skill skill) {
        const int goodBefore = play(*app, Skill::idle, 0s).good;
        PlayResult total;
        for (int step = 0; step < 160 && total.good + total.wrong == 0; ++step) {
            const PlayResult played = play(*app, skill, 250ms, true);
            total.good = played.good - goodBefore;
            total.wrong += played.wrong;
        }
        return total;
    };
    startGame(launch({}), "winterClothes", "comp", GetParam());
    const PlayResult good = untilAnswered(Skill::perfect);
    EXPECT_GT(good.good, 0);
    EXPECT_EQ(good.wrong, 0);
    play(*app, Skill::idle, 1500ms);
    const PlayResult wrong = untilAnswered(Skill::wrong);
    EXPECT_GT(wrong.wrong, 0);
    EXPECT_EQ(wrong.good, 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, WinterClothesCompLevelTest, testing::Values(1, 2, 3));

}  // namespace
}  // namespace kz
