/*
 * Plays short sample videos from storage and from loopback servers, and checks colours on the
 * screen, the position, the sound and the events. play starts a fresh video and records its events
 * in one string; the run helpers then advance frames until a condition holds. Pictures are judged
 * by one pixel, whose colour tells which part of the sample is showing.
 */
#include "runtime/video/Video.h"

#include <gmock/gmock.h>

#include "platform/AudioOutput.h"
#include "runtime/io/File.h"
#include "runtime/sound/SoundLibrary.h"
#include "support/LoopbackServer.h"
#include "support/RuntimeTest.h"
#include "support/SampleMedia.h"

namespace kz {
namespace {

using testing::HasSubstr;

constexpr Color red = 0xFF0000, green = 0x00FF00, blue = 0x0000FF, white = 0xFFFFFF;

// Answers the range asked for. The server breaks off any answer that reaches beyond `diesAt`.
LoopbackServer::Handler servingRanges(Bytes file, std::size_t diesAt = Bytes::npos) {
    return [file = std::move(file), diesAt](const HttpRequest& request, const LoopbackServer::Send& send) {
        // Throws if the request has no range header, so this handler only suits a client that asks
        // for ranges.
        const std::string& range = request.headers.at("range");
        // stoul stops at the first character that is no digit: "bytes=100-199" gives 100 here and
        // 199 below. An open range such as "bytes=100-" would throw.
        const std::size_t first = std::stoul(range.substr(range.find('=') + 1));
        const std::size_t last = std::stoul(range.substr(range.find('-') + 1));
        if (first >= file.size()) return send(LoopbackServer::answer(416, ""));
        // Both ends are included, so 100 to 199 is 100 bytes; substr shortens a range that goes
        // past the end of the file.
        const Bytes answer = LoopbackServer::answer(206, file.substr(first, last + 1 - first));
        // The cut answer still announces its full length, so the client can tell that the
        // connection broke off.
        send(last < diesAt ? answer : answer.substr(0, answer.size() / 2));
    };
}

class VideoTest : public RuntimeTest {
protected:
    VideoTest() : RuntimeTest({.size = {320, 180}}) {}

    void play(const std::string& url) {
        // Lets one test play several videos in turn, with neither the old picture nor old events
        // left over.
        if (video) video->dispose();
        events.clear();
        video = stage().videoPlane().add<Video>(url);
        video->viewport = {10, 10, 301, 150};
        video->started.add(this, [this] { events += "started "; });
        video->completed.add(this, [this] { events += "completed "; });
        video->failed.add(this, [this](const std::string& reason) { events += "failed: " + reason; });
    }

    static std::string stored(const Bytes& content) {
        // Uses the same name each time, so a new video replaces the one stored before.
        File::storage("story.mp4").write(content);
        return File::storage("story.mp4").url();
    }

    void runUntil(const std::function<bool()>& condition) {
        // Gives up after 60 s on the runtime's clock without reporting it; the expectations that
        // follow have to notice.
        for (const Seconds limit = now() + 60s; !condition() && now() < limit;) runFrames(1);
    }
    void runTo(Seconds position) {
        runUntil([&] { return video->position() >= position - 1ms; });
    }
    void runToEnd() {
        runUntil([this] {
            return events.find("completed") != std::string::npos || events.find("failed") != std::string::npos;
        });
    }

    // At the viewport's last pixel, with each channel rounded to all or nothing.
    Color shown() {
        // The viewport starts at 10, so 301 columns end at 310 and 150 rows end at 159, in a
        // window 320 wide.
        const std::uint32_t pixel = machine.screenshot().argb[159 * 320 + 310];
        // Takes the top bit of each channel and spreads it: 0x00F01A gives 0x008000, then
        // 0x000100, then 0x00FF00. Small colour errors from the encoding thus vanish.
        return ((pixel & 0x808080) >> 7) * 0xFF;
    }

    Ref<Video> video;
    std::string events;
};

TEST_F(VideoTest, PlaysFromAFileAndFromServersWithAndWithoutRanges) {
    const Bytes file = sampleVideo();
    const LoopbackServer ranges(servingRanges(file));
    const LoopbackServer indexLast(servingRanges(sampleVideo(false)));
    // Ignores the range and sends the whole file with a 200, which has to work too.
    const LoopbackServer whole([&](const auto&, const auto& send) { send(LoopbackServer::answer(200, file)); });
    for (const std::string& url : {stored(file), ranges.url(), indexLast.url(), whole.url()}) {
        SCOPED_TRACE(url);
        play(url);
        // 980 ms and 1000 ms lie either side of the change from red to green, which pins the
        // picture to its time.
        for (const auto& [time, color] : {std::pair{980ms, red}, {1000ms, green}, {2900ms, blue}}) {
            runTo(time);
            EXPECT_EQ(shown(), color) << time.count();
        }
        EXPECT_EQ(video->pictureSize(), (Size{160, 90}));
        runToEnd();
        runFor(1s);
        EXPECT_EQ(events, "started completed ");
        EXPECT_NEAR(video->position().count(), 4, 0.05);
    }
}

TEST_F(VideoTest, PausesSeeksAndReplays) {
    const LoopbackServer server(servingRanges(sampleVideo()));
    play(server.url());
    runTo(100ms);
    video->pause();
    for (const auto& [time, color] : {std::pair{2900ms, blue}, {0ms, red}, {1400ms, green}}) {
        video->seek(time);
        runUntil([&, wanted = color] { return shown() == wanted; });
        // The video is paused, so after the seek has shown its picture, neither picture nor
        // position may move on.
        runFor(500ms);
        EXPECT_EQ(shown(), color);
        EXPECT_EQ(video->position(), time);
    }
    video->resume();
    runToEnd();
    EXPECT_EQ(shown(), white);

    events.clear();
    // Seeking back from the end plays on without a call to resume, and started is not reported
    // again.
    video->seek(0s);
    runTo(500ms);
    EXPECT_EQ(shown(), red);
    // Disposes the video from inside its own event, after the listener added by play has noted it.
    video->completed.add(this, [this] { video->dispose(); });
    runToEnd();
    EXPECT_EQ(events, "completed ");
}

TEST_F(VideoTest, SoundKeepsStepWithThePictureAndIgnoresTheMasterVolume) {
    // The tone must be heard even with the sound library silenced.
    SoundLibrary::setMasterVolume(0);
    play(stored(sampleVideo()));
    // Where the picture is when the tone comes out of speakers that run at this speed.
    const auto toneHeardAt = [this](double speed) {
        // One video frame's worth of stereo output, scaled by how fast the speakers run.
        std::vector<std::int16_t> output(std::size_t{2} * nearest(speed * soundRate / framesPerSecond));
        runUntil([&] {
            SoundOutput::instance().mixer->render(output);
            return std::ranges::max(output) > 8000;
        });
        // What is rendered now is heard only after the speakers' delay, by when the picture has
        // moved on by as much.
        return Seconds(video->position() + speakerLatency).count();
    };
    EXPECT_NEAR(toneHeardAt(1), 2, 0.02);
    video->seek(1700ms);
    EXPECT_NEAR(toneHeardAt(1), 2, 0.02);
    video->seek(0s);
    // Speakers 3 % too slow would bring the tone about 60 ms late after two seconds. The tolerance
    // of 45 ms is smaller, so the drift has to be corrected along the way.
    EXPECT_NEAR(toneHeardAt(0.97), 2, 0.045);

    video->pause();
    runFrames(1);
    std::vector<std::int16_t> output(1000);
    SoundOutput::instance().mixer->render(output);
    EXPECT_EQ(std::ranges::max(output), 0);
}

TEST_F(VideoTest, BadVideosFailByName) {
    const Bytes file = sampleVideo();
    const LoopbackServer dying(servingRanges(file, file.size() * 2 / 3));
    // The URLs are functions because the cases share one file name and each must store its content
    // just before it plays. The first needs the file not to exist, so it has to stay first.
    const struct {
        std::function<std::string()> url;
        const char* outcome;
    } cases[] = {
        {[] { return File::storage("story.mp4").url(); }, "failed"},
        {[] { return stored(""); }, "failed"},
        {[] { return stored("#EXTM3U\nfile:///etc/passwd\n"); }, "failed"},
        {[] { return stored(encodeMedia("-f lavfi -i sine=duration=1", "mp4")); }, "failed"},
        {[&] { return stored(file.substr(0, 900)); }, "failed"},
        {[&] { return stored(file.substr(0, file.size() / 2)); }, "started failed"},
        {[&] { return dying.url() + "story.mp4?token=secret"; }, "started failed"},
    };
    for (const auto& [url, outcome] : cases) {
        play(url());
        runToEnd();
        // Draws the screen once after the failure; the colour does not matter.
        shown();
        EXPECT_THAT(events,
                    testing::AllOf(testing::StartsWith(outcome), HasSubstr("story.mp4"), Not(HasSubstr("secret"))));
    }
    // The failures went to the video's own event and must not count as uncaught errors as well.
    EXPECT_EQ(machine.runtime().errorCount(), 0);
}

TEST_F(VideoTest, PlaysOnPastDamagedPictures) {
    Bytes file = sampleVideo();
    // Overwrites 50000 bytes from a quarter of the way in and keeps the file's length, so offsets
    // into it still hold.
    file.replace(file.size() / 4, 50000, 50000, '\x7F');
    play(stored(file));
    // Takes a screenshot each frame, so the damaged pictures are really drawn, and stops early if
    // the video closes.
    runUntil([&] { return shown(), video->position() > 2500ms || video->isClosed(); });
    EXPECT_EQ(shown(), blue);
    runToEnd();
    EXPECT_EQ(events, "started completed ");
}

}  // namespace
}  // namespace kz
