/*
 * Measures how fast and how smoothly videos play on a headless machine, and reports each figure
 * against a limit. A viewer steps the runtime, paints its scene into an image and counts the
 * pictures that arrive; the groups at the end drive it frame by frame. The first group plays a
 * generated video through while rendering its sound, then seeks and replays it unpainted; the
 * second times the start and a seek in a built-in story.
 */
#include <QProcess>
#include <algorithm>

#include "Bench.h"
#include "platform/AudioOutput.h"
#include "platform/backends/qt/painting/Canvas.h"
#include "platform/headless/HeadlessPlatform.h"
#include "runtime/display/Stage.h"
#include "runtime/io/File.h"
#include "runtime/sound/SoundChannel.h"
#include "runtime/video/Video.h"

namespace kz {
namespace {

constexpr int pictureRate = 30;
constexpr Seconds toneStart = 10s;
constexpr double frameMs = 1000.0 / framesPerSecond;

// Twenty seconds of a busy 720p picture with a key frame every two, and a tone from the middle on.
File makeVideo(const std::filesystem::path& folder) {
    File file(folder / "story.mp4");
    // No shell takes the quotes off: they reach ffmpeg, whose filter parser needs them to keep the
    // commas of the expression. The split at spaces means that no argument may hold one.
    const QString recipe =
        "-v error -f lavfi -i testsrc2=size=1280x720:rate=30 -f lavfi -i aevalsrc='0.5*cos(2*PI*441*t)*gte(t,10)' "
        "-t 20 -pix_fmt yuv420p -preset veryfast -g 60 -movflags +faststart";
    if (QProcess::execute("ffmpeg", recipe.split(' ') << file.path().c_str()) != 0) {
        throw std::runtime_error("ffmpeg could not make the video");
    }
    return file;
}

// A full-screen video, painted and heard frame by frame.
class Viewer {
public:
    explicit Viewer(const std::string& url) : video(stage().videoPlane().add<Video>(url)) {
        video->viewport = {0, 0, 1.0 * screen.width(), 1.0 * screen.height()};
    }

    // How long its work took.
    double frame() {
        return Bench::millisecondsFor([this] {
            Runtime::current().step();
            const Scene scene = stage().scene();
            if (!scene.empty() && std::exchange(shown, scene.front().visual) != scene.front().visual) ++pictures;
            canvas.update(scene, screen.size());
            canvas.repaint(screen);
        });
    }

    // As a child would wait for it: no frame is over before its sixtieth of a second, except the one that brings it.
    double millisecondsToNextPicture() {
        double waited = 0;
        for (const int before = pictures; pictures == before;) {
            // Without this check a video that has closed would keep the loop waiting for ever.
            if (video->isClosed()) throw std::runtime_error("The video cannot be played");
            const double work = frame();
            // Two frames of 5 ms without a picture and one of 8 ms with it make 16.7 + 16.7 + 8 =
            // 41.4 ms.
            waited += pictures == before ? std::max(work, frameMs) : work;
        }
        return waited;
    }

    Ref<Video> video;
    int pictures = 0;

private:
    Canvas canvas;
    QImage screen{stage().size().width, stage().size().height, QImage::Format_RGB32};
    VisualPtr shown;
};

const Bench::Group video("video", [] {
    HeadlessPlatform machine;
    const File file = makeVideo(machine.dataHome());
    Viewer viewer(file.url());
    Bench::atMost("720p video, first picture", viewer.millisecondsToNextPicture(), 300, "ms");

    std::vector<double> times;
    std::vector<std::int16_t> heard(2 * soundRate / framesPerSecond);
    std::optional<Seconds> toneHeard;
    while (viewer.video->position() < viewer.video->duration()) {
        times.push_back(viewer.frame());
        // Rendered outside the timed frame, so the mixing is not part of its time.
        SoundOutput::instance().mixer->render(heard);
        if (!toneHeard && std::ranges::max(heard) > 8000) toneHeard = viewer.video->position() + speakerLatency;
    }
    Bench::atMost("720p video, 99th-percentile frame", Bench::percentile(times, 0.99), frameMs, "ms");
    const auto tooSlow = std::ranges::count_if(times, [](double time) { return time > 1000.0 / pictureRate; });
    // Twenty seconds make 600 pictures. Counted before the seeks below, which add to the viewer's
    // pictures.
    const int neverShown = toInt(viewer.video->duration().count()) * pictureRate - viewer.pictures;
    Bench::atMost("720p video, dropped pictures", static_cast<double>(tooSlow + neverShown), 0, "");
    // A tone never heard counts as heard at 0 s, which is 10,000 ms off and fails the limit.
    Bench::atMost("720p video, sound off the picture", std::abs((toneHeard.value_or(0s) - toneStart) / 1ms), 50, "ms");

    // The last picture before a key frame takes longest.
    viewer.video->seek(3960ms);
    Bench::atMost("720p video, seek", viewer.millisecondsToNextPicture(), 300, "ms");

    viewer.video->seek(0s);
    const double spent = Bench::millisecondsFor([&] {
        while (viewer.video->position() < viewer.video->duration()) machine.runtime().step();
    });
    // 20 s of video stepped through in 200 ms is 100 times real time.
    Bench::atLeast("720p video without painting", viewer.video->duration() / 1ms / spent, 100, "x real time");
});

const Bench::Group story("story", [] {
    const HeadlessPlatform machine({.edition = "english"});
    Viewer viewer("builtin://store/videosquiz/videos/fruits.mp4");
    Bench::atMost("quiz story, first picture", viewer.millisecondsToNextPicture(), 300, "ms");
    viewer.video->seek(41960ms);
    // The wait counts from the first frame after the seek; the call itself is not timed.
    Bench::atMost("quiz story, seek", viewer.millisecondsToNextPicture(), 300, "ms");
});

}  // namespace
}  // namespace kz
