/*
 * Runs blocking MongoDB calls on a thread of their own and reports back through the mailbox. Each
 * public call becomes a task in the backlog; the thread takes the tasks one by one, in order, and
 * posts each outcome as a letter that calls `done`. The connection lives on that thread alone and
 * needs no lock, while the mutex guards the queue and the closing flag. Thread and database object
 * share the backlog, so either may end first.
 */
#include "platform/backends/mongo/MongoDatabase.h"

#include <mongoc/mongoc.h>

#include <deque>
#include <thread>

namespace kz {
namespace {

using namespace std::chrono_literals;

constexpr std::chrono::milliseconds serverTimeout = 10s;
// How long closing the app waits for a server that does not answer.
constexpr std::chrono::milliseconds lingerAtExit = 3s;

template <class T>
using Held = std::unique_ptr<T, void (*)(T*)>;

// Malformed JSON gives an empty holder, which upsert checks for before it uses its arguments.
Held<_bson_t> parse(const std::string& json) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(json.data());
    return {bson_new_from_json(bytes, static_cast<ssize_t>(json.size()), nullptr), bson_destroy};
}

// The blocking client. Only the database thread touches it.
class Client {
public:
    // Leaves a client behind only if the ping succeeds. After any failure there is none, and
    // upsert returns false until a later login works.
    std::pair<RemoteDatabase::Outcome, std::string> open(const RemoteDatabase::Login& login) {
        using enum RemoteDatabase::Outcome;
        mongoc_init();
        mongoc_log_set_handler(nullptr, nullptr);
        // Without a user the library would skip the login, and a ping would pass for one.
        if (login.user.empty()) return {refused, "No account is set"};
        const Held<mongoc_uri_t> uri = addressOf(login);
        if (uri) client.reset(mongoc_client_new_from_uri(uri.get()));
        if (!client) return {unreachable, "The database settings are not valid"};
        database = login.database;

        bson_error_t error{};
        // Creating the client contacts no server. This first command makes the connection and logs
        // in, so its error tells a rejected account from a server out of reach.
        if (run(R"({"ping": 1})", error)) return {authenticated, ""};
        client.reset();
        return {error.code == MONGOC_ERROR_CLIENT_AUTHENTICATE ? refused : unreachable, error.message};
    }

    // Changes the first document that matches the selector, or inserts one if none does. True
    // needs both the write and its confirmation to succeed.
    bool upsert(const std::string& collectionName, const std::string& selectorJson, const std::string& updateJson) {
        const auto selector = parse(selectorJson);
        const auto update = parse(updateJson);
        if (!client || !selector || !update) return false;
        const Held<mongoc_collection_t> collection(
            mongoc_client_get_collection(client.get(), database.c_str(), collectionName.c_str()),
            mongoc_collection_destroy);
        bson_error_t error{};
        const bool written = mongoc_collection_update_one(collection.get(), selector.get(), update.get(),
                                                          parse(R"({"upsert": true})").get(), nullptr, &error);
        // Current servers have dropped this command, as they acknowledge the write itself.
        const bool confirmed =
            run(R"({"getLastError": ""})", error) || error.code == MONGOC_ERROR_QUERY_COMMAND_NOT_FOUND;
        return written && confirmed;
    }

private:
    // Set field by field, so that no setting can be taken for a part of a connection string.
    static Held<mongoc_uri_t> addressOf(const RemoteDatabase::Login& login) {
        Held<mongoc_uri_t> uri(mongoc_uri_new_for_host_port(login.host.c_str(), login.port), mongoc_uri_destroy);
        if (!uri) return uri;
        mongoc_uri_set_username(uri.get(), login.user.c_str());
        mongoc_uri_set_password(uri.get(), login.password.c_str());
        // The account is looked up in the same database that holds the data.
        mongoc_uri_set_auth_source(uri.get(), login.database.c_str());
        if (!login.mechanism.empty()) mongoc_uri_set_auth_mechanism(uri.get(), login.mechanism.c_str());
        mongoc_uri_set_option_as_bool(uri.get(), MONGOC_URI_TLS, login.tls);
        if (login.tls && !login.caFile.empty()) {
            mongoc_uri_set_option_as_utf8(uri.get(), MONGOC_URI_TLSCAFILE, login.caFile.c_str());
        }
        // The driver retries writes by default, which a standalone server does not support.
        mongoc_uri_set_option_as_bool(uri.get(), MONGOC_URI_RETRYWRITES, false);
        for (const char* option : {MONGOC_URI_CONNECTTIMEOUTMS, MONGOC_URI_SOCKETTIMEOUTMS}) {
            mongoc_uri_set_option_as_int32(uri.get(), option, serverTimeout.count());
        }
        return uri;
    }

    bool run(const std::string& command, bson_error_t& error) {
        return mongoc_client_command_simple(client.get(), database.c_str(), parse(command).get(), nullptr, nullptr,
                                            &error);
    }

    Held<mongoc_client_t> client{nullptr, mongoc_client_destroy};
    std::string database;
};

// The work waiting for the database thread, which shares it and so may outlive the app's side.
struct Backlog {
    std::mutex mutex;
    // Both sides wait on this: the thread for work or closing, the destructor for an empty queue.
    // Hence notify_all throughout.
    std::condition_variable changed;
    std::deque<std::function<void(Client&)>> tasks;
    bool closing = false;

    // Closing does not cut the queue short: the loop ends only once no task is left.
    void serve() {
        Client client;
        std::unique_lock lock(mutex);
        for (;;) {
            changed.wait(lock, [this] { return closing || !tasks.empty(); });
            if (tasks.empty()) return;
            const auto task = std::move(tasks.front());
            // Unlocked while the task runs, so that a slow server never blocks a caller who adds
            // another.
            lock.unlock();
            task(client);
            lock.lock();
            // Removed only after it has run. An empty queue therefore means that all work is done,
            // not merely begun, and the destructor relies on that.
            tasks.pop_front();
            changed.notify_all();
        }
    }
};

class MongoDatabase final : public RemoteDatabase {
public:
    explicit MongoDatabase(std::shared_ptr<Mailbox> mailbox) : mailbox(std::move(mailbox)) {}

    ~MongoDatabase() override {
        // No call was ever made, so there is no thread to stop.
        if (!thread.joinable()) return;
        std::unique_lock lock(backlog->mutex);
        backlog->closing = true;
        backlog->changed.notify_all();
        const bool drained = backlog->changed.wait_for(lock, lingerAtExit, [this] { return backlog->tasks.empty(); });
        // The thread needs the mutex to see that it may return, so joining with it held would
        // hang.
        lock.unlock();
        // One call may wait 10 s for the server, but closing waits 3 s at most. A thread still
        // busy then is let go, and its share of the backlog keeps the queue and mutex alive.
        drained ? thread.join() : thread.detach();
    }

    // The login runs on the database thread; `done` is called only when the letter is opened.
    void connect(Login login, std::function<void(Outcome, std::string)> done) override {
        enqueue([login = std::move(login), done = std::move(done)](Client& client) -> Mailbox::Letter {
            return [done, result = client.open(login)] { done(result.first, result.second); };
        });
    }

    void upsert(std::string collection, std::string selector, std::string update,
                std::function<void(bool)> done) override {
        // The task outlives this call, so it holds its own copies of the texts and the callback.
        enqueue([=, update = std::move(update)](Client& client) -> Mailbox::Letter {
            return [done, acknowledged = client.upsert(collection, selector, update)] { done(acknowledged); };
        });
    }

private:
    // Starts the thread at the first call. `thread` itself is not under the mutex, so calls must
    // not overlap each other or the destructor.
    void enqueue(std::function<Mailbox::Letter(Client&)> work) {
        if (!thread.joinable()) thread = std::thread([shared = backlog] { shared->serve(); });
        const std::scoped_lock lock(backlog->mutex);
        // The job begins now, on the caller's side, and not when the task's turn comes. The task
        // holds the mailbox itself, since this object may be gone by then.
        backlog->tasks.emplace_back([work = std::move(work), box = mailbox, job = mailbox->beginJob()](Client& client) {
            box->post(work(client));
        });
        backlog->changed.notify_all();
    }

    std::shared_ptr<Mailbox> mailbox;
    std::shared_ptr<Backlog> backlog = std::make_shared<Backlog>();
    std::thread thread;
};

}  // namespace

std::shared_ptr<RemoteDatabase> makeMongoDatabase(std::shared_ptr<Mailbox> mailbox) {
    return std::make_shared<MongoDatabase>(std::move(mailbox));
}

}  // namespace kz
