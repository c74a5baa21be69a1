#include <gmock/gmock.h>

#include <set>

#include "app/activities/ActivityController.h"
#include "players/Players.h"
#include "support/AppTest.h"

namespace kz {
namespace {

// Tom's studio, played as a child plays it and watched through the scene.
class WeatherExpTest : public AppTest {
protected:
    ActivityView& start(int level) {
        startGame(launch({.machine = {.edition = "english"}}), "weather", "exp", level);
        return *runningGame()->aview;
    }

    // The cities whose weather icon has taken the place of their dot.
    static int settledCities(ActivityView& view) {
        int settled = 0;
        for (const auto& child : view.ui->child("map").children()) {
            const auto& city = dynamic_cast<const MovieClip&>(*child);
            if (city.child("weather").alpha == 1 && !city.child("marker").visible) ++settled;
        }
        return settled;
    }
};

class WeatherLevelTest : public WeatherExpTest, public testing::WithParamInterface<int> {};

// At level 3, where the weather is said in a sentence, the rainbow never comes; below it, once in each round of the
// ten weathers.
TEST_P(WeatherLevelTest, TheRainbowIsNeverAskedAtLevelThree) {
    ActivityView& view = start(GetParam());
    std::vector<std::string> asked{view.target()};
    for (int item = 0; item < 9; ++item) asked.push_back(playToNextWord(*app, Skill::perfect));
    EXPECT_EQ(std::ranges::count(asked, "rainbow"), GetParam() < 3 ? 1 : 0);
    if (GetParam() == 3) {
        const std::set<std::string> distinct(asked.begin(), asked.end());
        EXPECT_EQ(distinct.size(), 9U) << "the nine other weathers, each once";
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, WeatherLevelTest, testing::Values(2, 3));

// Eight weathers settle on the eight cities; the ninth finds the map cleared, its dots back and its icons gone.
TEST_F(WeatherExpTest, ANewRoundOverTheMapStartsAfterEightCities) {
    ActivityView& view = start(1);
    for (int item = 0; item < 7; ++item) playToNextWord(*app, Skill::perfect);
    app->wait(500ms);
    EXPECT_EQ(settledCities(view), 7);
    playToNextWord(*app, Skill::perfect);
    EXPECT_EQ(settledCities(view), 0);
    for (const auto& child : view.ui->child("map").children()) {
        const auto& city = dynamic_cast<const MovieClip&>(*child);
        EXPECT_EQ(city.currentFrame(), 1) << city.name << " shows its dot";
        EXPECT_EQ(city.child("weather").alpha, 0) << city.name;
    }
    playToNextWord(*app, Skill::perfect);
    app->wait(500ms);
    EXPECT_EQ(settledCities(view), 1);
}

// A skipped city keeps its dot, no longer ringed, and gets no weather until the map is cleared.
TEST_F(WeatherExpTest, ASkippedCityKeepsItsNameAndNoWeather) {
    ActivityView& view = start(1);
    playToNextWord(*app, Skill::idle);
    app->wait(500ms);
    EXPECT_EQ(settledCities(view), 0);
    int ringed = 0;
    for (const auto& child : view.ui->child("map").children()) {
        const auto& city = dynamic_cast<const MovieClip&>(*child);
        EXPECT_EQ(city.currentFrame(), 1) << city.name << " shows its dot";
        EXPECT_EQ(city.child("weather").alpha, 0);
        if (city.child("marker").visible) ++ringed;
    }
    EXPECT_EQ(ringed, 1) << "only the city of the new weather is ringed";
}

// A skipped weather goes off the television soon after the skip, which stays dark until the next; that one opens out
// to the full screen. Nothing of it floats over the studio meanwhile.
TEST_F(WeatherExpTest, ASkippedWeatherGoesOffTheTelevisionBeforeTheNextComes) {
    ActivityView& view = start(3);
    const MovieClip& television = view.ui->child("television");
    const double height = television.scaleY;
    EXPECT_FALSE(view.ui->find<DisplayObject>("cloud"));
    for (int skip = 0; skip < 2; ++skip) {
        const std::string skipped = view.target();
        ASSERT_TRUE(app->waitUntil([&] { return view.target().empty(); }, 25s));
        app->wait(300ms);
        EXPECT_EQ(television.alpha, 1) << "it is still there as Tom looks sorry";
        EXPECT_EQ(television.currentLabel(), skipped);
        app->wait(600ms);
        EXPECT_EQ(television.alpha, 0) << "gone well before the next weather";
        ASSERT_TRUE(app->waitUntil([&] { return !view.target().empty(); }, 3s));
        EXPECT_EQ(television.currentLabel(), view.target());
        app->wait(600ms);
        EXPECT_EQ(television.alpha, 1);
        EXPECT_DOUBLE_EQ(television.scaleY, height);
    }
}

}  // namespace
}  // namespace kz
