#include <gtest/gtest.h>

#include "app/activities/LipSyncMouth.h"
#include "app/sound/SoundManager.h"
#include "support/AppTest.h"

namespace kz {
namespace {

class LipSyncMouthTest : public AppTest {};

TEST_F(LipSyncMouthTest, FollowsTheVoiceInStepsThatAVoiceWaveringByAHairComesBackTo) {
    launch();
    constexpr double scale = 0.8;
    const LipSyncMouth mouth(scale, MouthType::classic);
    const auto openingAt = [&](double level) {
        SoundManager::soundComputeEvent.dispatch(level);
        return mouth.clip->scaleY;
    };

    const double half = openingAt(0.5);
    EXPECT_EQ(mouth.clip->currentLabel(), "open");
    // Within less than a pixel of the voice's own opening.
    EXPECT_NEAR(half, 0.5 * 1.6 * scale, scale / 90);
    // A shape drawn before comes back, so that a voice need not have a new one drawn each frame.
    EXPECT_EQ(openingAt(0.5004), half);
    EXPECT_EQ(openingAt(0.4997), half);
    EXPECT_GT(openingAt(0.55), half);
    EXPECT_LT(openingAt(0.45), half);

    EXPECT_EQ(openingAt(0.02), scale);
    EXPECT_EQ(mouth.clip->currentLabel(), "closed");
}

}  // namespace
}  // namespace kz
