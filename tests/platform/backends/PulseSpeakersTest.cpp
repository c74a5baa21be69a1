/*
 * Plays a generated tone through the PulseAudio output and compares two counts with the time that
 * passed: the frames asked of the source, and the loud samples that the virtual speakers took in.
 * The bounds are therefore fractions of soundRate. The tests cover resting and resuming, a server
 * replaced between two sounds, and no server at all.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <atomic>
#include <thread>

#include "platform/backends/pulse/PulseSpeakers.h"
#include "platform/backends/qt/QtApplication.h"
#include "window/VirtualMicrophone.h"
#include "window/VirtualSpeakers.h"

namespace kz {
namespace {

using namespace std::chrono_literals;

constexpr std::int16_t loudness = 12000;

// A square wave of 441 Hz on both sides.
AudioOutput::Source tone(std::atomic<std::size_t>& asked) {
    // The place lives in the closure and carries the wave over from one buffer to the next. Frames
    // 0 to 49 are high and 50 to 99 low.
    return [&asked, place = std::size_t{0}](std::span<std::int16_t> output) mutable {
        for (std::size_t i = 0; i + 1 < output.size(); i += 2, ++place) {
            output[i] = output[i + 1] = place % 100 < 50 ? loudness : -loudness;
        }
        // Counts frames, not samples: a buffer of 960 values adds 480.
        asked += output.size() / 2;
    };
}

void listen(std::chrono::milliseconds time) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < time.count()) {
        // Returns at once when no event is pending, so the sleep keeps the loop from spinning.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        std::this_thread::sleep_for(2ms);
    }
}

std::size_t loudSamples(const VirtualSpeakers& speakers, std::size_t from = 0) {
    const auto& sound = speakers.sound();
    return static_cast<std::size_t>(std::count_if(sound.begin() + static_cast<std::ptrdiff_t>(from), sound.end(),
                                                  [](float sample) { return std::abs(sample) > 0.2F; }));
}

TEST(PulseSpeakersTest, PlaysWhatItIsGivenUntilToldToRestAndAgainAfter) {
    const auto qt = startQt(Display::none);
    const VirtualMicrophone server;
    const VirtualSpeakers speakers;
    const auto output = makePulseSpeakers();
    std::atomic<std::size_t> asked = 0;

    output->play(tone(asked));
    listen(600ms);
    // The source is asked for about as much as is played, ahead by no more than the latency.
    EXPECT_GT(asked, soundRate * 4 / 10);
    // 600 ms of sound are 0.6 of soundRate; the bounds leave room for a slow start and for what is
    // buffered ahead.
    EXPECT_LT(asked, soundRate * 9 / 10);
    EXPECT_GT(loudSamples(speakers), soundRate / 4);

    output->play({});
    listen(200ms);
    // Taken only after 200 ms, so that sound already under way can run out first.
    const std::size_t restedAt = speakers.sound().size();
    const std::size_t askedAtRest = asked;
    listen(300ms);
    EXPECT_EQ(asked, askedAtRest);
    EXPECT_EQ(loudSamples(speakers, restedAt), 0U);

    output->play(tone(asked));
    listen(400ms);
    EXPECT_GT(loudSamples(speakers, restedAt), soundRate / 10);
}

TEST(PulseSpeakersTest, TheNextSoundReachesAServerThatHasRestarted) {
    const auto qt = startQt(Display::none);
    const auto output = makePulseSpeakers();
    std::atomic<std::size_t> asked = 0;
    {
        // This server ends with the block while the output lives on, so the next play has to reach
        // another one.
        const VirtualMicrophone gone;
        output->play(tone(asked));
        listen(300ms);
        output->play({});
    }
    const VirtualMicrophone server;
    const VirtualSpeakers speakers;
    output->play(tone(asked));
    listen(500ms);
    EXPECT_GT(loudSamples(speakers), soundRate / 10);
}

TEST(PulseSpeakersTest, WithoutAServerNothingIsAskedAndNothingWaits) {
    const QByteArray before = qgetenv("PULSE_SERVER");
    qputenv("PULSE_SERVER", "unix:/nonexistent/socket");
    const auto restore = qScopeGuard([&] { qputenv("PULSE_SERVER", before); });
    std::atomic<std::size_t> asked = 0;
    QElapsedTimer clock;
    clock.start();
    {
        // The output is destroyed before the clock is read, so a destructor that waits would also
        // break the limit.
        const auto output = makePulseSpeakers();
        output->play(tone(asked));
        std::this_thread::sleep_for(200ms);
        output->play(tone(asked));
        output->play({});
    }
    EXPECT_EQ(asked, 0U);
    EXPECT_LT(clock.elapsed(), 1000);
}

}  // namespace
}  // namespace kz
