/*
 * Sends form posts to the web API and recordings to the speech verifier, and turns what comes back
 * into signals or callbacks. Form requests pass through makeAPICall, which separates answers from
 * failures; failures end in fail, which fires APINotAvailable. A login fetches the hash, compares
 * it here, then runs logIn and a sync, whose answer fires "ok"; account creation joins that path
 * at logIn. Speech checks run through askVerifier, which can fall back to the recogniser on the
 * device, and end in deliver. The login state lives in UserData and is saved through DBManager.
 */
#include "app/model/api/APIManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/KivoCredentials.h"
#include "app/model/DBManager.h"
#include "app/model/analytics/AnalyticsManager.h"
#include "app/model/api/UploadPostHelper.h"
#include "app/model/constants/Constants.h"
#include "app/model/dataschemes/UserData.h"
#include "app/utils/Debugger.h"
#include "app/utils/Lists.h"
#include "app/utils/Misc.h"
#include "platform/Device.h"
#include "runtime/core/Runtime.h"
#include "runtime/core/Text.h"
#include "runtime/io/File.h"
#include "runtime/io/Hashes.h"
#include "runtime/io/UrlRequest.h"

namespace kz {
namespace {

// However slowly the answer trickles in, the parent is not kept waiting longer than this.
constexpr auto requestTimeout = 10s;

// The server's refusals, which it may send with any status.
constexpr std::array noAccountAnswers{"Account not validated", "Account inexistant"};
constexpr std::array noDataAnswers{"account data not found", "dataRestoreID not found"};
constexpr const char* accountExistsAnswer = "Account already exists";
constexpr const char* accountsHeld = "The accounts kept here wait until the family's data can be read";

// A known refusal counts as an answer even with a failing status, so its text reaches the
// callback; an unknown body with such a status becomes a failure.
bool isAnswer(const HttpResponse& response) {
    return response.ok() || contains(noAccountAnswers, response.body) || contains(noDataAnswers, response.body) ||
           response.body == accountExistsAnswer;
}

// As Hashes::sha256 writes it.
bool isHash(const std::string& text) {
    // A digest of 256 bits at 4 bits per hexadecimal digit gives 64 digits. Upper-case digits are
    // refused, since the login compares the digests as text.
    constexpr std::size_t sha256Digits = 64;
    return text.size() == sha256Digits && std::ranges::all_of(text, [](char digit) {
               return (digit >= '0' && digit <= '9') || (digit >= 'a' && digit <= 'f');
           });
}

const char* asText(bool value) {
    return value ? "true" : "false";
}

Url::Form withInstallation(Url::Form fields) {
    fields.insert(
        {{"stringID", UserData::stringID}, {"appID", Constants::APP_ID}, {"language", Constants::I18NLANGUAGE}});
    return fields;
}

// Saved at once, so that the choice does not wait for some later flush.
void keepOptin(bool optin) {
    UserData::optin = optin;
    DBManager::getInstance().flushToLocalDB();
}

// The server writes NaN, which JSON does not have. Inside a text it is part of a name, such as "NaNa".
std::string withoutNaN(std::string_view json) {
    // Copies the text piece by piece, tracking whether it stands inside quotes:
    // {"a":NaN,"b":"NaN"} becomes {"a":0,"b":"NaN"}.
    std::string mended;
    bool inText = false;
    while (!json.empty()) {
        const bool isNaN = !inText && json.starts_with("NaN");
        // Inside a text a backslash is taken together with the character after it, so an escaped
        // quote does not look like the end of the text.
        const std::size_t length = isNaN ? 3 : inText && json.front() == '\\' ? 2 : 1;
        if (json.front() == '"') inText = !inText;
        mended += isNaN ? "0" : json.substr(0, length);
        // A backslash at the very end asks for two characters where one is left, and remove_prefix
        // must not be given more than there is.
        json.remove_prefix(std::min(length, json.size()));
    }
    return mended;
}

void logSoapboxError(const std::string& answer) {
    Debugger::log("SOAPBOX ERROR " + answer);
    AnalyticsManager::logEvent("Soapbox Error");
}

// Gives none when the answer is not JSON, has no results or lacks a score, since each of these
// throws a JSON exception. The first result is the one that counts.
std::optional<SoapboxResult> verdictIn(const std::string& answer) {
    try {
        const auto first = nlohmann::json::parse(answer).at("results").at(0);
        SoapboxResult result{.hypothesis_score = first.at("hypothesis_score").get<double>()};
        // Without a breakdown the default is null, and iterating over null visits nothing, so the
        // verdict simply has no words.
        for (const auto& word : first.value("word_breakdown", nlohmann::json())) {
            result.word_breakdown.push_back({word.value("word", ""), word.value("quality_score", 0.0)});
        }
        Debugger::log("SOAPBOX SCORE " + first.dump());
        return result;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

}  // namespace

APIManager& APIManager::getInstance() {
    static APIManager instance;
    return instance;
}

bool APIManager::hasServer() {
    return !KivoCredentials::kzbase().starts_with(BuiltIn::scheme);
}

// With a server the family's data is not consulted at all, because the accounts do not lie beside
// it.
bool APIManager::accountsOnHold() {
    return !hasServer() && !DBManager::getInstance().canReadFamilyData();
}

// The common end of requests that were held back, failed or got a senseless answer. The caller's
// own callback is not called in these cases, so a screen that waits for it must listen to
// APINotAvailable too.
void APIManager::fail(const std::string& problem) {
    Debugger::log("API not responding " + problem);
    AnalyticsManager::logEvent("API error", {{"message", problem}});
    APINotAvailable.dispatch(problem);
}

void APIManager::makeAPICall(const std::string& endpoint, const Url::Form& fields, OnResponse onResponse) {
    const std::string base = KivoCredentials::kzbase();
    // The failure is deferred, so that it reaches the caller after this call has returned, as a
    // failed request would.
    if (base.empty()) return later([this] { fail("The web API's address is refused"); });

    HttpRequest request = UrlRequest::postForm(base + "api/" + endpoint, fields);
    request.idleTimeout = request.timeout = requestTimeout;
    request.headers["Authorization"] =
        "Basic " + Hashes::base64(KivoCredentials::APILogin() + ':' + KivoCredentials::APIPassword());
    UrlRequest::send(this, std::move(request),
                     [this, onResponse = std::move(onResponse)](const HttpResponse& response) {
                         // An empty callback is allowed and the answer is then dropped; void()
                         // merely gives the conditional its second branch.
                         if (isAnswer(response)) return onResponse ? onResponse(response.body) : void();
                         fail(response.problem());
                     });
}

// Asks for the hash belonging to the address and judges the password here. The answer is sorted in
// order: no account, damaged account, then hash and salt. A correct password fires no result at
// this point; "ok" comes from the sync that logIn starts.
void APIManager::loginToParentAccount(const std::string& email, const std::string& password) {
    if (accountsOnHold()) return later([this] { fail(accountsHeld); });
    makeAPICall("parentaccount/gethash/", {{"email", email}}, [this, email, password](const std::string& answer) {
        if (contains(noAccountAnswers, answer)) {
            parentAccountLoginResult.dispatch(answer);
            return AnalyticsManager::logEvent("Parent Account: Hash received, no account", {{"answer", answer}});
        }
        // Must come before the split: this text holds a colon itself, so it would be taken for a
        // malformed hash and reported as an API failure.
        if (answer.starts_with(damagedAccount)) return parentAccountLoginResult.dispatch(answer);
        // The answer has the form hash:salt. The salt goes in front of the password before
        // hashing, and swapping the two would make every login fail.
        const std::vector<std::string> hashAndSalt = Text::split(answer, ":");
        // No password can match what is not a hash, so such an answer is the server's fault and not the parent's.
        if (hashAndSalt.size() < 2 || !isHash(hashAndSalt[0])) return fail("The server's answer is not a hash");
        if (Hashes::sha256(hashAndSalt[1] + password) != hashAndSalt[0]) {
            return parentAccountLoginResult.dispatch("Email or password incorrect");
        }
        AnalyticsManager::logEvent("Parent Account: log in");
        logIn(email);
    });
}

void APIManager::createParentAccount(const std::string& email, const std::string& password, bool optinStatus) {
    if (accountsOnHold()) return later([this] { fail(accountsHeld); });
    const Url::Form fields{{"email", email}, {"password", password}, {"optInEmail", asText(optinStatus)}};
    makeAPICall("parentaccount/create/", withInstallation(fields), [=, this](const std::string& answer) {
        // The answer itself may hold a token, so it goes neither to the log nor to analytics.
        const bool created = Text::contains(answer, "ok-");
        Debugger::log(created ? "Account Creation : created" : "Account Creation : refused");
        if (created) {
            // Set before logIn, whose flush then saves it together with the login state.
            UserData::optin = optinStatus;
            logIn(Text::lower(email));
            AnalyticsManager::logEvent("Parent Account: account created");
        }
        // Fired for refusals too, so listeners must look into the answer to learn the outcome.
        parentAccountCreationResult.dispatch(answer);
    });
}

// The login is stored before the sync is sent, so when the sync fails the parent stays logged in
// and APINotAvailable fires instead of "ok".
void APIManager::logIn(const std::string& email) {
    UserData::loggedIn = true;
    UserData::email = email;
    DBManager::getInstance().flushToLocalDB();
    syncParentAccountWithServer();
}

void APIManager::syncParentAccountWithServer() {
    Debugger::log("Syncing Parent account");
    makeAPICall("parentaccount/update/", withInstallation({{"email", UserData::email}}),
                [this](const std::string& answer) {
                    // Stamped when an answer arrives, so a failed request leaves the earlier time
                    // in place.
                    UserData::lastAccountSync = DataFormat::currentTimestamp();
                    Debugger::log("Account Sync Update : " + answer);
                    parentAccountLoginResult.dispatch("ok");
                });
}

void APIManager::requestNewPassword(const std::string& email, OnResponse onResponse) {
    makeAPICall("parentaccount/sendpasswordresetemail/", {{"email", email}}, std::move(onResponse));
    // Counts the requests made, whatever the server answers.
    AnalyticsManager::logEvent("New password request");
}

void APIManager::setEmailOptinStatus(const std::string& email, bool status, OnResponse onResponse) {
    if (accountsOnHold()) return later([this] { fail(accountsHeld); });
    const Url::Form fields{{"email", email}, {"optin", asText(status)}};
    makeAPICall("parentaccount/update/optInEmail", fields,
                [status, onResponse = std::move(onResponse)](const std::string& answer) {
                    // Upper-casing lets "ok" match in whatever case it is written. Without it in
                    // the answer the stored choice stays as it was, and the callback still gets
                    // the answer.
                    if (Text::contains(Text::upper(answer), "OK")) keepOptin(status);
                    if (onResponse) onResponse(answer);
                });
}

void APIManager::getEmailOptinStatus(const std::string& email, OnResponse onResponse) {
    makeAPICall("parentaccount/get/optInEmail", {{"email", email}},
                [onResponse = std::move(onResponse)](const std::string& answer) {
                    // Just the exact text "true" counts as consent; any other answer is kept as
                    // none.
                    keepOptin(answer == "true");
                    if (onResponse) onResponse(answer);
                });
}

// Ends in accountDataReceived or accountDataError once an answer is there; a failed request fires
// APINotAvailable and neither of them.
void APIManager::getAccoutData(const std::string& restoreDataID) {
    makeAPICall("userdata/restore/", {{"restoreDataID", restoreDataID}, {"appID", Constants::APP_ID}},
                [this](const std::string& answer) { readRestoreAnswer(answer); });
}

void APIManager::readRestoreAnswer(const std::string& answer) {
    AnalyticsManager::logEvent("Parent Account: Account Data received");
    // These refusals are plain texts and not JSON, so they are sorted out before the parser sees
    // them.
    if (contains(noDataAnswers, answer)) {
        Debugger::log("AccountData: " + answer);
        return accountDataError.dispatch();
    }
    // With exceptions turned off, malformed text gives a discarded value instead of throwing, and
    // that value goes through the same isDeviceRecord check as any other.
    const auto record = nlohmann::json::parse(withoutNaN(answer), nullptr, false);
    if (!DataFormat::isDeviceRecord(record)) return accountDataError.dispatch();
    Debugger::log("Account Data Retreived");
    accountDataReceived.dispatch(record);
}

void APIManager::sendEmailFeedback(const std::string& email, const std::string& emailContent, OnResponse onResponse) {
    sendSupportEmail(email, emailContent, std::move(onResponse));
    AnalyticsManager::logEvent("Support email sent");
}

void APIManager::sendDataDeleteRequest(OnResponse onResponse) {
    // The request is a support mail with a fixed text; nothing is deleted on the device here.
    sendSupportEmail(UserData::email, "[GDRP] This user has requested for their data to be deleted.",
                     std::move(onResponse));
    AnalyticsManager::logEvent("GDPR Request for data deletion sent");
}

void APIManager::sendSupportEmail(const std::string& email, const std::string& text, OnResponse onResponse) {
    using Text::escapeMarkup;
    // The content is markup, so the parent's text, the address and the device description are
    // escaped; a "<" typed by the parent would otherwise be read as the start of a tag.
    const std::string content = escapeMarkup(text) + "<br/><br/>---- <br/> Email: " + escapeMarkup(email) +
                                "<br/>Device : " + escapeMarkup(Misc::getDeviceDescription()) +
                                "<br/>App Version: " + Constants::APP_VERSION_NUMBER +
                                "<br/>Language: " + platform().device->language() +
                                "<br/>User ID: " + UserData::stringID;
    makeAPICall("emails/sendsupport/", {{"email", email}, {"emailContent", content}, {"appID", Constants::APP_ID}},
                std::move(onResponse));
}

void APIManager::updateSRErrorMatrix(const SRErrors& data, const std::string& activity, const std::string& stringID) {
    // The form's fields are texts, so the whole map travels as one JSON text, such as
    // {"cat":"hat"}. No callback is passed, so a good answer goes unnoticed while a failure still
    // reaches fail.
    makeAPICall("data/srerrordata/update", {{"stringID", stringID},
                                            {"activity", activity},
                                            {"data", nlohmann::json(data).dump()},
                                            {"db", KivoCredentials::databaseName()}});
}

File APIManager::recordingFile() {
    return File::in(Constants::isAndroid() ? Folder::storage : Folder::documents, "recording.wav");
}

void APIManager::sendRecoToSoapbox(const std::string& currentWord, const OnVerdict& onVerdict) {
    const std::string service = KivoCredentials::SoapboxApiURL();
    // Without a service address the recogniser on the device is asked first, and there is then no
    // second attempt.
    askVerifier(service.empty() ? BuiltIn::speechVerification : service, currentWord, onVerdict);
}

// Runs at most twice for one request: a failed service leads to a second call with the built-in
// address, and a failure there delivers none. The recording has to stay in place until the
// verdict, because each run reads the file again.
void APIManager::askVerifier(const std::string& url, const std::string& currentWord, const OnVerdict& onVerdict) {
    Bytes recording;
    try {
        recording = recordingFile().read();
    } catch (const std::system_error&) {
        // No fallback is tried here, since it would need the same unreadable file. Deferring keeps
        // the promise that the verdict comes after the call has returned.
        return later([this, onVerdict] {
            logSoapboxError("");
            deliver(std::nullopt, onVerdict);
        });
    }
    HttpRequest request =
        UrlRequest::post(url, "multipart/form-data; boundary=" + UploadPostHelper::getBoundary(),
                         UploadPostHelper::getPostData(
                             "file", recording, {{"category", currentWord}, {"user_token", UserData::stringID}}));
    request.idleTimeout = request.timeout = requestTimeout;
    request.headers["x-app-key"] = KivoCredentials::SoapboxAppKey();
    UrlRequest::send(this, std::move(request), [this, url, currentWord, onVerdict](const HttpResponse& response) {
        // The status is not looked at: a body that can be read as a verdict counts, and anything
        // else is a failure.
        const std::optional<SoapboxResult> verdict = verdictIn(response.body);
        if (!verdict) logSoapboxError(response.body.empty() ? response.problem() : response.body);
        // A service that failed tells nothing of the child's answer, so the recogniser on the device judges it.
        if (!verdict && url != BuiltIn::speechVerification) {
            Debugger::log("SOAPBOX judging on the device instead");
            return askVerifier(BuiltIn::speechVerification, currentWord, onVerdict);
        }
        deliver(verdict, onVerdict);
    });
}

// Uses either the callback or the signal, so a caller that passed a callback does not also set off
// the signal's listeners.
void APIManager::deliver(const std::optional<SoapboxResult>& verdict, const OnVerdict& onVerdict) {
    onVerdict ? onVerdict(verdict) : soapboxResultReceived.dispatch(verdict);
}

}  // namespace kz
