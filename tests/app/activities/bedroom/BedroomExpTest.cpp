#include <gmock/gmock.h>

#include <set>

#include "app/activities/ActivityController.h"
#include "app/activities/bedroom/exp/BedroomExpModel.h"
#include "app/model/ActivityContent.h"
#include "drive/Places.h"
#include "players/Players.h"
#include "support/AppTest.h"

namespace kz {
namespace {

class BedroomExpTest : public AppTest {};

// What stands on the desk or lies on the bed comes after it in every round, and every round brings every word once.
TEST_F(BedroomExpTest, WhatStandsOnSomethingComesAfterItInEveryRound) {
    startGame(launch({.machine = {.edition = "french"}}), "bedroom", "exp", 1);
    std::vector<std::string> words = ActivityContent::themeWords();
    std::ranges::sort(words);
    std::set<std::vector<std::string>> orders;
    const auto model = make<BedroomExpModel>();
    for (int round = 0; round < 12; ++round) {
        std::vector<std::string> drawn;
        for (std::size_t item = 0; item < words.size(); ++item) {
            model->setNewItem();
            drawn.push_back(model->currentItem());
        }
        orders.insert(drawn);
        const auto place = [&](const char* key) { return std::ranges::find(drawn, key) - drawn.begin(); };
        for (const auto& [first, second] : BedroomExpModel::comesFirst) {
            EXPECT_LT(place(first), place(second)) << first << " " << second << " in round " << round;
        }
        std::ranges::sort(drawn);
        EXPECT_EQ(drawn, words);
    }
    EXPECT_GT(orders.size(), 10U) << "the rounds are shuffled";
}

// A rejected answer fails the girl's wand, and her wish stays on show to be named.
TEST_F(BedroomExpTest, ARejectedAnswerFailsTheWandAndKeepsTheWish) {
    startGame(launch(), "bedroom", "exp", 2);
    const Ref<ActivityView> view = runningGame()->aview;
    const std::string wished = view->target();
    app->takeSounds();
    play(*app, Skill::wrong, 1500ms);
    EXPECT_THAT(app->takeSounds(), testing::Contains("wandWrong"));
    EXPECT_EQ(view->ui->child("bedroom.girl.sparkle").currentLabel(), "fizzle");
    EXPECT_EQ(view->ui->child("bedroom.girl.body").currentLabel(), "wrongAnswer");
    EXPECT_EQ(view->target(), wished);
    EXPECT_EQ(view->ui->child("bedroom.girl.bubble").alpha, 1);
    EXPECT_EQ(view->ui->child("bedroom." + wished).alpha, 0) << "only a good answer brings it into the room";
}

// The room is furnished from the start: each thing waits at its place as a faded shape, and a named one comes in its
// own colours in place of that shape, while the rest keep theirs.
TEST_F(BedroomExpTest, TheRoomIsFurnishedFromTheStartAndANamedThingComesToColour) {
    startGame(launch({.machine = {.edition = "english"}}), "bedroom", "exp", 1);
    const Ref<ActivityView> view = runningGame()->aview;
    for (const std::string& word : ActivityContent::themeWords()) {
        EXPECT_TRUE(view->ui->child("shapes." + word).isShown()) << word;
        EXPECT_EQ(view->ui->child("bedroom." + word).alpha, 0) << word;
    }
    const std::string wished = view->target();
    playToNextWord(*app, Skill::perfect);
    EXPECT_EQ(view->ui->child("bedroom." + wished).alpha, 1);
    EXPECT_FALSE(view->ui->child("shapes." + wished).isShown()) << "its faded shape shows under it";
    for (const std::string& word : ActivityContent::themeWords()) {
        if (word != wished) {
            EXPECT_TRUE(view->ui->child("shapes." + word).isShown()) << word;
        }
    }
}

}  // namespace
}  // namespace kz
