#pragma once

#include <QImage>
#include <chrono>
#include <vector>

#include "platform/backends/qt/painting/Canvas.h"
#include "runtime/core/Runtime.h"
#include "runtime/display/Stage.h"

namespace kz::Bench {

// Paints every frame as a window would, and times it from its first step to its last pixel.
class PaintedFrames : public Owner {
public:
    explicit PaintedFrames(Canvas::Pace pace = Canvas::Pace::everyFrame) : canvas(pace) {
        // As the app's window paints.
        canvas.drawSlowPicturesAside();
        Runtime::current().enterFrame.add(this, [this] { begun = Stopwatch::now(); });
        Runtime::current().exitFrame.add(this, &PaintedFrames::paint);
    }

    std::vector<double> milliseconds;

private:
    using Stopwatch = std::chrono::steady_clock;

    void paint() {
        const Size size = stage().size();
        if (screen.width() != size.width) screen = QImage(size.width, size.height, QImage::Format_RGB32);
        canvas.update(stage().scene(), screen.size());
        canvas.repaint(screen);
        milliseconds.push_back(std::chrono::duration<double, std::milli>(Stopwatch::now() - begun).count());
    }

    Canvas canvas;
    QImage screen;
    Stopwatch::time_point begun;
};

}  // namespace kz::Bench
