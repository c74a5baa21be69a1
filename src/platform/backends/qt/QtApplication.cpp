#include "platform/backends/qt/QtApplication.h"

#include <QGuiApplication>
#include <clocale>

namespace kz {
namespace {

// Qt keeps references to its arguments, so they live beside it.
struct RunningQt {
    explicit RunningQt(Display display) : count(display == Display::none ? 3 : 1) {}

    std::array<std::string, 3> words{"kivozam", "-platform", "offscreen"};
    std::array<char*, 4> arguments{words[0].data(), words[1].data(), words[2].data(), nullptr};
    int count;
    QGuiApplication application{count, arguments.data()};
};

}  // namespace

std::shared_ptr<void> startQt(Display display) {
    static std::weak_ptr<void> running;
    if (QCoreApplication::instance()) return running.lock();
    auto started = std::make_shared<RunningQt>(display);
    // Qt adopts the user's locale, in which the C library may read "0.5" as 0.
    std::setlocale(LC_NUMERIC, "C");
    running = started;
    return started;
}

}  // namespace kz
