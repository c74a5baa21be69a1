#pragma once

#include "runtime/display/DisplayObject.h"

namespace kz {

class SoundStream;
class StreamedFile;
class VideoDecoder;
struct Pixels;

// An mp4 video with its sound, from a file or a web address, on the frame clock. It stands still while it waits for
// data and while the app is in the background. Show it under the display: stage().videoPlane().add<Video>(url).
class Video : public DisplayObject {
public:
    // Plays as soon as it can. No signal comes before the next frame.
    explicit Video(const std::string& url);
    ~Video() override;

    // Ends it for good, without a signal, and takes it off the display.
    void dispose();

    void pause() { paused = true; }
    void resume() { paused = false; }
    [[nodiscard]] bool isPaused() const { return paused; }
    // Also after the end; a paused video shows the new picture and stays paused.
    void seek(Seconds time);
    [[nodiscard]] Seconds position() const { return played; }

    // Both are zero until `started`.
    [[nodiscard]] Seconds duration() const { return length; }
    [[nodiscard]] Size pictureSize() const { return naturalSize; }
    // Whether any of the file has come, which tells a missing video from a damaged one.
    [[nodiscard]] bool wasFound() const { return found; }

    // The picture is stretched over this box.
    Rect viewport;

    Signal<> started;
    // Each time that it reaches its end, where the last picture stays.
    Signal<> completed;
    // Missing, damaged or cut off, before or after `started`; the reason names the file. Nothing follows.
    Signal<std::string> failed;

protected:
    [[nodiscard]] Rect boundsUnder(const Matrix& transform) const override { return transform.mapBox(viewport); }
    void renderContent(Scene& scene, const Matrix& transform, double opacity) const override;
    [[nodiscard]] bool covers(Point local) const override { return viewport.contains(local); }

private:
    void onFrame();
    // False if the data has yet to come.
    bool readAhead();
    void fail(const std::string& reason);
    void release();

    std::string fileName;
    std::unique_ptr<StreamedFile> file;
    std::unique_ptr<VideoDecoder> decoder;
    std::shared_ptr<SoundStream> sound;
    Size naturalSize;
    Seconds length{};
    Seconds played{};
    bool paused = false;
    bool seeking = false;
    bool running = false;
    bool ended = false;
    bool found = false;
    mutable std::shared_ptr<const Pixels> picture;
    mutable VisualPtr visual;
};

}  // namespace kz
