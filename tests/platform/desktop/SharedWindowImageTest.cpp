#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPainter>
#include <QThread>

#include "platform/backends/qt/QtApplication.h"
#include "platform/desktop/SharedWindowImage.h"
#include "window/VirtualScreen.h"

namespace kz {
namespace {

constexpr Size screenSize{640, 480};

// Waits for the server to have shown what it was sent.
bool becomes(const VirtualScreen& screen, QPoint at, Color wanted) {
    for (int tries = 0; tries < 200; ++tries) {
        if (screen.colorAt(at.x(), at.y()) == wanted) return true;
        QThread::msleep(10);
    }
    return false;
}

// What is sent to a window before the server has mapped or resized it is lost.
bool settles(QWindow& window, QSize size) {
    for (int tries = 0; tries < 200 && !(window.isExposed() && window.size() == size); ++tries) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    return window.isExposed() && window.size() == size;
}

TEST(SharedWindowImageTest, ShowsTheDamagedPartsAndKeepsTheRestUntilResized) {
    const VirtualScreen screen(screenSize);
    const auto qt = startQt(Display::screen);
    QWindow window;
    window.setGeometry(0, 0, 300, 200);
    window.show();
    ASSERT_TRUE(settles(window, {300, 200}));
    const auto shared = SharedWindowImage::of(window);
    ASSERT_TRUE(shared);

    QImage* image = shared->beginPaint({300, 200});
    ASSERT_TRUE(image);
    image->fill(Qt::red);
    shared->show(QRect(0, 0, 300, 200));
    EXPECT_TRUE(becomes(screen, {250, 150}, 0xFF0000));

    // Only the part that is shown reaches the window, and the image keeps the last frame.
    image = shared->beginPaint({300, 200});
    EXPECT_EQ(image->pixel(250, 150), QColor(Qt::red).rgb());
    image->fill(Qt::blue);
    shared->show(QRegion(10, 10, 20, 20) + QRect(100, 100, 5, 5) + QRect(290, 190, 50, 50));
    EXPECT_TRUE(becomes(screen, {102, 102}, 0x0000FF));
    EXPECT_EQ(screen.colorAt(20, 20), 0x0000FF);
    EXPECT_EQ(screen.colorAt(295, 195), 0x0000FF);
    EXPECT_EQ(screen.colorAt(250, 150), 0xFF0000);

    // A new size is a new image.
    window.resize(400, 300);
    ASSERT_TRUE(settles(window, {400, 300}));
    image = shared->beginPaint({400, 300});
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size(), QSize(400, 300));
    image->fill(Qt::green);
    shared->show(QRect(0, 0, 400, 300));
    EXPECT_TRUE(becomes(screen, {390, 290}, 0x00FF00));
}

TEST(SharedWindowImageTest, IsNotMadeForAServerThatCannotShareMemory) {
    const VirtualScreen screen(screenSize, false);
    const auto qt = startQt(Display::screen);
    QWindow window;
    window.resize(300, 200);
    window.show();
    EXPECT_FALSE(SharedWindowImage::of(window));
}

}  // namespace
}  // namespace kz
