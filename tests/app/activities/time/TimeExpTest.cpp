#include "app/activities/time/exp/TimeExpView.h"

#include <cmath>

#include "app/activities/ActivityController.h"
#include "app/activities/time/comp/TimeCompController.h"
#include "app/controller/KivoSREngineManager.h"
#include "app/model/account/AccountManager.h"
#include "app/model/constants/Constants.h"
#include "catalogue/Catalogue.h"
#include "players/Players.h"
#include "runtime/core/Text.h"
#include "runtime/text/TextField.h"
#include "support/AppTest.h"

namespace kz {
namespace {

TEST(TimeHandsTest, PointAtTheirHourClockwiseFromTheThree) {
    for (const auto& [hour, rotation] : {std::pair{3.0, 0.0},
                                         {6.0, 90.0},
                                         {9.0, 180.0},
                                         {10.0, -150.0},
                                         {12.0, -90.0},
                                         {0.0, -450.0},
                                         {1.0, -420.0},
                                         {7.5, 135.0}}) {
        EXPECT_DOUBLE_EQ(TimeExpView::getAngleByHour(hour), rotation) << hour;
    }
}

// The speaking game at level 2 with a child who speaks into the microphone.
class TimeExpTest : public AppTest {
protected:
    ExpView& start() {
        startGame(launch({.machine = {.edition = "english"}}), "time", "exp", 2);
        view = dynamic_cast<ExpView*>(runningGame()->aview.get());
        runningGame()->amodel->newItem.add(&listening, [this](const std::string& key) { items.push_back(key); });
        return *view;
    }

    // Presses the speech button and says the time.
    void say(const std::string& key) {
        ASSERT_TRUE(app->touch(view->soundTool));
        ASSERT_TRUE(app->waitUntil([&] { return view->soundTool->state() == "listening"; }));
        const auto& words = Catalogue::find(Language::english, "time")->words;
        app->machine().voice().say(std::ranges::find(words, key, &Catalogue::Word::key)->phrase);
        app->waitUntil([&] { return view->soundTool->state() != "listening"; });
    }

    [[nodiscard]] MovieClip& hand(const char* name) const {
        return dynamic_cast<const MovieClip&>(view->presented()).child(std::string("hands.") + name);
    }

    ExpView* view = nullptr;
    Owner listening;
    std::vector<std::string> items;
};

// From the moment a clock stands on the counter, its dial reads as the digits of the alarm clock beside it, the hour
// hand part of the way on to the next hour, and it stays so through the clockmaker's joy. His art tells when his face
// is free: the mouth is there from the start, and back after his joy.
TEST_F(TimeExpTest, TheDialTellsTheTimeOfTheDigits) {
    start();
    EXPECT_TRUE(Driver::find("mouth"));
    const auto expectDialAsDigits = [&] {
        const std::string digits = view->ui->textField("alarmClock.text").text();
        ASSERT_EQ(digits.size(), 5U) << digits;
        const int hours = std::stoi(digits.substr(0, 2));
        const int minutes = std::stoi(digits.substr(3, 2));
        // Degrees from the 12, clockwise, of a hand drawn pointing at the 3.
        const auto apart = [](double rotation, double fromTwelve) {
            return std::abs(std::remainder(rotation + 90 - fromTwelve, 360));
        };
        EXPECT_LT(apart(hand("minuteHand").rotation, minutes * 6), 1e-6) << digits;
        EXPECT_LT(apart(hand("hourHand").rotation, (hours % 12) * 30 + minutes * 0.5), 1e-6) << digits;
    };
    expectDialAsDigits();
    const std::string key = view->target();
    EXPECT_EQ(view->ui->textField("alarmClock.text").text(), TimeCompModel::digitalTime(*view->ui, key));
    say(key);
    ASSERT_TRUE(app->waitUntil([&] { return view->target().empty(); }));
    EXPECT_FALSE(Driver::find("mouth"));
    app->wait(500ms);
    expectDialAsDigits();
    EXPECT_TRUE(app->waitUntil([] { return Driver::find("mouth") != nullptr; }, 1500ms));
    ASSERT_TRUE(app->waitUntil([&] { return !view->target().empty(); }));
    EXPECT_NE(view->target(), key);
    expectDialAsDigits();
}

// The skipped clock is put away and the view asks for the next one itself: an answer heard in between must not bring a
// second one.
TEST_F(TimeExpTest, AnAnswerWhileTheSkippedClockGoesBringsNoSecondItem) {
    start();
    // Judged on the device, at once.
    Constants::USE_SOAPBOX = false;
    const std::string skipped = view->target();
    app->wait(20s);
    ASSERT_TRUE(view->target().empty());
    KivoSREngineManager::resultReceived.dispatch({Text::replaceAll(Text::upper(skipped), "_", " ")});
    app->wait(4s);
    EXPECT_EQ(items.size(), 1U);
    EXPECT_EQ(AccountManager::currentAccountSelected->currentActivitySummary->goodAnswers(), 0);
}

}  // namespace
}  // namespace kz
