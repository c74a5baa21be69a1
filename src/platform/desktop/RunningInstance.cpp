/*
 * Lets a second launch signal the first over a local socket, where the connection itself is the
 * whole message and no bytes are exchanged. The first launch listens and drops each caller; the
 * second tries until a connection succeeds or time runs out.
 */
#include "platform/desktop/RunningInstance.h"

#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QThread>
#include <cstdio>

namespace kz {
namespace {

constexpr int longestStart = 5000;
constexpr int retryAfter = 100;

}  // namespace

RunningInstance::RunningInstance(const std::filesystem::path& socket, std::function<void()> called) {
    const QString name = QString::fromStdString(socket.string());
    // The lock is ours, so a socket left there is one that an instance that ended abruptly did not remove.
    QLocalServer::removeServer(name);
    server.setSocketOptions(QLocalServer::UserAccessOption);
    if (!server.listen(name)) {
        std::fprintf(stderr, "A second launch cannot reach this one: %s\n", qPrintable(server.errorString()));
        return;
    }
    QObject::connect(&server, &QLocalServer::newConnection, [this, called = std::move(called)] {
        while (QLocalSocket* caller = server.nextPendingConnection()) caller->deleteLater();
        called();
    });
}

bool RunningInstance::call(const std::filesystem::path& socket) {
    const QString name = QString::fromStdString(socket.string());
    // An attempt that fails early is repeated after 100 ms. The 5000 ms limit is checked only
    // between attempts, so one begun just before it may still wait its own 5000 ms.
    for (const QDeadlineTimer limit(longestStart); !limit.hasExpired(); QThread::msleep(retryAfter)) {
        QLocalSocket caller;
        caller.connectToServer(name);
        if (caller.waitForConnected(longestStart)) return true;
    }
    return false;
}

}  // namespace kz
