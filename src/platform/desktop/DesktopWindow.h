#pragma once

#include <QBackingStore>
#include <QSinglePointEvent>
#include <QWindow>

#include "platform/backends/qt/painting/Canvas.h"
#include "platform/desktop/AlertOverlay.h"
#include "platform/desktop/SharedWindowImage.h"

namespace kz {

// A resizable window with the stage in its middle. It paints in device pixels, straight into the memory that the window
// is shown from, and there a frame is painted while the app goes on to the next.
class DesktopWindow : public Window, public QWindow {
public:
    explicit DesktopWindow(std::shared_ptr<AlertOverlay> alerts);
    ~DesktopWindow() override;
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    [[nodiscard]] Size stageSize() const override { return {stage.width(), stage.height()}; }
    [[nodiscard]] double pixelRatio() const override { return devicePixelRatio(); }
    void setOrientation(Orientation wanted) override;
    std::vector<WindowEvent> takeEvents() override { return std::exchange(events, {}); }
    void present(Scene scene) override;
    void setCursor(Cursor cursor) override;
    void setTextInput(bool wanted) override;
    [[nodiscard]] std::string clipboardText() const override;
    void setClipboardText(const std::string& text) override;

    // Shows the window at this size, or at one that suits the screen.
    void open(std::optional<Size> size, bool fullscreen);
    // Above the other windows, restored if it was minimised, and given the keyboard.
    void bringToFront();
    // Whether the last frame presented changed nothing on the screen.
    [[nodiscard]] bool showedNoChange() const { return unchanged; }
    // How many pixels the thing that moved furthest in the last frame presented moved since the one before.
    [[nodiscard]] double furthestMove() const { return canvas.furthestMove(); }
    // Whether it only moved or faded what was shown before.
    [[nodiscard]] bool onlyMovedOrFaded() const { return canvas.onlyMovedOrFaded(); }
    // Whether the next frame presented may be left unpainted where it changes little; otherwise each change is painted.
    void setEasyPace(bool easy) { canvas.setPace(easy ? Canvas::Pace::easy : Canvas::Pace::everyFrame); }
    // Called as soon as input or a change of the window comes in, between frames.
    void onArrival(std::function<void()> listener) { arrival = std::move(listener); }

protected:
    bool event(QEvent* event) override;

private:
    // The size that the stage is fitted in and that is painted, however large the window was made.
    [[nodiscard]] QSize heldSize() const;
    void holdToLimits();
    void fitStage();
    void send(WindowEvent event);
    void arrived() const;
    void sendPointer(WindowEvent::Kind kind, const QSinglePointEvent& event, double wheelDelta = 0);
    void sendKey(const QKeyEvent& event);
    void presentShared(const std::vector<QRect>& parts, bool whole);
    void paint(const QImage& image, const QRect& stageArea, bool whole);
    static void paintLetterbox(QImage& image, const QRect& stageArea);

    std::shared_ptr<AlertOverlay> alerts;
    // Qt's buffer serves where the window's memory cannot be shared with the display.
    std::unique_ptr<SharedWindowImage> shared;
    QBackingStore buffer{this};
    // What changes slowly looks the same in fewer frames, and the window is spared the work.
    Canvas canvas{Canvas::Pace::easy};
    Orientation orientation = Orientation::landscape;
    // In device pixels.
    QRect stage;
    bool wholeWindowStale = true;
    bool unchanged = false;
    std::function<void()> arrival;
    // Told by the painting thread.
    bool sharedImageRefused = false;
    bool textWanted = false;
    std::vector<WindowEvent> events{{.kind = WindowEvent::Kind::resize}};
};

}  // namespace kz
