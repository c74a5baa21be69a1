#pragma once

#include <QProcess>
#include <QTemporaryDir>

#include "platform/Scene.h"

namespace kz {

// An X server and an empty home, which this process and those it starts use from now on.
class VirtualScreen {
public:
    // Throws if the server does not start. Without shared memory, it is like a server on another machine.
    explicit VirtualScreen(Size size, bool sharesMemory = true);
    ~VirtualScreen();

    [[nodiscard]] Color colorAt(int x, int y) const;

private:
    Size size;
    QTemporaryDir home;
    QProcess server;
};

}  // namespace kz
