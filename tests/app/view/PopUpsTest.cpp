/*
 * Plays through the app's pop-ups as a family would, with taps and typed text, and checks which
 * screen ends up on top, what it says and what reached the simulated device or service. Every test
 * launches the app first, since the launch itself sets some of the static state in UserData and
 * Constants that decides which pop-up is due. The test then adjusts that state and either goes
 * back to home, which reads it, or adds the pop-up to MainView itself. An outage is made by
 * swapping the platform's Http object, and ended by putting the old one back.
 */
#include <gmock/gmock.h>

#include "app/KivoZam.h"
#include "app/controller/LocalNotificationsController.h"
#include "app/controller/MainController.h"
#include "app/kzlayout/NativeText.h"
#include "app/model/api/APIManager.h"
#include "app/model/constants/Constants.h"
#include "app/model/dataschemes/UserData.h"
#include "app/sprites/Button.h"
#include "app/utils/global.h"
#include "app/view/MainView.h"
#include "app/view/interfaces/FirstLaunchTutorialView.h"
#include "app/view/popups/PopUpRateApp.h"
#include "app/view/popups/PopUpReminderParentAccount.h"
#include "platform/AudioOutput.h"
#include "support/DataTest.h"
#include "support/MenuTest.h"

namespace kz {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PopUpsTest : public MenuTest {
protected:
    // The screen that is on top after a visit to home.
    std::string revisitHome() {
        // Asks the controller directly instead of tapping a back button, so it works from whatever
        // screen or pop-up is open. The second of waiting lets a pop-up come on top of home before
        // the screen's name is read.
        KivoZam::getInstance().getMainController()->showHome();
        app->wait(1s);
        return Driver::screen();
    }
    void fill(const std::string& field, const std::string& text) {
        app->tap(field);
        // The range reaches past the end of the short texts used here, so what is typed replaces
        // the old text instead of being added to it. The tap has to come first, because type()
        // names no field.
        shown<NativeText>(field).field().selectRange(0, 1000);
        app->type(text);
    }
    static bool canPress(const char* button) { return shown<Button>(button).isActivated(); }
    // Every request fails until the result is put back.
    static std::shared_ptr<Http> breakServer() {
        // Installs a service with no answers and hands back the working one in a single step. A
        // test that goes on to a recovery must keep the result and assign it to platform().http
        // again.
        return std::exchange(platform().http, std::make_shared<ScriptedHttp>());
    }
    // Compares the text as well as waiting for the label, since an error from an earlier attempt
    // may still be showing. The ASSERT leaves only this helper when it fails; the calling test
    // carries on.
    void pressAndExpectError(const char* button, const char* textId) {
        app->tap(button);
        ASSERT_TRUE(app->waitUntil([&] { return isShown("error") && textOf("error") == global::getText(textId); }))
            << textId;
    }
    // Makes the address known to the service while leaving nobody logged in on the device. The
    // log-out has to wait until the email is set, because that is the sign that the answer to the
    // request has come in.
    void registerAna() {
        APIManager::getInstance().createParentAccount("ana@example.org", "secret", false);
        ASSERT_TRUE(app->waitUntil([] { return UserData::email == "ana@example.org"; }));
        UserData::logOutParentAccount();
    }
    // Replaces the whole settings object, so only these two store identifiers remain. The tests
    // call it after the launch, when the platform exists.
    static void configureStores() {
        platform().settings = std::make_shared<Settings>(
            Settings::Values{{"KZSpanishAppID", "123"}, {"KZSpanishPackageID", "org.example.spanish"}});
    }
};

// Several pop-ups are due at once, and each visit home shows only the first in line. Once
// notifications are settled the update takes over, and the account reminder shows only when no
// update is left.
TEST_F(PopUpsTest, HomeOffersNotificationsThenTheUpdateThenTheAccountReminder) {
    launchWithProfiles(0, {.machine = {.os = Os::ios}});
    configureStores();
    // As if the launch had not made one.
    UserData::logOutParentAccount();
    // The address has to go too: with one left behind, home would offer to log in instead of
    // reminding the parent to make an account.
    UserData::email.clear();
    UserData::sessionCounter = 3;
    Constants::UPDATE_AVAILABLE = true;
    LocalNotificationsController::authorizationAsked = false;
    ScriptedDevice& device = app->machine().device();
    EXPECT_EQ(revisitHome(), "PopUpActivationPushNotifications");
    app->tap("btnActivate");
    app->wait(100ms);
    EXPECT_EQ(device.notifying, Authorisation::authorised);

    // Closing the pop-up does not settle the matter, so it is back on the second visit. The
    // session counter is 3 here, a session in which the account reminder is due as well, which
    // shows that the update goes before it.
    for (int visit = 0; visit < 2; ++visit) {
        EXPECT_EQ(revisitHome(), "PopUpUpdate");
        app->tap("btnClose");
    }
    Constants::UPDATE_AVAILABLE = false;
    // With the update gone, session 4 brings nothing and session 6 brings the reminder. A second
    // visit in session 6 finds plain home, so the reminder comes once in a session.
    UserData::sessionCounter = 4;
    EXPECT_EQ(revisitHome(), "HomeView");
    UserData::sessionCounter = 6;
    EXPECT_EQ(revisitHome(), "PopUpReminderParentAccount");
    app->tap("btnClose");
    EXPECT_EQ(revisitHome(), "HomeView");
}

// A parent who has an account is not told that there is none, but that it is logged out, and can log in again, with
// the password of more than 20 characters that the onboarding took.
TEST_F(PopUpsTest, AfterALogOutHomeOffersToLogInAgain) {
    launchWithProfiles(0);
    // Copied before the log-out, to show further down that the login form still fills in the
    // address of the account.
    const std::string email = UserData::email;
    UserData::logOutParentAccount();
    UserData::sessionCounter = 3;
    EXPECT_EQ(revisitHome(), "PopUpParentAccountLogin");
    EXPECT_EQ(textOf("desc"), global::getText("PopUps.reminderParentAccount_loggedOut_text"));
    EXPECT_EQ(shown<NativeText>("emailTF").text(), email);
    // These 32 characters are more than the 20 that the form for a new account accepts, so the
    // login form must not apply that limit.
    fill("passwordTF", "a password for trying things out");
    app->tap("btnConnect");
    EXPECT_TRUE(app->waitUntil([] { return UserData::loggedIn; }));
    app->wait(1s);
    EXPECT_EQ(Driver::screen(), "HomeView");
}

TEST_F(PopUpsTest, EachVisitHomeMovesBothRemindersToAWeekAndTwentyDaysFromThen) {
    launchWithProfiles(1);
    ScriptedDevice& device = app->machine().device();
    EXPECT_THAT(device.notifications, testing::IsEmpty()) << "not in a first session";
    Constants::FIRST_SESSION = false;
    // The first round sets the reminders and the second, three days later, must move them. One
    // left over from the first round would fire about 4 days after the second visit instead of 7,
    // and miss the lower bound. The count of 2 shows that none is added beside the old ones.
    for (const auto away : {0h, 24h * 3}) {
        app->machine().clock().advance(away);
        const auto visit = platform().clock->unixTime();
        revisitHome();
        ASSERT_EQ(device.notifications.size(), 2U);
        for (const auto& [id, days] : {std::pair{LocalNotificationsController::INACTIVEDURING7DAYS, 7},
                                       {LocalNotificationsController::INACTIVEDURING20DAYS, 20}}) {
            const LocalNotification& reminder = device.notifications.at(id);
            SCOPED_TRACE(days);
            EXPECT_GE(reminder.fireTime, visit + std::chrono::days(days));
            // The visit's time is read before revisitHome(), which itself waits a second, so a
            // reminder may be set slightly later than that. The two seconds allow for it.
            EXPECT_LE(reminder.fireTime, visit + std::chrono::days(days) + 2s);
            EXPECT_EQ(reminder.body, global::getText("Notifications.notif_6"));
            // If getText gave back the key for a missing text, both sides of the comparison above
            // would be equal and it would pass; this line catches that.
            EXPECT_THAT(reminder.body, testing::Not(testing::HasSubstr("notif_6")));
        }
    }
}

// The update button opens exactly one page in the store, and the back key does not get rid of the
// pop-up.
TEST_F(PopUpsTest, AMandatoryUpdateLeadsToTheStoreAndNowhereElse) {
    launchWithProfiles(0);
    configureStores();
    Constants::UPDATE_AVAILABLE = Constants::MANDATORY_UPDATE = true;
    revisitHome();
    app->tap("btnUpdate");
    EXPECT_THAT(app->machine().device().webPages, ElementsAre(HasSubstr("details?id=org.example.spanish")));
    app->back();
    EXPECT_EQ(Driver::screen(), "PopUpUpdate");
    // Neither way round the update is open: there is no close button, and no point of home's play
    // button can be touched behind the pop-up.
    EXPECT_FALSE(isShown("btnClose") || Driver::touchPoint(shown("btnPlay")));
}

TEST_F(PopUpsTest, TheReminderChecksItsFormAndSurvivesARefusalAndAnOutage) {
    launchWithProfiles(0);
    registerAna();
    MainView::instance().addInterface(make<PopUpReminderParentAccount>());
    fill("emailTF", "ana@example.org");
    // Both limits are tried from either side: 5 and 21 characters are refused, 20 and 6 accepted.
    // An accepted length has to come last, because the form is sent with it right after the loop.
    for (const auto& [length, accepted] : {std::pair{5, false}, {21, false}, {20, true}, {6, true}}) {
        fill("passwordTF", std::string(length, 'x'));
        // At this point the second field is empty or still holds the password of the round before,
        // which has another length, so the two cannot match.
        EXPECT_FALSE(canPress("btnCreateAccount"));
        fill("passwordTF2", std::string(length, 'x'));
        EXPECT_EQ(canPress("btnCreateAccount"), accepted) << length;
        EXPECT_EQ(isShown("error"), !accepted);
    }
    // The form itself is in order, but registerAna() has already taken this address, so the
    // refusal comes only after the button is pressed. The button then stays off until the form
    // changes.
    pressAndExpectError("btnCreateAccount", "ParentsSection.subscription_account_error");
    EXPECT_FALSE(canPress("btnCreateAccount"));

    // The capitals are deliberate: the confirmation is expected to show the address in small
    // letters.
    fill("emailTF", "Ben@Example.org");
    const auto server = breakServer();
    pressAndExpectError("btnCreateAccount", "PopUps.apiGenericError");
    platform().http = server;
    // Pressed again without retyping anything, so an outage, unlike a refusal, must leave the form
    // filled in and the button active.
    app->tap("btnCreateAccount");
    ASSERT_TRUE(app->waitUntil([] { return isShown("confirmation"); }));
    EXPECT_THAT(textOf("confirmation.desc"), HasSubstr("ben@example.org"));
    EXPECT_TRUE(UserData::loggedIn && UserData::optin);
    app->tap("btnOK");
    EXPECT_EQ(Driver::screen(), "HomeView");
}

TEST_F(PopUpsTest, LoggingInEndsTheFirstLaunchAfterAWrongPasswordAndAnOutage) {
    launchWithProfiles(0);
    registerAna();
    // The view is held on to so that it can still be asked whether it was disposed of after it has
    // left the screen.
    const auto firstLaunch = MainView::instance().addInterface(make<FirstLaunchTutorialView>());
    app->tap("btnDiscoverKivos");
    createProfile(*app, "Ana");
    app->tap("btnAlreadyHaveAccount");
    app->back();
    // Only the form for a new account has a second password field, so seeing it shows that the
    // back key left the login form without leaving the first launch.
    EXPECT_TRUE(isShown("passwordTF2"));

    app->tap("btnAlreadyHaveAccount");
    fill("emailTF", "ana@example.org");
    fill("passwordTF", "guess");
    pressAndExpectError("btnConnect", "ParentsSection.parent_login_error");
    fill("passwordTF", "secret");
    const auto server = breakServer();
    pressAndExpectError("btnConnect", "PopUps.apiGenericError");
    platform().http = server;
    app->tap("btnConnect");
    EXPECT_TRUE(app->waitUntil([&] { return firstLaunch->isDisposed(); }));
    EXPECT_TRUE(UserData::loggedIn);
}

TEST_F(PopUpsTest, OnlyRatingAndNeverStopTheQuestion) {
    launchWithProfiles(0, {.machine = {.os = Os::ios}});
    configureStores();
    // The first tap says that the app is liked, and the second answers whether to rate it. The
    // flag is reset each round, or the true left by btnNever would carry over into the round of
    // btnRate.
    for (const auto& [button, stops] : {std::pair{"btnNo", false}, {"btnNever", true}, {"btnRate", true}}) {
        UserData::rateAppDisabled = false;
        MainView::instance().addInterface(make<PopUpRateApp>());
        app->tap("btnYes");
        app->tap(button);
        EXPECT_EQ(UserData::rateAppDisabled, stops) << button;
        EXPECT_EQ(Driver::screen(), "HomeView");
    }
    // One entry after three rounds: only btnRate went to the store, and with the identifier from
    // the settings.
    EXPECT_THAT(app->machine().device().storePages, ElementsAre("123"));
}

TEST_F(PopUpsTest, FeedbackNeedsAnAddressSomewhereAndThreeCharacters) {
    launchWithProfiles(0);
    MainView::instance().addInterface(make<PopUpRateApp>());
    app->tap("btnNo");
    struct Case {
        const char* email;
        const char* message;
        bool sendable;
    };
    // The message "né" has two characters but three bytes in UTF-8, so the minimum of three must
    // count characters. A last part of one letter, two dots in a row and a dot before the @ spoil
    // an address, while a short part in the middle does not. The last case finds a good address
    // inside other text; it must stay last and sendable, as its form is the one sent below.
    for (const auto& [email, message, sendable] : {Case{"a@b.org", "né", false},
                                                   {"a@b.o", "meh", false},
                                                   {"a@b..org", "meh", false},
                                                   {"a.@b.org", "meh", false},
                                                   {"a@b.1.de", "meh", true},
                                                   {"@ Ana <a@b.org>", "meh", true}}) {
        fill("emailTF", email);
        fill("messageTF", message);
        EXPECT_EQ(canPress("btnSend"), sendable) << email;
    }
    // The old service is not kept, as nothing needs it again. Swapped in just before the tap, the
    // new one records only what the form sends, and the pop-up has to close even though the
    // request fails.
    breakServer();
    app->tap("btnSend");
    EXPECT_EQ(Driver::screen(), "HomeView");
    const auto& sent = dynamic_cast<ScriptedHttp&>(*platform().http).requests;
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_THAT(sent[0].url, HasSubstr("emails/sendsupport/"));
    EXPECT_THAT(sent[0].body, HasSubstr("meh"));
}

TEST_F(PopUpsTest, OnAndroidEveryWayOutOfTheMicrophonePopUpGoesOn) {
    openPlace(launch(), "activities", "fruits");
    ScriptedDevice& device = app->machine().device();
    // After a refusal there is no OK to tap, and the device's settings have been opened once by
    // the time the pop-up is closed. While a reason may still be given there is no button for the
    // settings, and the back key leads on into the book.
    device.recording = Authorisation::denied;
    app->tap("btnKivoBook");
    EXPECT_FALSE(isShown("btnOK"));
    app->tap("btnClose");
    EXPECT_EQ(device.settingsOpened, 1);

    device.recording = Authorisation::shouldExplain;
    openPlace(*app, "activities", "fruits");
    app->tap("btnKivoBook");
    EXPECT_FALSE(isShown("btnSettings"));
    app->back();
    app->waitForScreen("KivoBookView");
}

// Speakers whose sound server does not answer.
class UnheardSpeakers : public AudioOutput {
public:
    void play(Source /*source*/) override {}
    [[nodiscard]] bool isHeard() const override { return false; }
};

TEST_F(PopUpsTest, WithoutSoundTheFamilyIsToldAtLaunch) {
    // Passed in with the launch because the alert is raised then; speakers swapped afterwards
    // would come too late for it.
    const auto unheard = [](Platform& platform) { platform.audio = std::make_shared<UnheardSpeakers>(); };
    openPlace(launch({.machine = {.adjust = unheard}}), "activities", "fruits");
    const std::deque<Alert>& alerts = app->machine().device().alerts;
    ASSERT_EQ(alerts.size(), 1U);
    EXPECT_EQ(alerts[0].title, global::getText("PopUps.noSound_title"));
    EXPECT_EQ(alerts[0].message, global::getText("PopUps.noSound_text"));
}

TEST_F(PopUpsTest, WithoutAMicrophoneNoPlaceThatListensOpensAndThePopUpSaysWhy) {
    openPlace(launch(), "activities", "fruits");
    // Unplugged with no permission refused, so the pop-up has to give the missing microphone as
    // its reason and offer no way to the settings, which would not help.
    app->machine().microphone().isPluggedIn = false;
    for (const char* button : {"btnKivoBook", "exp_1"}) {
        openPlace(*app, "activities", "fruits");
        app->tap(button);
        app->waitForScreen("PopUpUnauthorizedMicAndroid");
        EXPECT_EQ(textOf("desc"), global::getText("PopUps.noMicrophone_text"));
        EXPECT_FALSE(isShown("btnSettings"));
        app->tap("btnOK");
        EXPECT_EQ(Driver::screen(), "ActivitySelectionView");
    }
    EXPECT_EQ(app->machine().device().settingsOpened, 0);
}

TEST_F(PopUpsTest, OnIosARefusedMicrophoneIsExplainedAtEveryAttempt) {
    openPlace(launch({.machine = {.os = Os::ios}}), "activities", "fruits");
    app->machine().device().recording = Authorisation::denied;
    // Both the book and the speaking game listen, and the second attempt must be explained like
    // the first. The button is btnOk here, while the Android pop-up spells it btnOK.
    for (const char* button : {"btnKivoBook", "exp_1"}) {
        openPlace(*app, "activities", "fruits");
        app->tap(button);
        app->waitForScreen("PopUpUnauthorizedMic");
        app->tap("btnOk");
        EXPECT_EQ(Driver::screen(), "ActivitySelectionView");
    }
}

}  // namespace
}  // namespace kz
