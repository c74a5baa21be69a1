/*
 * Opens the parents' area on a phone and works its tabs: the account, the children, their report
 * and the help. Requests are answered from server->answers, and without a configured server the
 * area has to say that the service is missing. Most checks go through popups, which must be closed
 * before the page under them can be used again, so the fixture's tells both checks a message and
 * closes it. Children's data is set directly in UserData, and the page is then opened or rebuilt
 * to show it.
 */
#include "app/kzlayout/core/LoadingCover.h"
#include "app/kzlayout/extensions/elements/BoxVerticalCollapsibleElement.h"
#include "app/model/api/APIManager.h"
#include "app/model/dataschemes/UserData.h"
#include "app/utils/DataFormat.h"
#include "app/utils/global.h"
#include "platform/Device.h"
#include "platform/Settings.h"
#include "runtime/io/File.h"
#include "runtime/io/Hashes.h"
#include "support/PortraitTest.h"

namespace kz {
namespace {

class ParentsAreaTest : public PortraitTest {
protected:
    void openArea(const std::vector<std::string>& children = {}, const DriveOptions& options = {}) {
        launchOnPhone(options);
        for (const auto& name : children) AccountManager::createAccount(name, "008");
        openPlace(*app, "parents");
    }

    void scrollTo(const std::string& name) {
        // Each drag moves the page up by about 400, and the wait lets it come to rest before the
        // position is read again. After eight drags it gives up without a failure, so a name that
        // is still too low shows up in the caller's next step.
        for (int drags = 0; drags < 8 && middleOf(name).y > 1000; ++drags) {
            app->drag({20, 900}, {20, 500});
            app->wait(1s);
        }
    }

    // Whether the message with that title is up, with no overlay over it. It is then closed.
    bool tells(const std::string& titleKey) {
        // A message that does not match is left open, while a match is closed, so a second call
        // for the same message gives false. Anything else to be read from the message has to be
        // checked first, as tellsServiceMissing does.
        if (LoadingCover::isUp || popup() != "PopupMessage" || !shows(global::getText(titleKey))) return false;
        press("btnClose");
        return true;
    }

    // Whether the message says that this copy has no server for what was asked. It is then closed.
    bool tellsServiceMissing() { return shows(global::getText("PopUps.service_missing")) && tells(serverIssue); }
    // A server that is set but refuses every connection, for the tests that answer its requests themselves.
    static void setServer() {
        // Replaces the settings as a whole, so values set earlier in a test are gone afterwards.
        platform().settings = std::make_shared<Settings>(Settings::Values{{"kzbase", "https://127.0.0.1:1/"}});
    }

    static constexpr const char* serverIssue = "PopUps.server_issue_title";
};

TEST_F(ParentsAreaTest, AfterALogOutOnlyTheRightPasswordOpensIt) {
    openArea();
    EXPECT_FALSE(isShown("tab3")) << "there are no children yet";
    press("account_logOut_btn");
    press("btn_noAccount");
    submit("btn_doCreateAccount", "ana@example.org", "Contraseña é");
    EXPECT_TRUE(shows("ana@example.org"));

    press("account_logOut_btn");
    // The wrong password is the right one without its last letter, ending in a space. It must
    // fail, so the comparison may neither trim nor stop at the accented letter.
    submit("btn_connect", "ana@example.org", "Contraseña ");
    EXPECT_EQ(paragraph("errorText"), global::getText("PopUps.login_form_error"));
    EXPECT_FALSE(UserData::loggedIn);

    // The tab under the form is rebuilt meanwhile, which must not leave the form waiting for ever.
    server->answers["gethash"] = std::nullopt;
    press("btn_connect");
    // The change of connection comes while the log-in request is hanging. The signal sent by hand
    // then stands for its time-out, and the form must still hear it and take its cover down.
    app->machine().device().setConnection(Connection::wideArea);
    app->wait(100ms);
    APIManager::getInstance().APINotAvailable.dispatch("timed out");
    EXPECT_FALSE(LoadingCover::isUp);
    server->answers.clear();

    submit("btn_connect", "ana@example.org", "Contraseña é");
    EXPECT_TRUE(UserData::loggedIn);
    EXPECT_EQ(popup(), "");
    press("btnBack");
    app->waitForScreen("HomeView");
}

// Once, at the log-in, the parent hears why the password no longer opens the account, and where its file went.
TEST_F(ParentsAreaTest, ALogInToAnAccountWhoseFileWasDamagedSaysSoAndWhere) {
    openArea();
    press("account_logOut_btn");
    press("btn_noAccount");
    submit("btn_doCreateAccount", "ana@example.org", "secret");
    press("account_logOut_btn");
    // An account's file is named by the SHA-256 of its address in lower case. Half a JSON object
    // is written over it, and the log-in moves it aside with .damaged-1.json in place of .json.
    const File account = File::storage("accounts/" + Hashes::sha256("ana@example.org") + ".json");
    account.write(R"({"hash": "12)");
    submit("btn_connect", "ana@example.org", "secret");
    const std::string setAside = Files::Path(account.path()).replace_extension(".damaged-1.json").string();
    EXPECT_EQ(paragraph("errorText"), global::getText("PopUps.login_form_damaged", {{"file", setAside}}));
    // The damaged file has been set aside by now, so the same press gets the ordinary error of a
    // failed log-in.
    press("btn_connect");
    EXPECT_EQ(paragraph("errorText"), global::getText("PopUps.login_form_error"));
    EXPECT_FALSE(UserData::loggedIn);
}

// The log-in form after a log-out has no close button: a parent who forgot the password leaves by the back key, or with
// a finger or the mouse by the back arrow, while the tabs wait under the form.
TEST_F(ParentsAreaTest, TheBackKeyAndTheBackArrowLeaveItWhereTheLogInFormCannotBeClosed) {
    for (const bool byKey : {true, false}) {
        SCOPED_TRACE(byKey ? "back key" : "back arrow");
        // The second round goes on with the running app, so it opens the area again without
        // another launch.
        byKey ? openArea() : openPlace(*app, "parents");
        press("account_logOut_btn");
        ASSERT_EQ(popup(), "LoginScreen");
        EXPECT_FALSE(Driver::touchPoint(Driver::find("tab5")));
        byKey ? app->back() : app->tap("btnBack");
        app->waitForScreen("HomeView");
        EXPECT_FALSE(UserData::loggedIn);
    }
}

TEST_F(ParentsAreaTest, RestoresProfilesFromACode) {
    openArea({"Lea"});
    const std::string record = DataFormat::toMongoFormat();
    // The record was taken while the child was still called Lea. Changing the name now means that
    // finding Lea again later proves the restored record was applied.
    UserData::accountList.front()->username = "Replaced";
    scrollTo("account_restoreData_btn2");
    const auto& code = shown<InputTextElement>("restoreDataInput");
    fillIn(*app, "restoreDataInput", "ABC12-345");
    press("account_restoreData_btn2");
    EXPECT_TRUE(tellsServiceMissing()) << "without a server no code can be right";
    EXPECT_EQ(code.actualStatus(), InputTextElement::STATE_NORMAL);

    setServer();
    // A reply that the code is unknown marks the field and writes under it, as the parent can
    // correct that. A failing server gives a popup instead. Success clears the text, the mark and
    // the error together.
    server->answers["restore"] = {.status = 200, .body = "dataRestoreID not found"};
    press("account_restoreData_btn2");
    EXPECT_EQ(code.actualStatus(), InputTextElement::STATE_ERROR);
    EXPECT_EQ(paragraph("restoreError"), global::getText("ParentsSection.account_restoreData_error"));

    server->answers["restore"] = {.status = 500};
    press("account_restoreData_btn2");
    EXPECT_TRUE(tells(serverIssue));

    server->answers["restore"] = {.status = 200, .body = record};
    press("account_restoreData_btn2");
    EXPECT_TRUE(tells("ParentsSection.account_restoreData_success_title"));
    EXPECT_EQ(UserData::accountList.at(0)->username, "Lea");
    EXPECT_EQ(code.text(), "");
    EXPECT_EQ(code.actualStatus(), InputTextElement::STATE_NORMAL);
    EXPECT_EQ(paragraph("restoreError"), "");

    server->answers["restore"] = std::nullopt;
    press("account_restoreData_btn2");
    app->machine().device().setConnection(Connection::none);
    app->wait(100ms);
    EXPECT_TRUE(tells(serverIssue));
}

TEST_F(ParentsAreaTest, AFormDoesNoLayoutWorkAtRestNorWhileItScrolls) {
    openArea();
    scrollTo("restoreDataInput");
    fillIn(*app, "restoreDataInput", "ABC");
    // The typing may still cause layout work, so the page is given a second to settle before
    // counting starts. From then on each rebuild of any view found adds to passes, through three
    // seconds of rest and a drag.
    app->wait(1s);
    int passes = 0;
    Owner counting;
    const auto views = Driver::findAll<BaseLayoutView>();
    ASSERT_GT(views.size(), 1U) << "the page and the views of its boxes";
    for (const auto& view : views) view->onRebuild.add(&counting, [&] { ++passes; });
    app->wait(3s);
    app->drag({20, 500}, {20, 900}, 500ms);
    app->wait(2s);
    EXPECT_EQ(passes, 0);
}

TEST_F(ParentsAreaTest, ADeletionRequestIsASuccessOnlyWhenItWentOut) {
    openArea();
    scrollTo("account_deleteData_btn");
    press("account_deleteData_btn");
    press("btn_confirm");
    EXPECT_TRUE(tellsServiceMissing());

    setServer();
    // A 200 reply whose body is a mailer's error is reported as a failure, so the parent is not
    // told that a request went out when it did not.
    const std::pair<HttpResponse, const char*> cases[] = {
        {{.status = 503}, serverIssue},
        {{.status = 200, .body = "Mailer Error"}, serverIssue},
        {{.status = 200, .body = "ok"}, "ParentsSection.account_deleteData_success_title"},
    };
    for (const auto& [answer, title] : cases) {
        server->answers["sendsupport"] = answer;
        press("account_deleteData_btn");
        press("btn_confirm");
        EXPECT_TRUE(tells(title)) << answer.body;
    }
}

TEST_F(ParentsAreaTest, ShowsChildrenAsTheyAreNamedAndSetsTheirStrictness) {
    // The first name looks like markup and has to appear letter for letter, without being read as
    // bold text or as an ampersand. The empty one is shown as [Undefined].
    openArea({"<b>Al&amp;", ""}, {.machine = {.edition = "english"}});
    UserData::accountList[1]->avatar = "999";
    press("tab3");
    EXPECT_TRUE(shows("<b>Al&amp;"));
    EXPECT_TRUE(shows("[Undefined]"));

    scrollTo("handle");
    // The handle found is the first child's. Dragging it right sets that child to 1, while the
    // second child keeps 2.
    app->drag(middleOf("handle"), middleOf("handle") + Point{130, 0});
    EXPECT_EQ(UserData::accountList[0]->soapBoxDifficulty, 1);
    EXPECT_EQ(UserData::accountList[1]->soapBoxDifficulty, 2);
}

TEST_F(ParentsAreaTest, TheReportCountsWordsAnsweredRightTwiceAboveLevelOneAndSaysWhy) {
    openArea({"Lea"}, {.machine = {.edition = "english"}});
    AccountData& lea = *UserData::accountList[0];
    // Records a finished game whose key is made of theme, kind and level, with the given number of
    // right answers for the word red. Level 2 adds one and level 3 another, and these two, from
    // different games of one theme, make red count as one word.
    const auto finished = [&](const std::string& key, int valid) {
        lea.activitiesPlayed.push_back(key);
        lea.activitySummaries[key] = make<ActivitySummary>();
        lea.activitySummaries[key]->scorePerWords["red"].valid = valid;
    };
    // A first game: its right answers, at level 1, teach no word yet.
    finished("colors-comp-1", 0);
    press("tab3");
    EXPECT_EQ(textOf("words"), "0");
    EXPECT_TRUE(shows(global::getText("ParentsSection.children_kivoreport_words_note")));

    finished("colors-comp-2", 1);
    // Going to another tab and back builds the report again, so that it takes in the game just
    // added.
    press("tab4");
    press("tab3");
    EXPECT_EQ(textOf("words"), "0") << "one right answer";
    finished("colors-exp-3", 1);
    press("tab4");
    press("tab3");
    EXPECT_EQ(textOf("words"), "1") << "the second, in another game of the theme";
}

TEST_F(ParentsAreaTest, HelpOpensOneAnswerAtATimeAndTheSiteIfThereIsOne) {
    openArea({}, {.machine = {.language = "fr"}});
    press("tab5");
    press("support_btn");
    EXPECT_TRUE(tellsServiceMissing());
    platform().settings = std::make_shared<Settings>(Settings::Values{{"websiteURL", "https://example.org"}});
    press("support_btn");
    // The link carries the language the app was launched in and the family's stringID.
    EXPECT_EQ(app->machine().device().webPages, std::vector{"https://example.org/fr/aide/?info=" + UserData::stringID});

    press("question1");
    press("question2");
    EXPECT_TRUE(shown<BoxVerticalCollapsibleElement>("question1").isCollapsed());
    EXPECT_TRUE(shows(global::getText("ParentsSection.faq_text2")));
}

}  // namespace
}  // namespace kz
