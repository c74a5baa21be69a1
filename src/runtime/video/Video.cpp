#include "runtime/video/Video.h"

#include <algorithm>

#include "platform/Platform.h"
#include "platform/VideoDecoder.h"
#include "runtime/core/Runtime.h"
#include "runtime/io/StreamedFile.h"
#include "runtime/sound/SoundChannel.h"

namespace kz {
namespace {

constexpr Seconds frameTime{1.0 / framesPerSecond};

// The rest of an address may carry credentials, which must stay out of the log.
std::string fileNameOf(const std::string& url) {
    const std::string path = url.substr(0, url.find_first_of("?#"));
    return path.substr(path.rfind('/') + 1);
}

}  // namespace

Video::Video(const std::string& url)
    : fileName(fileNameOf(url)), file(std::make_unique<StreamedFile>(url)), sound(std::make_shared<SoundStream>()) {
    SoundOutput::instance().mixer->add(sound);
    if (platform().media) platform().media->prepareVideo();
    // The first frame only asks for the file, so nothing is signalled in it.
    Runtime::current().enterFrame.add(this, &Video::onFrame);
}

Video::~Video() = default;

void Video::dispose() {
    release();
    // Off the display, its last picture is no longer needed.
    visual.reset();
    picture.reset();
    removeFromParent();
}

void Video::release() {
    close();
    sound->halt();
    decoder.reset();
    file.reset();
}

void Video::fail(const std::string& reason) {
    release();
    failed.dispatch(reason);
}

void Video::seek(Seconds time) {
    played = std::clamp(time, Seconds{}, length);
    seeking = true;
    running = ended = false;
    sound->halt();
}

void Video::onFrame() {
    if (!file->failure().empty()) return fail("Cannot load " + fileName + ": " + file->failure());
    const bool wantsToRun = !paused && Runtime::current().isActive();
    if (running && wantsToRun) played = std::min(played + frameTime, length);
    try {
        running = readAhead() && wantsToRun;
    } catch (const std::runtime_error& error) {
        return fail(error.what());
    }

    if (decoder && length == 0s) {
        length = decoder->duration();
        naturalSize = decoder->pictureSize();
        return started.dispatch();
    }
    const bool atEnd = played >= length;
    running && !atEnd ? sound->follow(played) : sound->halt();
    if (running && atEnd && !std::exchange(ended, true)) completed.dispatch();
}

bool Video::readAhead() {
    if (file->isAwaited()) return false;
    try {
        if (!decoder) {
            const auto read = [this](std::int64_t offset, auto buffer) {
                const int given = file->read(offset, buffer);
                found = found || given >= 0;
                return given;
            };
            auto opened = platform().media->openVideo(read, fileName);
            // Opening gets over a failed read, but with only a part of the file's index.
            if (file->isAwaited()) return false;
            decoder = std::move(opened);
        }
        if (std::exchange(seeking, false)) decoder->seek(played);
        const VideoDecoder::Sound more = decoder->advance(played);
        sound->append(more.start, more.data.samples);
    } catch (const std::runtime_error&) {
        if (!file->isAwaited()) throw;
    }
    // The decoder loses its place when data runs out, and starts again from here.
    seeking = decoder && file->isAwaited();
    file->prefetch();
    return !file->isAwaited();
}

void Video::renderContent(Scene& scene, const Matrix& transform, double opacity) const {
    // Made at the size at which it is shown and placed on whole pixels, so that painting only copies it.
    const Rect box = transform.mapBox(viewport);
    const Size size{nearest(box.width), nearest(box.height)};
    if (size.width <= 0 || size.height <= 0) return;
    if (const auto latest = decoder && !seeking ? decoder->picture(size) : nullptr; latest && latest != picture) {
        picture = latest;
        visual = platform().graphics->image(picture);
    }
    if (!visual) return;
    const Point corner{1.0 * nearest(box.x), 1.0 * nearest(box.y)};
    const Rect painted = visual->bounds();
    scene.push_back(
        {visual, Matrix::placing(corner, size.width / painted.width, size.height / painted.height, 0), opacity});
}

}  // namespace kz
