/*
 * Tests the account, restore, mail and speech calls of the API manager, with and without a
 * configured server. Signals and callbacks write short words into one list, which a test empties
 * after each step, so order and number are checked along with content. Servers are either
 * scripted, with a fixed answer or none, or a real one on a local socket. The restart helper shows
 * which state was saved, since it survives only if it was written to storage.
 */
#include "app/model/api/APIManager.h"

#include "app/KivoCredentials.h"
#include "app/model/account/AccountManager.h"
#include "app/model/api/UploadPostHelper.h"
#include "app/model/dataschemes/UserData.h"
#include "runtime/core/Runtime.h"
#include "runtime/core/Text.h"
#include "runtime/io/File.h"
#include "runtime/io/Hashes.h"
#include "services/WebApiService.h"
#include "support/DataTest.h"
#include "support/LoopbackServer.h"

namespace kz {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using namespace std::string_literals;

class APIManagerTest : public DataTest {
protected:
    // The members below are initialised before this body runs, so api and note are ready for use
    // although they are declared last.
    APIManagerTest() {
        start();
        api.APINotAvailable.add(this, [this] { heard.emplace_back("unavailable"); });
        api.parentAccountLoginResult.add(this, note);
        api.parentAccountCreationResult.add(this, note);
        api.accountDataError.add(this, [this] { heard.emplace_back("no data"); });
        api.accountDataReceived.add(this, [this](const nlohmann::json& record) {
            // A record that arrives is applied straight away. The word tells whether it was taken
            // over, apart from "no data", which means that no record was delivered at all.
            heard.emplace_back(DataFormat::restoreAccountData(record) ? "restored" : "refused");
        });
    }

    // Waits for at least count entries but returns everything heard, so an extra entry that has
    // already come makes ElementsAre fail. Later ones turn up in the next call.
    std::vector<std::string> outcomes(std::size_t count = 1) {
        runUntil([&] { return heard.size() >= count; });
        return std::exchange(heard, {});
    }
    static ScriptedHttp& answerAllWith(int status, const std::string& body) {
        ScriptedHttp& http = scriptHttp();
        // Status and body are copied into the lambda, because it is called after this function has
        // returned.
        http.answer = [=](const HttpRequest&) { return HttpResponse{status, body}; };
        return http;
    }

    // The life of one account from log-in before it exists to changed settings. It runs on the
    // built-in service and over a socket, so both must give the same words in the same order.
    void liveThroughAnAccount() {
        api.loginToParentAccount("mum@home.org", "sésame & co");
        EXPECT_THAT(outcomes(), ElementsAre("Account inexistant"));
        api.createParentAccount("Mum@Home.org", "sésame & co", true);
        // Creating an account reports twice: the creation itself, with a text after "ok-", and
        // then the log-in that follows from it.
        EXPECT_THAT(outcomes(2), ElementsAre(HasSubstr("ok-"), "ok"));
        restart();
        EXPECT_EQ(std::tuple(UserData::loggedIn, UserData::email), std::tuple(true, "mum@home.org"));
        // A second account under the same address is refused, and the next log-in shows that the
        // old password was not replaced.
        api.createParentAccount("mum@home.org", "taken over", false);
        EXPECT_THAT(outcomes(), ElementsAre("Account already exists"));

        UserData::logOutParentAccount();
        api.loginToParentAccount("mum@home.org", "taken over");
        EXPECT_THAT(outcomes(), ElementsAre("Email or password incorrect"));
        EXPECT_FALSE(UserData::loggedIn);
        api.loginToParentAccount("MUM@home.org", "sésame & co");
        EXPECT_THAT(outcomes(), ElementsAre("ok"));

        api.getEmailOptinStatus("mum@home.org", note);
        EXPECT_THAT(outcomes(), ElementsAre("true"));
        api.setEmailOptinStatus("mum@home.org", false, note);
        EXPECT_THAT(outcomes(), ElementsAre("OK"));
        restart();
        // The address is kept as typed at the last log-in, though creation had put it in lower
        // case. Upper case makes no difference to which account is found.
        EXPECT_EQ(std::tuple(UserData::loggedIn, UserData::email, UserData::optin),
                  std::tuple(true, "MUM@home.org", false));

        api.requestNewPassword("mum@home.org", note);
        api.sendDataDeleteRequest(note);
        EXPECT_THAT(outcomes(2), ElementsAre("unavailable", "unavailable"));
        // No file may hold the password in plain text. The search uses its plain ASCII end, so a
        // match does not depend on how the accented letter was encoded.
        for (const auto& file : std::filesystem::recursive_directory_iterator(machine.dataHome())) {
            EXPECT_THAT(file.is_directory() ? "" : File(file).read(), Not(HasSubstr("same & co"))) << file;
        }
    }

    APIManager& api = APIManager::getInstance();
    std::vector<std::string> heard;
    const APIManager::OnResponse note = [this](const std::string& answer) { heard.push_back(answer); };
};

TEST_F(APIManagerTest, AccountsWorkWithoutAnySettings) {
    liveThroughAnAccount();
}

TEST_F(APIManagerTest, AccountsWorkOverASocket) {
    const auto service = LoopbackServer::serving(std::make_shared<WebApiService>(platform().files));
    const LoopbackServer server([service](const HttpRequest& request, const LoopbackServer::Send& send) {
        EXPECT_EQ(request.headers.at("authorization"), "Basic YXBwOmtleQ==");
        service(request, send);
    });
    // The settings can be made only once the server runs, because its address is not known before.
    configure({{"kzbase", server.url()}, {"APILogin", "app"}, {"APIPassword", "key"}});
    liveThroughAnAccount();
}

// The log-in that finds the damage says so once, with the place of the file; a sync before it leaves the file be.
TEST_F(APIManagerTest, ADamagedAccountIsSetAsideAndItsAddressCanBeUsedAgain) {
    const File account = File::storage("accounts/" + Hashes::sha256("mum@home.org") + ".json");
    // An empty file, JSON that breaks off, fields of the wrong type, and a list where an object
    // belongs.
    const Bytes damages[] = {"", R"({"hash": "12)", R"({"hash": 12, "salt": "ab"})", "[]"};
    int number = 0;
    for (const Bytes& damage : damages) {
        SCOPED_TRACE(damage);
        api.createParentAccount("mum@home.org", "first", false);
        EXPECT_THAT(outcomes(2), ElementsAre(HasSubstr("ok-"), "ok"));
        account.write(damage);
        // The sync meets the damaged file first and reports ok. The log-in after it must still
        // find the damage, which shows that the file was left alone.
        api.syncParentAccountWithServer();
        EXPECT_THAT(outcomes(), ElementsAre("ok"));
        UserData::logOutParentAccount();
        // The number goes up with each round, so four damaged files lie side by side and none
        // overwrites an earlier one.
        const File setAside = File::storage("accounts/" + Hashes::sha256("mum@home.org") + ".damaged-" +
                                            std::to_string(++number) + ".json");
        api.loginToParentAccount("mum@home.org", "first");
        EXPECT_THAT(outcomes(), ElementsAre(std::string(APIManager::damagedAccount) + setAside.path().string()));
        EXPECT_EQ(setAside.read(), damage);
        EXPECT_FALSE(account.exists());
        // With the file moved away the address is unknown again, which is why the next round can
        // create it anew.
        api.loginToParentAccount("mum@home.org", "first");
        EXPECT_THAT(outcomes(), ElementsAre("Account inexistant"));
    }
    // Here no log-in comes between, so creating an account has to cope with a damaged file by
    // itself.
    account.write("{");
    api.createParentAccount("mum@home.org", "again", false);
    EXPECT_THAT(outcomes(2), ElementsAre(HasSubstr("ok-"), "ok"));
}

TEST_F(APIManagerTest, EachLogInIsJudgedByItsOwnPasswordAndLeavesNoHashBehind) {
    const std::string hash = Hashes::sha256("saltright");
    scriptHttp().answer = [&hash](const HttpRequest& request) {
        // The password is checked on the device and must not appear in any request.
        EXPECT_THAT(request.body, Not(HasSubstr("right")));
        return HttpResponse{200, request.url.ends_with("gethash/") ? hash + ":salt" : "synced"};
    };
    // Both log-ins run at the same time. The wrong one must fail and must neither borrow the
    // other's password nor replace its address.
    api.loginToParentAccount("mum@home.org", "right");
    api.loginToParentAccount("thief@away.org", "wrong");
    EXPECT_THAT(outcomes(2), ElementsAre("Email or password incorrect", "ok"));
    EXPECT_EQ(UserData::email, "mum@home.org");
    EXPECT_THAT(File::storage("KivoZamEnglish.json").read(), Not(HasSubstr(hash)));
    EXPECT_FALSE(isLogged(hash));
}

TEST_F(APIManagerTest, AnErrorPageIsNoAnswerButAKnownRefusalIs) {
    // The page contains "ok-", but with status 502 its text must not be taken for a success. A
    // refusal in known words does get through with status 403.
    answerAllWith(502, "<html>look-alike of ok-</html>");
    api.createParentAccount("mum@home.org", "secret", false);
    EXPECT_THAT(outcomes(), ElementsAre("unavailable"));
    EXPECT_FALSE(UserData::loggedIn);
    answerAllWith(403, "Account not validated");
    api.loginToParentAccount("mum@home.org", "secret");
    EXPECT_THAT(outcomes(), ElementsAre("Account not validated"));

    // No password could match these, so they do not say that it was wrong.
    for (const char* nonsense : {"<html>Server busy</html>", "", "not a hash:salt", "ok"}) {
        answerAllWith(200, nonsense);
        api.loginToParentAccount("mum@home.org", "secret");
        EXPECT_THAT(outcomes(), ElementsAre("unavailable")) << nonsense;
    }
}

TEST_F(APIManagerTest, AnAnswerThatTricklesInFailsTenSecondsAfterTheRequest) {
    ScriptedHttp& http = scriptHttp();
    http.answer = [](const HttpRequest&) { return std::nullopt; };
    // Something arrives with every frame, so a limit that started again with each piece would
    // never run out. The ten seconds must count from the request.
    Runtime::current().enterFrame.add(this, [&http] { http.trickle(); });
    const Seconds asked = now();
    api.createParentAccount("mum@home.org", "secret", false);
    EXPECT_THAT(outcomes(), ElementsAre("unavailable"));
    EXPECT_NEAR((now() - asked).count(), 10, 0.1);
}

TEST_F(APIManagerTest, PlainHttpIsTakenOnlyForThisMachine) {
    // Plain http is accepted for localhost, for addresses beginning with 127 and for ::1. With
    // https the host may be any.
    for (const char* address : {"http://localhost:8080/", "http://127.1.2.3/", "http://[::1]:80/", "https://a.org/"}) {
        configure({{"kzbase", address}, {"SoapboxApiURL", address}});
        EXPECT_EQ(KivoCredentials::kzbase(), address);
        EXPECT_EQ(KivoCredentials::SoapboxApiURL(), address);
    }
    // What counts is the real host: names that merely begin like this machine, text before an @
    // sign and addresses in a local network are all refused. A refused setting reads as empty.
    for (const char* address :
         {"http://api.example.org/", "HTTP://127.0.0.1.example.org/", "http://127.0.0.1@a.org/",
          "http://localhost.example.org/", "http://[::2]/", "http://10.0.0.1/", "http://a.org\\@127.0.0.1/"}) {
        configure({{"kzbase", address}, {"SoapboxApiURL", address}});
        EXPECT_EQ(KivoCredentials::kzbase(), "") << address;
        EXPECT_EQ(KivoCredentials::SoapboxApiURL(), "") << address;
    }
    EXPECT_TRUE(isLogged("kzbase is refused"));
    EXPECT_TRUE(isLogged("SoapboxApiURL is refused"));

    // The last refused settings still hold. The account call must fail without sending anything,
    // while speech falls back to the built-in address, so the one request recorded is the speech
    // one.
    const ScriptedHttp& http = answerAllWith(200, "ok-created");
    api.createParentAccount("mum@home.org", "secret", false);
    EXPECT_THAT(outcomes(), ElementsAre("unavailable"));
    EXPECT_FALSE(UserData::loggedIn);
    // Speech verification reads the recording from this file; without it the call ends in an error
    // before the address could be seen.
    File::storage("recording.wav").write("RIFF");
    api.sendRecoToSoapbox("CAT", [this](const auto&) { heard.emplace_back("verdict"); });
    EXPECT_THAT(outcomes(), ElementsAre("verdict"));
    ASSERT_EQ(http.requests.size(), 1U);
    EXPECT_EQ(http.requests[0].url, BuiltIn::speechVerification);
}

TEST_F(APIManagerTest, SupportMailEscapesWhatTheParentTyped) {
    const ScriptedHttp& http = answerAllWith(200, "");
    api.sendEmailFeedback("mum@home.org", "<a href=x>1 & 2");
    const std::string content = Url::decodeForm(http.requests.at(0).body)["emailContent"];
    // Only the start and the end are compared, because the lines about the device between them
    // depend on the machine.
    EXPECT_THAT(content,
                testing::StartsWith("&lt;a href=x&gt;1 &amp; 2<br/><br/>---- <br/> Email: mum@home.org<br/>Device : "));
    EXPECT_THAT(content,
                testing::EndsWith("<br/>App Version: 4.4.0<br/>Language: en<br/>User ID: " + UserData::stringID));
}

TEST_F(APIManagerTest, ARestoreAnswerThatIsNoRecordChangesNothing) {
    AccountManager::createAccount("Ana", "001");
    const std::string before = DataFormat::toMongoFormat();
    // The last answer has a usable firstSession beside a list entry that is no object. Nothing of
    // it may be applied, so a record has to be checked as a whole before the first field changes.
    for (const char* answer : {"dataRestoreID not found", "", "{}", "[]", "null", R"({"error": "down"})",
                               R"({"accountList": [)", R"({"firstSession": 5, "accountList": [7]})"}) {
        answerAllWith(200, answer);
        api.getAccoutData("code");
        EXPECT_THAT(outcomes(), ElementsAre("no data")) << answer;
        EXPECT_EQ(DataFormat::toMongoFormat(), before) << answer;
    }
}

TEST_F(APIManagerTest, ARestoreReplacesProfilesAndKeepsTheDevicesIdentity) {
    AccountManager::createAccount("Ana", "001");
    // The record does not mention this field, so after the restore it must be back at its default
    // rather than keep the old value.
    UserData::rateAppDisabled = true;
    const std::string id = UserData::stringID;
    // Holds a bare NaN, which strict JSON does not allow, next to the same letters inside a name,
    // which must stay as they are. Both profiles have the id 7.
    answerAllWith(200, R"({"stringID": "other", "email": "Dad@Home.org", "sessionCounter": "12", "downloadingTime": NaN,
        "accountList": [
            {"id": "7", "username": "NaNa \"NaN\\", "avatar": "999", "soapBoxDifficulty": 9, "shoeSize": 28,
             "activitiesPlayed": ["city-comp-1", "city-comp-2"], "myKivoData": {"xp": 300.9, "hunger": 35, "social": 1e9},
             "activitySummaries": {"city-comp-1": {"highestStarScore": 2}}},
            {"id": "7", "username": "Leo", "avatar": "003"}]})");
    api.getAccoutData("code");
    EXPECT_THAT(outcomes(), ElementsAre("restored"));
    EXPECT_TRUE(isLogged("couldn't restore field 'shoeSize'"));
    // A field that cannot be restored is named in the log, but a child's name must not get there.
    EXPECT_FALSE(isLogged("Leo"));

    restart();
    EXPECT_EQ(std::tuple(UserData::stringID, UserData::email, UserData::sessionCounter),
              std::tuple(id, "dad@home.org", 13));
    EXPECT_FALSE(UserData::rateAppDisabled);
    EXPECT_EQ(UserData::downloadingTime, 0);
    EXPECT_TRUE(std::isnan(UserData::assetSyncTime));
    // The ids are given out anew as 0 and 1, so the shared 7 loses no profile. The unknown avatar
    // 999 becomes 001, and difficulty 9 is brought down to 2.
    const auto nana = AccountManager::getAccount("0");
    EXPECT_EQ(std::tuple(nana->username, nana->avatar, nana->soapBoxDifficulty), std::tuple("NaNa \"NaN\\"s, "001", 2));
    // 300.9 loses its fraction, 35 is kept and 1e9 is held to the upper limit of 100.
    EXPECT_EQ(std::tuple(nana->myKivoData.xp, nana->myKivoData.hunger, nana->myKivoData.social),
              std::tuple(300, 35, 100));
    EXPECT_EQ(nana->getThemeStarScore("city"), 2);
    // The second profile came without pet data and gets the starting 50.
    EXPECT_EQ(AccountManager::getAccount("1")->myKivoData.chiliCounter, 50);
}

TEST_F(APIManagerTest, SpeechVerificationAlwaysEndsInOneResult) {
    // A result is noted as score and first word, or as "error", so every ending adds exactly one
    // entry to the list.
    api.soapboxResultReceived.add(this, [this](const std::optional<SoapboxResult>& result) {
        heard.push_back(result ? Text::fromNumber(result->hypothesis_score) + result->word_breakdown.at(0).word
                               : "error");
    });
    // There is no recording yet, and that too must be reported as a result.
    api.sendRecoToSoapbox("NO RECORDING");
    EXPECT_THAT(outcomes(), ElementsAre("error"));

    File::storage("recording.wav").write("RIFF");
    for (const char* answer : {"", "<html>", R"({"results": []})", R"({"results": [{"hypothesis_score": "high"}]})"}) {
        answerAllWith(200, answer);
        api.sendRecoToSoapbox("CAT");
        EXPECT_THAT(outcomes(), ElementsAre("error")) << answer;
    }

    // A readable result counts even with status 500, unlike the account answers, where an error
    // status rules out an unknown text.
    const ScriptedHttp& http =
        answerAllWith(500, R"({"results": [{"hypothesis_score": 71.5, "word_breakdown": [{"word": "año"}]}]})");
    api.sendRecoToSoapbox("AÑO");
    EXPECT_THAT(outcomes(), ElementsAre("71.5año"));
    // The boundary is replaced by B, so the form can be compared byte by byte: order of the parts,
    // line ends and the closing mark included.
    const std::string part = "--B\r\nContent-Disposition: form-data; name=";
    EXPECT_EQ(Text::replaceAll(http.requests.at(0).body, UploadPostHelper::getBoundary(), "B"),
              part + "\"Filename\"\r\n\r\nfile\r\n" + part + "\"category\"\r\n\r\nAÑO\r\n" + part +
                  "\"user_token\"\r\n\r\n" + UserData::stringID + "\r\n" + part +
                  "\"file\"; filename=\"file\"\r\nContent-Type: application/octet-stream\r\n\r\nRIFF\r\n\r\n" + part +
                  "\"Upload\"\r\n\r\nSubmit Query\r\n--B--");

    // The server never answers, so the error has to come from the time limit of ten seconds.
    scriptHttp().answer = [](const HttpRequest&) { return std::nullopt; };
    const Seconds asked = now();
    api.sendRecoToSoapbox("SILENCE");
    EXPECT_THAT(outcomes(), ElementsAre("error"));
    EXPECT_NEAR((now() - asked).count(), 10, 0.1);
}

}  // namespace
}  // namespace kz
