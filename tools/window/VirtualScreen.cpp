#include "window/VirtualScreen.h"

#include <QtEndian>

namespace kz {

VirtualScreen::VirtualScreen(Size size, bool sharesMemory) : size(size) {
    const QString shape = QString("%1x%2x24").arg(size.width).arg(size.height);
    QStringList options{"-displayfd", "1", "-noreset", "-screen", "0", shape, "-fbdir", home.path()};
    if (!sharesMemory) options.append({"-extension", "MIT-SHM"});
    server.start("Xvfb", options);
    if (!server.waitForReadyRead(60'000)) throw std::runtime_error("Xvfb did not start");
    qputenv("DISPLAY", ":" + server.readLine().trimmed());
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("LC_ALL", "C.UTF-8");
    for (const char* folder : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
        qputenv(folder, home.path().toLocal8Bit());
    }
    // A session bus that is not there, rather than none: without one, the desktop's own libraries launch one, from a
    // child forked by a process of many threads, and such a child can hang on a lock that another thread held before
    // it gets to start the launcher, and the app with it.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + home.filePath("no-session-bus").toLocal8Bit());
}

VirtualScreen::~VirtualScreen() {
    server.terminate();
    server.waitForFinished();
}

Color VirtualScreen::colorAt(int x, int y) const {
    // The server's picture is at the end of its file.
    QFile screen(home.filePath("Xvfb_screen0"));
    if (!screen.open(QFile::ReadOnly)) return 0;
    screen.seek(screen.size() - 4LL * ((size.height - y) * size.width - x));
    return qFromLittleEndian<quint32>(screen.read(4).constData()) & 0xFFFFFF;
}

}  // namespace kz
