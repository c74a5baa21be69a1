/*
 * Checks the app's frame around the games: version comparison, the launch with good and bad
 * settings, warnings at launch, the back key, time in the background and the microphone permission
 * steps. The launch tests alter the simulated machine before the app starts, since settings and
 * files are read during the launch. They then look at the screen, the constants or the alerts. A
 * launch has to get past its problems in each of these cases.
 */
#include "app/controller/LaunchController.h"

#include <gmock/gmock.h>

#include <fstream>

#include "app/controller/PermissionsController.h"
#include "app/model/constants/Constants.h"
#include "app/utils/AndroidHelper.h"
#include "support/AppTest.h"
#include "support/FaultyFiles.h"
#include "support/InterceptedHttp.h"

namespace kz {
namespace {

using ShellTest = AppTest;

// Compared as text, "10.0.0" would come before "4.4.0" and "4.4.10" after "4.4.9" would fail. An
// extra non-zero part makes a version newer, but "4.4" is not newer than "4.4.0". Empty or
// unreadable text is never newer in these cases.
TEST(VersionTest, IsComparedNumberByNumber) {
    for (const auto& [newer, older] : {std::pair{"10.0.0", "4.4.0"}, {"4.5.0", "4.4.10"}, {"4.4.0.1", "4.4"}}) {
        EXPECT_TRUE(isNewerVersion(newer, older)) << newer;
        EXPECT_FALSE(isNewerVersion(older, newer)) << older;
    }
    for (const char* noNewer : {"4.4.0", "4.4", "", "soon"}) EXPECT_FALSE(isNewerVersion(noNewer, "4.4.0")) << noNewer;
}

// What the store's settings file says of the newest version, and what the launch makes of it.
struct UpdateCase {
    const char* name;
    Os os;
    // None is a server that never answers.
    std::optional<HttpResponse> androidSettings;
    std::optional<HttpResponse> iosSettings;
    bool available;
    bool mandatory;
};

// GoogleTest finds this by argument type and prints the case's name in place of its raw bytes.
void PrintTo(const UpdateCase& given, std::ostream* out) {
    *out << given.name;
}

HttpResponse newest(const std::string& version, bool mandatory) {
    return {.status = 200,
            .body = "<variables><ipadApp latestVersion='" + version + "' mandatoryUpdate='" +
                    (mandatory ? "true" : "false") + "'/></variables>"};
}

class UpdateGateTest : public AppTest, public testing::WithParamInterface<UpdateCase> {};

// Both systems' files are served with different contents, so reading the wrong one changes the
// result. On iOS the Android file says 4.5.0 and mandatory, but the expected outcome comes from
// the other: available and not mandatory.
TEST_P(UpdateGateTest, ALaunchReadsItsSystemsSettingsAndGoesOnWhateverTheyAre) {
    const UpdateCase& given = GetParam();
    launch({.machine = {.os = given.os, .adjust = [&given](Platform& machine) {
                            // Wraps the machine's own http rather than dropping it, and takes its
                            // place before the launch makes its first request.
                            const auto server = std::make_shared<InterceptedHttp>(machine.http);
                            server->answers = {{"variablesAndroid.xml", given.androidSettings},
                                               {"variables.xml", given.iosSettings}};
                            machine.http = server;
                        }}});
    EXPECT_NE(Driver::screen(), "SplashScreenMultires");
    EXPECT_EQ(Constants::UPDATE_AVAILABLE, given.available);
    EXPECT_EQ(Constants::MANDATORY_UPDATE, given.mandatory);
}

// The Spanish edition is at 4.4.0.
INSTANTIATE_TEST_SUITE_P(
    Versions, UpdateGateTest,
    testing::Values(
        UpdateCase{"NewerAndRequired", Os::android, newest("4.5.0", true), newest("4.4.0", false), true, true},
        UpdateCase{"OnIos", Os::ios, newest("4.5.0", true), newest("10.0.0", false), true, false},
        UpdateCase{"TheSame", Os::android, newest("4.4.0", true), newest("5.0.0", true), false, false},
        UpdateCase{"Older", Os::android, newest("4.3.10", true), newest("5.0.0", true), false, false},
        UpdateCase{"Missing", Os::android, HttpResponse{.status = 404}, newest("5.0.0", true), false, false},
        UpdateCase{"Damaged", Os::android, HttpResponse{.status = 200, .body = "<variables"}, newest("5.0.0", true),
                   false, false},
        UpdateCase{"Silent", Os::android, std::nullopt, newest("5.0.0", true), false, false}),
    [](const testing::TestParamInfo<UpdateCase>& info) { return std::string(info.param.name); });

// The app opens all the same, and says so in its window.
class LaunchProblemTest : public AppTest {
protected:
    // Exactly one alert is allowed, so a problem may not be reported twice or bring up a second
    // warning. The size is checked before the first alert is read.
    void expectToldOf(const HeadlessOptions& machine, const std::string& title, const std::string& mentions) {
        launch({.machine = machine});
        EXPECT_TRUE(Driver::started());
        const std::deque<Alert>& alerts = app->machine().device().alerts;
        ASSERT_EQ(alerts.size(), 1U);
        EXPECT_EQ(alerts[0].title, title);
        EXPECT_THAT(alerts[0].message, testing::HasSubstr(mentions));
    }
};

TEST_F(LaunchProblemTest, ASettingsLineThatCannotBeReadIsSkippedAndNamed) {
    const std::string settings = testing::TempDir() + "/kivozam-launch-problem.conf";
    std::ofstream(settings) << "\xEF\xBB\xBF# from an editor that marks UTF-8\nkzbase =\nAPIPassword hunter2\n";
    expectToldOf({.settingsFile = settings}, "Check the settings file", settings);
    EXPECT_THAT(app->machine().device().alerts[0].message,
                testing::AllOf(testing::HasSubstr("Line 3 "), testing::Not(testing::HasSubstr("hunter2"))));
}

TEST_F(LaunchProblemTest, ADataFolderThatCannotBeWrittenIsNamed) {
    expectToldOf({.adjust =
                      [](Platform& machine) {
                          const auto files = std::make_shared<FaultyFiles>(machine.files);
                          // Set before the launch, so the app's first attempt to save already
                          // fails.
                          files->readOnly = true;
                          machine.files = files;
                      }},
                 "Progress is not being saved", "/kivozam/spanish");
}

TEST_F(LaunchProblemTest, AFileWhereTheDataFolderShouldBeIsNamed) {
    const TestFolder home;
    // A plain file takes the name of the folder the app would create, so the folder cannot be
    // made. The message must end with this path on a line of its own.
    const std::filesystem::path inTheWay = home.path() / "kivozam";
    std::ofstream(inTheWay) << "not a folder";
    expectToldOf({.dataHome = home.path()}, "Progress is not being saved", "a file stands where its folder should be");
    EXPECT_THAT(app->machine().device().alerts[0].message, testing::EndsWith('\n' + inTheWay.string()));
}

TEST_F(ShellTest, TheBackKeyGoesToTheLatestCallerThatIsStillThere) {
    launch();
    std::string heard;
    Owner screen;
    Owner popUp;
    AndroidHelper::instance().onBackAndroid(&screen).add(&screen, [&] { heard += "screen "; });
    AndroidHelper::instance().onBackAndroid(&popUp).add(&popUp, [&] {
        heard += "pop-up ";
        // The pop-up withdraws from inside its own callback. The first press therefore reaches the
        // pop-up alone, and the second falls to the screen below it.
        popUp.cancelAll();
    });
    app->back();
    app->back();
    EXPECT_EQ(heard, "pop-up screen ");
}

TEST_F(ShellTest, OnlyALongStayInTheBackgroundEndsTheApp) {
    launch();
    // Two stays, each one second short of the limit. Together they exceed it, so the app would
    // have ended if the time were added up over several stays.
    for (int stay = 0; stay < 2; ++stay) {
        app->setActive(false);
        app->wait(Constants::ANDROID_IDLE_TIME_BEFORE_CLOSING_APP - 1s);
        app->setActive(true);
    }
    EXPECT_FALSE(Runtime::current().hasExited());
    app->setActive(false);
    app->wait(Constants::ANDROID_IDLE_TIME_BEFORE_CLOSING_APP + 1s);
    EXPECT_TRUE(Runtime::current().hasExited());
}

TEST_F(ShellTest, EveryMicrophoneCheckEndsInAllowedOrGivenUp) {
    using enum Authorisation;
    // Each row gives the stored status, the user's answer if asked, and the steps expected in
    // order. With authorised or restricted the answer has no effect. No answer at all leads
    // straight to the final step, without the denied one.
    const struct {
        Authorisation status{};
        std::optional<Authorisation> answer;
        const char* steps = nullptr;
    } cases[] = {
        {authorised, denied, "allowed "},
        {notDetermined, authorised, "allowed "},
        {shouldExplain, authorised, "explain allowed "},
        {notDetermined, denied, "denied final "},
        {notDetermined, std::nullopt, "final "},
        {restricted, authorised, "denied final "},
    };
    ScriptedDevice& device = launch().machine().device();
    // Without a settings page to send the user to, a refusal ends in the final step.
    device.hasSettings = false;
    for (const auto& tried : cases) {
        device.recording = tried.status;
        device.recordingAnswer = tried.answer;
        std::string steps;
        const auto step = [&](const std::string& name) {
            // The name is copied because the view outlives this call, while steps is shared by all
            // views of the round.
            return make<ViewCallback>([&steps, name](ViewCallback& shown) {
                steps += name + " ";
                // Reports the step as done at once, which lets the loop go on to the next one
                // without a user.
                shown.onDone.dispatch();
            });
        };
        PermissionsController::instance().loop(step("allowed"), step("explain"), step("denied"), step("final"));
        app->wait(1s);
        EXPECT_EQ(steps, tried.steps);
    }
}

}  // namespace
}  // namespace kz
