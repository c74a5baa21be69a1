/*
 * Runs one long visit to the pet area, painted headless, and checks its frame times, its peak
 * memory and the delay before the pet echoes what it heard. The group sets up the account and its
 * listeners first, then a scripted child drives the app while those listeners fill the lists of
 * frame times and echo delays. The figures are read only once the script has ended.
 */
#include <sys/resource.h>

#include "Bench.h"
#include "UnsyncedFiles.h"
#include "app/controller/MicrophoneManager.h"
#include "app/model/account/AccountManager.h"
#include "drive/Places.h"
#include "platform/backends/qt/painting/Canvas.h"
#include "runtime/sound/SoundChannel.h"

namespace kz {
namespace {

// A child who shops, feeds, tickles and talks, while the pet grows to its largest.
void playWithPet(Driver& app) {
    // Looks the object up anew at each call, so a drag starts from where the item is at that
    // moment.
    const auto middleOf = [](const char* path) { return Driver::find(path)->stageBounds().center(); };
    app.wait(3s);
    app.tap("btnStore");
    app.wait(1s);
    for (const char* item : {"soup.activeZone", "water.activeZone", "yogurt.activeZone"}) {
        app.drag(middleOf(item), middleOf("foodCollider"), 1s);
        app.wait(4s);
    }
    app.drag({15, 600}, {15, 200}, 1s);
    app.tap("storeTab");
    app.drag(middleOf("potionRobotFilter.activeZone"), middleOf("foodCollider"), 1s);
    app.wait(4s);
    app.tap("btnStore");
    for (int taps = 0; taps < 40; ++taps) {
        app.tap("kivo");
        app.wait(80ms);
    }
    app.wait(5s);

    Utterance song;
    // Five seconds of a steady tone at 0.4 of full scale, whatever the sample rate; at 0.06
    // radians a sample, one cycle takes about 105 samples.
    for (int i = 0; i < 5 * song.rate; ++i) song.samples.push_back(0.4F * std::sin(0.06F * static_cast<float>(i)));
    app.machine().microphone().play(song);
    app.wait(14s);
    app.tap("soundTool");
    app.wait(10s);
}

const Bench::Group pet("pet", [] {
    using Clock = std::chrono::steady_clock;
    // Dividing one duration by another leaves a plain number, here the milliseconds with their
    // fraction.
    const auto millisecondsSince = [](Clock::time_point start) { return Seconds(Clock::now() - start) / 1ms; };
    // Each echo and purchase saves; the save bench measures that, apart from the disk.
    Driver app({.machine = {.adjust = [](Platform& platform) {
                    platform.files = std::make_shared<UnsyncedFiles>(platform.files);
                }}});
    openPlace(app, "sections");
    MyKivoData& data = AccountManager::currentAccountSelected->myKivoData;
    data.xp = 1990;
    data.updateLastVisit();

    // Subscribed before the pet and after it, so the pair brackets the filtering and the start of the playback.
    Owner bench;
    Clock::time_point speechEnded;
    std::vector<double> echoDelays;
    MicrophoneManager::endOfSoundDetected.add(&bench, [&] { speechEnded = Clock::now(); });
    openPlace(app, "pet");
    app.wait(1s);
    MicrophoneManager::endOfSoundDetected.add(&bench, [&] {
        // An end of sound that started no playback has no echo to time, so it adds no delay.
        if (MicrophoneManager::playbackChannel()) echoDelays.push_back(millisecondsSince(speechEnded));
    });

    Canvas canvas;
    QImage screen(stage().size().width, stage().size().height, QImage::Format_RGB32);
    std::vector<double> frames;
    auto frameBegan = Clock::now();
    Runtime::current().enterFrame.add(&bench, [&] {
        canvas.update(stage().scene(), screen.size());
        canvas.repaint(screen);
        // Runs from the end of one painting to the end of the next, and so takes in the app's work
        // between them as well as the painting. The exchange stores the new start while handing
        // over the old one, so no time falls between two frames.
        frames.push_back(millisecondsSince(std::exchange(frameBegan, Clock::now())));
    });
    playWithPet(app);

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    Bench::atMost("Pet area frame, median", Bench::percentile(frames, 0.5), 8, "ms");
    Bench::atMost("Pet area frame, 99th percentile", Bench::percentile(frames, 0.99), 8, "ms");
    // Linux gives ru_maxrss in kilobytes, hence the division. It is the highest value since the
    // process began, so the setup before the visit counts too.
    Bench::atMost("Pet area, peak resident memory", static_cast<double>(usage.ru_maxrss) / 1024, 130, "MB");
    // Judges the first echo only; at() throws if none was recorded, so a visit without an echo
    // cannot pass.
    Bench::atMost("Echo of 5 s, after the end of speech is detected", echoDelays.at(0), 300, "ms");
});

}  // namespace
}  // namespace kz
