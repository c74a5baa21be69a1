#pragma once

#include <QLocalServer>
#include <filesystem>
#include <functional>

namespace kz {

// The running instance of an edition, which a second launch of it calls, on a local socket in the storage folder beside
// the lock, to have the window brought to the front.
class RunningInstance {
public:
    // Listens for calls from now on. Without a socket the calls are not heard, and the second launch says so.
    RunningInstance(const std::filesystem::path& socket, std::function<void()> called);

    // Calls the instance that listens there, or that is about to, as it may still be starting. False when none answers.
    static bool call(const std::filesystem::path& socket);

private:
    QLocalServer server;
};

}  // namespace kz
