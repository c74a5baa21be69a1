#include "services/WebApiService.h"

#include <nlohmann/json.hpp>
#include <random>

#include "runtime/core/Text.h"
#include "runtime/io/Hashes.h"
#include "runtime/io/Url.h"

namespace kz {
namespace {

constexpr const char* noSuchAccount = "Account inexistant";
// Followed by the place of the damaged file. No server says it: only the accounts kept here can be damaged so.
constexpr const char* damagedAccount = "Account damaged: ";

std::string newSalt() {
    std::random_device chance;
    Bytes salt(16, '\0');
    for (char& byte : salt) byte = static_cast<char>(chance());
    return Hashes::hex(salt);
}

// Whether an account's file holds what `create` writes.
bool isSound(const nlohmann::json& record) {
    return record.is_object() && record.contains("hash") && record["hash"].is_string() && record.contains("salt") &&
           record["salt"].is_string();
}

// One parent's account. Each has a file of its own, so that damage to one locks no other parent out.
class Account {
public:
    Account(Files& files, const std::string& email)
        : files(files),
          file(files.folder(Folder::storage) / "accounts" / (Hashes::sha256(Text::lower(email)) + ".json")) {
        if (!files.exists(file)) return;
        // A file that cannot be read throws, and is kept: it may be whole.
        nlohmann::json found = nlohmann::json::parse(files.read(file), nullptr, false);
        if (isSound(found)) {
            record = std::move(found);
        } else {
            damaged = true;
        }
    }

    [[nodiscard]] bool exists() const { return !record.is_null(); }
    // Left in its place until a log-in or a new account, which the parent can be told of.
    [[nodiscard]] bool isDamaged() const { return damaged; }

    std::string create(const std::string& password, bool optIn) {
        if (damaged) setAside();
        if (exists()) return "Account already exists";
        // The log-in is judged on the device, which fixes this form of the hash.
        const std::string salt = newSalt();
        record = {{"salt", salt}, {"hash", Hashes::sha256(salt + password)}};
        setOptIn(optIn);
        return "ok-created";
    }

    [[nodiscard]] std::string hashAndSalt() const {
        return record.at("hash").get<std::string>() + ':' + record.at("salt").get<std::string>();
    }

    [[nodiscard]] bool hasOptedIn() const { return record.value("optInEmail", false); }

    void setOptIn(bool optIn) {
        record["optInEmail"] = optIn;
        files.write(file, record.dump(2) + '\n', Durability::synced);
    }

    // As the local store does with a damaged file: kept beside it, and the account is no more, so that the parent can
    // make it again. Returns where it is now.
    Files::Path setAside() {
        const auto place = [this](int number) {
            return Files::Path(file).replace_extension(".damaged-" + std::to_string(number) + ".json");
        };
        int number = 1;
        while (files.exists(place(number))) ++number;
        files.move(file, place(number));
        damaged = false;
        return place(number);
    }

private:
    Files& files;
    Files::Path file;
    nlohmann::json record;
    bool damaged = false;
};

HttpResponse say(std::string answer) {
    return {.status = 200, .body = std::move(answer)};
}

HttpResponse answerForAccount(Files& files, const std::string& action, Url::Form& fields) {
    Account account(files, fields["email"]);
    if (action == "create/") {
        if (fields["email"].empty() || fields["password"].empty()) return {.status = 400};
        return say(account.create(fields["password"], fields["optInEmail"] == "true"));
    }
    // Said once, in answer to the log-in: the parent then knows why the password no longer opens it.
    if (action == "gethash/" && account.isDamaged()) return say(damagedAccount + account.setAside().string());
    if (!account.exists()) return say(noSuchAccount);
    if (action == "gethash/") return say(account.hashAndSalt());
    if (action == "update/") return say("ok");
    if (action == "get/optInEmail") return say(account.hasOptedIn() ? "true" : "false");
    if (action != "update/optInEmail") return {.status = 404};
    account.setOptIn(fields["optin"] == "true");
    return say("OK");
}

}  // namespace

Http::Transfer WebApiService::send(HttpRequest request, Listener listener) {
    listener.done(answer(request));
    return nullptr;
}

HttpResponse WebApiService::answer(const HttpRequest& request) const {
    constexpr std::string_view accountPaths = "api/parentaccount/";
    const std::string& path = request.url;
    if (request.method != "POST") return {.status = 405};
    if (path == "api/emails/sendsupport/" || path == "api/parentaccount/sendpasswordresetemail/")
        return {.status = 503};
    // Restore codes are given out by a server's support staff, so none can be valid here.
    if (path == "api/userdata/restore/") return say("dataRestoreID not found");
    // Nobody here would study the wrong recognitions; they are taken and dropped.
    if (path == "api/data/srerrordata/update") return {.status = 204};
    if (!path.starts_with(accountPaths)) return {.status = 404};
    try {
        Url::Form fields = Url::decodeForm(request.body);
        return answerForAccount(*files, path.substr(accountPaths.size()), fields);
    } catch (const std::exception&) {
        return {.status = 500};
    }
}

}  // namespace kz
