#include "app/activities/beach/comp/BeachCompController.h"

#include <gmock/gmock.h>

#include "support/RuntimeTest.h"

namespace kz {
namespace {

using testing::IsEmpty;

// The swimmer moves only up and down: a piece that has floated past him can never be the one asked for.
class BeachCompModelTest : public RuntimeTest {
protected:
    BeachCompModel& start(int level) {
        AccountManager::currentThemeSelected = "beach";
        AccountManager::currentActivityLevel = level;
        model = make<BeachCompModel>();
        model->newItem.add(this, [this](const std::string& target) { targets.push_back(target); });
        model->init();
        runFor(4 * 1700ms);
        return *model;
    }

    Ref<BeachCompModel> model;
    std::vector<std::string> targets;
};

TEST_F(BeachCompModelTest, AsksOnlyForAPieceStillOnItsWayToTheSwimmer) {
    start(2);
    ASSERT_GE(model->onStage().size(), 3u);
    // The newest piece alone is still to come; the older ones have passed him.
    const std::string coming = model->onStage().back();
    model->stillToCome = [&] { return std::vector{coming}; };
    for (int round = 0; round < 8; ++round) model->setNewItem();
    EXPECT_EQ(targets, std::vector<std::string>(8, coming));
}

TEST_F(BeachCompModelTest, WithAllPiecesPastTheSwimmerAsksAgainLater) {
    start(2);
    std::vector<std::string> coming;
    model->stillToCome = [&] { return coming; };
    model->setNewItem();
    runFor(2500ms);
    EXPECT_THAT(targets, IsEmpty());
    coming = {model->onStage().back()};
    runFor(1s);
    EXPECT_EQ(targets, coming);
}

}  // namespace
}  // namespace kz
