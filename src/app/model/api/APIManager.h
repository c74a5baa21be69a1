#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>

#include "app/model/api/SoapboxResult.h"
#include "runtime/core/Signal.h"
#include "runtime/io/File.h"
#include "runtime/io/Url.h"

namespace kz {

// The client of the web API and of the speech-verification service. A request goes on when its caller is gone, so pass
// callbacks through the caller's `guard`. When a request fails, APINotAvailable fires in place of its own outcome.
class APIManager : public Owner {
public:
    using OnResponse = std::function<void(const std::string& answer)>;
    using OnVerdict = std::function<void(const std::optional<SoapboxResult>&)>;
    // By target word, what was heard instead, joined by "-".
    using SRErrors = std::map<std::string, std::string>;

    static APIManager& getInstance();
    // False where no server is set: the accounts are then kept on this machine, which sends no mail.
    static bool hasServer();
    // The accounts kept on this machine lie beside the family's data, and are neither made, opened nor changed while
    // that cannot be read.
    static bool accountsOnHold();

    // With what went wrong.
    Signal<std::string> APINotAvailable;
    // "ok", "Account not validated", "Account inexistant" or "Email or password incorrect". Every sync gives "ok".
    // An account kept on this machine whose file was damaged gives `damagedAccount` and the place of that file, once.
    Signal<std::string> parentAccountLoginResult;
    static constexpr std::string_view damagedAccount = "Account damaged: ";
    // The answer: it contains "ok-" for a new account.
    Signal<std::string> parentAccountCreationResult;
    // With the record to hand to DataFormat::restoreAccountData.
    Signal<const nlohmann::json&> accountDataReceived;
    Signal<> accountDataError;
    // None stands for an error.
    Signal<std::optional<SoapboxResult>> soapboxResultReceived;

    // The password is checked here, against the server's salted hash, and does not leave the device.
    void loginToParentAccount(const std::string& email, const std::string& password);
    void createParentAccount(const std::string& email, const std::string& password, bool optinStatus);
    void syncParentAccountWithServer();
    void requestNewPassword(const std::string& email, OnResponse onResponse = {});

    // Both keep and save what the server confirms in UserData::optin.
    void setEmailOptinStatus(const std::string& email, bool status, OnResponse onResponse = {});
    void getEmailOptinStatus(const std::string& email, OnResponse onResponse = {});

    void getAccoutData(const std::string& restoreDataID);

    // `emailContent` is the parent's plain text.
    void sendEmailFeedback(const std::string& email, const std::string& emailContent, OnResponse onResponse = {});
    void sendDataDeleteRequest(OnResponse onResponse = {});

    void updateSRErrorMatrix(const SRErrors& data, const std::string& activity, const std::string& stringID);

    // Where the microphone service leaves the last recording.
    static File recordingFile();
    // Asks whether the last recording says `currentWord`. soapboxResultReceived fires once, always later. When the
    // service fails, the recogniser on the device is asked in its place; none comes only when that fails too.
    // A caller that may have several requests out passes `onVerdict`, which is called in its place.
    void sendRecoToSoapbox(const std::string& currentWord, const OnVerdict& onVerdict = {});

private:
    APIManager() = default;

    // Reports a request that failed, or whose answer makes no sense.
    void fail(const std::string& problem);
    void makeAPICall(const std::string& endpoint, const Url::Form& fields, OnResponse onResponse = {});
    void sendSupportEmail(const std::string& email, const std::string& text, OnResponse onResponse);
    void logIn(const std::string& email);
    void readRestoreAnswer(const std::string& answer);
    void askVerifier(const std::string& url, const std::string& currentWord, const OnVerdict& onVerdict);
    void deliver(const std::optional<SoapboxResult>& verdict, const OnVerdict& onVerdict);
};

}  // namespace kz
