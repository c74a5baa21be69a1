#pragma once

#include <QProcess>
#include <QTemporaryDir>

#include "platform/Scene.h"

namespace kz {

// An X server and an empty home, which this process and those it starts use from now on.
class VirtualScreen {
public:
    // Throws if the server does not start.
    explicit VirtualScreen(Size size);
    ~VirtualScreen();

    [[nodiscard]] Color colorAt(int x, int y) const;

private:
    Size size;
    QTemporaryDir home;
    QProcess server;
};

}  // namespace kz
