/*
 * Turns Qt's events into the app's own, and the app's scenes into pixels in a window. Input passes
 * the alerts first, and what they leave is queued for the app. A scene is compared with the last
 * one and the changed parts are painted, either into a shared image on the painting thread or into
 * Qt's buffer on this one. Both directions hang on `stage`, the rectangle in device pixels that
 * the scene fills, with a letterbox around it. The painting thread must have finished before
 * anything that it reads is changed.
 */
#include "platform/desktop/DesktopWindow.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

#include "platform/backends/qt/painting/PaintingThread.h"
#include "platform/desktop/CommandLine.h"
#include "platform/desktop/StageShape.h"

namespace kz {
namespace {

using Kind = WindowEvent::Kind;

constexpr QSize usualSize{1334, 750};
// The limits of --size too, so that a size accepted there is one the window may have.
constexpr QSize smallestSize{CommandLine::shortestSide, CommandLine::shortestSide};
constexpr QSize largestSize{CommandLine::longestSide, CommandLine::longestSide};
constexpr double largestShareOfScreen = 0.9;
// A wheel reports 120 for a notch.
constexpr double pixelsPerWheelUnit = 0.5;
constexpr QRgb letterboxTop = 0x3B3486;
constexpr QRgb letterboxBottom = 0x1F6FA8;

Key keyOf(const QKeyEvent& event) {
    // Shift with Tab arrives as a key of its own, Backtab. Both become `tab`, and the event's
    // shift flag tells them apart.
    static const std::map<int, Key> plainKeys{{Qt::Key_Escape, Key::back},  {Qt::Key_Back, Key::back},
                                              {Qt::Key_Return, Key::enter}, {Qt::Key_Enter, Key::enter},
                                              {Qt::Key_Tab, Key::tab},      {Qt::Key_Backtab, Key::tab},
                                              {Qt::Key_Left, Key::left},    {Qt::Key_Right, Key::right},
                                              {Qt::Key_Up, Key::up},        {Qt::Key_Down, Key::down},
                                              {Qt::Key_Home, Key::home},    {Qt::Key_End, Key::end},
                                              {Qt::Key_Delete, Key::erase}, {Qt::Key_Backspace, Key::backspace}};
    // Asked before the table, as a shortcut can contain a key from it: where Shift+Delete means
    // Cut, the table would make it `erase`.
    if (event.matches(QKeySequence::SelectAll)) return Key::selectAll;
    if (event.matches(QKeySequence::Copy)) return Key::copy;
    if (event.matches(QKeySequence::Cut)) return Key::cut;
    if (event.matches(QKeySequence::Paste)) return Key::paste;
    const auto found = plainKeys.find(event.key());
    return found == plainKeys.end() ? Key::other : found->second;
}

Qt::CursorShape shapeOf(Window::Cursor cursor) {
    switch (cursor) {
        case Window::Cursor::hand: return Qt::PointingHandCursor;
        case Window::Cursor::text: return Qt::IBeamCursor;
        case Window::Cursor::hidden: return Qt::BlankCursor;
        default: return Qt::ArrowCursor;
    }
}

// A part of an image that shares its memory and counts in device pixels.
QImage partOf(const QImage& image, const QRect& wanted) {
    // Cut to the image, so that the address below stays inside its memory.
    const QRect part = wanted & image.rect();
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast): scanLine() could detach, and the painting go to a copy
    auto* first = const_cast<uchar*>(image.constScanLine(part.y())) + part.x() * image.depth() / 8;
    // Owns no pixels, so `image` must outlive it. The row length is that of the whole image, since
    // the next row of the part lies one full row further on.
    return {first, part.width(), part.height(), image.bytesPerLine(), image.format()};
}

}  // namespace

DesktopWindow::DesktopWindow(std::shared_ptr<AlertOverlay> alerts) : alerts(std::move(alerts)) {
    setTitle("Kivo Zam");
    setMinimumSize(smallestSize);
    setMaximumSize(largestSize);
    canvas.drawSlowPicturesAside();
}

void DesktopWindow::open(std::optional<Size> size, bool fullscreen) {
    const QSize room = screen()->availableSize() * largestShareOfScreen;
    // The usual size shrinks, in its own shape, to fit 90% of the free screen: 1280x720 leaves
    // 1152x648, while 1920x1080 leaves room for all of 1334x750. A size that was asked for is not
    // fitted to the screen.
    resize(size ? QSize(size->width, size->height) : usualSize.scaled(usualSize.boundedTo(room), Qt::KeepAspectRatio));
    if (fullscreen) {
        // Without a window manager, nobody else would do it.
        setGeometry(screen()->geometry());
        showFullScreen();
    } else {
        showNormal();
    }
    // Where this gives nothing, `present` paints into Qt's buffer.
    shared = SharedWindowImage::of(*this);
    fitStage();
}

void DesktopWindow::bringToFront() {
    // Clears just the minimised state, so a full-screen window comes back full-screen.
    setWindowStates(windowStates() & ~Qt::WindowMinimized);
    raise();
    requestActivate();
}

void DesktopWindow::setOrientation(Orientation wanted) {
    if (std::exchange(orientation, wanted) != wanted) fitStage();
}

QSize DesktopWindow::heldSize() const {
    // The stage, the shared image and Qt's buffer all take their size from here, so they agree
    // even while the window is too large.
    return size().boundedTo(largestSize);
}

// A window manager keeps the window within its limits, but without one the display gives it any size it is asked for.
// Until the window is back within them, the stage and the painting keep to them.
void DesktopWindow::holdToLimits() {
    // A window of 100x9000 is sent back to 200x8192. The queued call works this out again from the
    // size that the window has by then.
    const auto held = [this] { return size().expandedTo(smallestSize).boundedTo(largestSize); };
    if (size() == held() || windowStates().testFlag(Qt::WindowFullScreen)) return;
    // Set from inside the resize, the size could be undone by the resize that is still on its way.
    QMetaObject::invokeMethod(
        this, [this, held] { resize(held()); }, Qt::QueuedConnection);
}

void DesktopWindow::fitStage() {
    const QSize pixels = heldSize() * devicePixelRatio();
    const QRect fitted = toQt(stageWithin({pixels.width(), pixels.height()}, orientation)).toRect();
    // One resize at the end of the queue speaks for several in a row, as when a border is dragged.
    // `stage` is replaced in any case, before this is looked at.
    const bool resizeIsQueued = !events.empty() && events.back().kind == Kind::resize;
    if (std::exchange(stage, fitted).size() != fitted.size() && !resizeIsQueued) send({.kind = Kind::resize});
    // Set even when the stage keeps its size: the letterbox may have changed, or the window been
    // uncovered.
    wholeWindowStale = true;
    arrived();
}

DesktopWindow::~DesktopWindow() {
    try {
        // The painting uses this window's members, so it must end before they are destroyed. A
        // failure that surfaces here must not leave a destructor.
        PaintingThread::finish();
    } catch (...) {
        // The frame that failed is never seen.
    }
}

void DesktopWindow::present(Scene scene) {
    // Nothing that the last frame's painting reads may change before it ends.
    PaintingThread::finish();
    // Set on the painting thread, so it may be read only after the wait above. The refused frame
    // was not shown, which is why the whole window is painted again.
    if (std::exchange(sharedImageRefused, false)) {
        // Qt's buffer takes over from this frame on.
        shared.reset();
        wholeWindowStale = true;
    }
    alerts->addTo(scene, stageSize());
    // Cleared as it is read; a resize that comes later marks the window again for the next frame.
    const bool whole = std::exchange(wholeWindowStale, false);
    if (whole) canvas.invalidate();
    const std::vector<QRect>& parts = canvas.update(scene, stage.size());
    unchanged = parts.empty();
    if (unchanged) return;
    if (shared) return presentShared(parts, whole);

    QRegion region;
    if (whole) {
        buffer.resize(heldSize());
        region = QRect({}, heldSize());
    }
    // Qt's buffer counts in the window's units, not in pixels. The rounding goes outwards: at a
    // ratio of 1.5, a part from 10 to 20 becomes 6 to 14, so no edge is left out.
    const QTransform toWindow = QTransform::fromScale(devicePixelRatio(), devicePixelRatio()).inverted();
    for (const QRect& part : parts) {
        region += toWindow.mapRect(QRectF(part.translated(stage.topLeft()))).toAlignedRect();
    }
    // The buffer's image may be fetched only between beginPaint and endPaint. The guard ends the
    // painting and shows the region even if `paint` throws.
    buffer.beginPaint(region);
    const auto showPainted = qScopeGuard([&] {
        buffer.endPaint();
        buffer.flush(region);
    });
    paint(dynamic_cast<QImage&>(*buffer.paintDevice()), stage, whole);
}

// The frame is painted and sent while the app goes on; the next one waits for it. Until then, the canvas and the image
// are the painting thread's.
void DesktopWindow::presentShared(const std::vector<QRect>& parts, bool whole) {
    // The sizes and the stage are copied, because a resize can change the window's own while the
    // thread paints.
    PaintingThread::start([this, parts, whole, pixels = heldSize() * devicePixelRatio(), stageArea = stage] {
        QImage* image = shared->beginPaint(pixels);
        if (!image) {
            // The next `present` sees this and turns to Qt's buffer.
            sharedImageRefused = true;
            return;
        }
        // In device pixels, unlike the region for Qt's buffer.
        QRegion region = whole ? QRegion(image->rect()) : QRegion();
        for (const QRect& part : parts) region += part.translated(stageArea.topLeft());
        const auto showPainted = qScopeGuard([&] { shared->show(region); });
        paint(*image, stageArea, whole);
    });
}

void DesktopWindow::paint(const QImage& image, const QRect& stageArea, bool whole) {
    if (whole) {
        QImage all = partOf(image, image.rect());
        paintLetterbox(all, stageArea);
    }
    // The view begins at the stage's corner, so the canvas can count from zero wherever the stage
    // lies.
    QImage view = partOf(image, stageArea);
    canvas.repaint(view);
}

void DesktopWindow::paintLetterbox(QImage& image, const QRect& stageArea) {
    // Runs over the full height of the image, stage included, so the bands above and below belong
    // to one blend. A stage that fills the image leaves no band.
    QLinearGradient gradient(0, 0, 0, image.height());
    gradient.setStops({{0, QColor(letterboxTop)}, {1, QColor(letterboxBottom)}});
    QPainter on(&image);
    for (const QRect& band : QRegion(image.rect()) - stageArea) on.fillRect(band, gradient);
}

void DesktopWindow::setCursor(Cursor cursor) {
    if (QWindow::cursor().shape() != shapeOf(cursor)) QWindow::setCursor(shapeOf(cursor));
}

void DesktopWindow::setTextInput(bool wanted) {
    textWanted = wanted;
    // Only the active window gets composed characters, and without a window manager a click does not activate it.
    if (wanted && !isActive()) requestActivate();
    // Makes the input method ask again whether it is enabled. `event` answers with `textWanted`,
    // which must therefore be set before this.
    QGuiApplication::inputMethod()->update(Qt::ImEnabled);
    QGuiApplication::inputMethod()->setVisible(wanted);
}

std::string DesktopWindow::clipboardText() const {
    return QGuiApplication::clipboard()->text().toStdString();
}

void DesktopWindow::setClipboardText(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

bool DesktopWindow::event(QEvent* event) {
    switch (event->type()) {
        // The stage is fitted at once, even if a corrected size is still to come.
        case QEvent::Resize: holdToLimits(); [[fallthrough]];
        case QEvent::Expose: fitStage(); break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
            // Other buttons are swallowed without reaching the app.
            if (const auto& mouse = *static_cast<QMouseEvent*>(event); mouse.button() == Qt::LeftButton) {
                sendPointer(event->type() == QEvent::MouseButtonPress ? Kind::pointerDown : Kind::pointerUp, mouse);
            }
            return true;
        case QEvent::MouseMove: sendPointer(Kind::pointerMove, *static_cast<QMouseEvent*>(event)); return true;
        case QEvent::Wheel: {
            const auto& wheel = *static_cast<QWheelEvent*>(event);
            // A notch of 120 scrolls 60 pixels, or 120 on a screen with a ratio of 2.
            sendPointer(Kind::wheel, wheel, wheel.angleDelta().y() * pixelsPerWheelUnit * devicePixelRatio());
            return true;
        }
        case QEvent::Leave: send({.kind = Kind::pointerLeave}); break;
        case QEvent::KeyPress:
        case QEvent::KeyRelease: sendKey(*static_cast<QKeyEvent*>(event)); return true;
        case QEvent::InputMethodQuery:
            static_cast<QInputMethodQueryEvent*>(event)->setValue(Qt::ImEnabled, textWanted);
            return true;
        case QEvent::InputMethod:
            // Characters still being composed are passed over; the app gets the text once it is
            // committed.
            if (const QString composed = static_cast<QInputMethodEvent*>(event)->commitString(); !composed.isEmpty()) {
                send({.kind = Kind::text, .text = composed.toStdString()});
            }
            return true;
        case QEvent::WindowStateChange:
            // Any change that does not leave the window minimised counts as activation, going
            // full-screen included.
            send({.kind = windowStates() & Qt::WindowMinimized ? Kind::deactivate : Kind::activate});
            break;
        case QEvent::Close:
            // The window stays until the app has saved its data and left.
            send({.kind = Kind::closeRequest});
            event->ignore();
            return true;
        default: break;
    }
    return QWindow::event(event);
}

void DesktopWindow::send(WindowEvent event) {
    if (!alerts->intercepts(event)) events.push_back(std::move(event));
    // Called for intercepted input too: it may have closed an alert, and the screen must then be
    // drawn again.
    arrived();
}

void DesktopWindow::arrived() const {
    // Empty while no frame loop listens.
    if (arrival) arrival();
}

void DesktopWindow::sendPointer(Kind kind, const QSinglePointEvent& event, double wheelDelta) {
    // From the window's units to the stage's pixels: at a ratio of 2, with the stage 40 pixels
    // down, (100, 50) becomes (200, 60).
    const QPointF at = event.position() * devicePixelRatio() - stage.topLeft();
    const Point position{at.x(), at.y()};
    // The last pixel of a stage 1000 wide is 999.
    const Rect touchable{0, 0, stage.width() - 1.0, stage.height() - 1.0};
    // A finger cannot land beside the screen, nor drag anything off it.
    if (touchable.clamp(position) != position && (kind == Kind::pointerDown || kind == Kind::wheel)) return;
    // A move or release outside is moved to the nearest edge, so a drag that leaves the stage
    // still gets its end.
    send({.kind = kind, .position = touchable.clamp(position), .wheelDelta = wheelDelta});
}

void DesktopWindow::sendKey(const QKeyEvent& event) {
    const Key key = keyOf(event);
    // A held Escape would run back through every screen.
    if (key == Key::back && event.isAutoRepeat()) return;
    const bool down = event.type() == QEvent::KeyPress;
    send({.kind = down ? Kind::keyDown : Kind::keyUp,
          .key = key,
          .shift = event.modifiers().testFlag(Qt::ShiftModifier)});
    // Named keys such as Backspace and Enter carry control characters as their text, and so do
    // combinations with Control; neither may be typed into a field. A held letter is sent again at
    // each repeat.
    if (down && key == Key::other && !event.text().isEmpty() && !event.modifiers().testFlag(Qt::ControlModifier)) {
        send({.kind = Kind::text, .text = event.text().toStdString()});
    }
}

}  // namespace kz
