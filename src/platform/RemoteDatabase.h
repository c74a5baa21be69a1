#pragma once

#include <functional>
#include <string>

namespace kz {

// A client of one MongoDB database. Calls return at once, run in order, and report later on the frame thread.
class RemoteDatabase {
public:
    struct Login {
        std::string host;
        int port = 27017;
        std::string database;
        std::string user;
        std::string password;
        // "SCRAM-SHA-256", "SCRAM-SHA-1" or the nonce login "MONGODB-CR"; empty lets the server choose.
        std::string mechanism;
        bool tls = true;
        // Certificates to trust in place of the system's.
        std::string caFile;
    };
    enum class Outcome { unreachable, refused, authenticated };

    virtual ~RemoteDatabase() = default;

    virtual void connect(Login login, std::function<void(Outcome outcome, std::string problem)> done) = 0;
    // Upserts one document and asks the server how that went. Documents are MongoDB extended JSON.
    virtual void upsert(std::string collection, std::string selector, std::string update,
                        std::function<void(bool acknowledged)> done) = 0;
};

}  // namespace kz
