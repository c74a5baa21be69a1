#include "platform/backends/qt/QtSpeakers.h"

#include <QAbstractEventDispatcher>
#include <QAudioSink>
#include <QMediaDevices>
#include <QThread>
#include <algorithm>
#include <condition_variable>
#include <mutex>

namespace kz {
namespace {

using namespace std::chrono_literals;

constexpr int channels = 2;
// Half of what the speakers keep queued, so that a feed may come 40 ms late without a gap. Each one wakes two threads,
// this one and the sound server's client.
constexpr auto feedPeriod = 40ms;

// Lives on the sound thread.
class Feeder : public QObject {
public:
    void play(AudioOutput::Source next) {
        source = std::move(next);
        if (!source) return retire();
        if (playback) return;
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull()) return;
        QAudioFormat format;
        format.setSampleRate(soundRate);
        format.setChannelCount(channels);
        format.setSampleFormat(QAudioFormat::Int16);
        playback = std::make_unique<Playback>(device, format);
    }

    // Whether there are speakers to feed.
    [[nodiscard]] bool isPlaying() const { return playback && playback->stream; }

    void feed() {
        if (!isPlaying() || playback->sink.state() == QAudio::StoppedState) return;
        constexpr auto sampleSize = static_cast<qsizetype>(sizeof(std::int16_t));
        samples.resize(playback->sink.bytesFree() / (channels * sampleSize) * channels);
        if (samples.empty()) return;
        source(samples);
        playback->stream->write(reinterpret_cast<const char*>(samples.data()), std::ssize(samples) * sampleSize);
    }

private:
    struct Playback {
        Playback(const QAudioDevice& device, const QAudioFormat& format) : sink(device, format) {
            sink.setBufferSize(format.bytesForDuration(speakerLatency.count()));
            stream = sink.start();
        }

        QAudioSink sink;
        QIODevice* stream = nullptr;
    };

    // Qt 6.4 lets the sound server's thread report to a sink even after it has stopped, and crashes if the sink is
    // gone. So a stopped one is kept until the next one stops, or the process ends.
    void retire() {
        static auto& lastStopped = *new std::unique_ptr<Playback>;
        if (!playback) return;
        playback->sink.stop();
        lastStopped = std::move(playback);
    }

    AudioOutput::Source source;
    std::unique_ptr<Playback> playback;
    std::vector<std::int16_t> samples;
};

// Feeds the speakers once a period, and in between runs at once what it is handed. Qt's sink keeps a timer of its own
// on this thread, which woke it as often again as the feed. Its timer is run from here instead of from an event loop,
// so it no longer wakes the thread by itself.
class SoundThread : public QThread {
public:
    explicit SoundThread(Feeder& feeder) : feeder(feeder) {}

    void hand(std::function<void()> job) {
        QMetaObject::invokeMethod(&feeder, std::move(job));
        wake();
    }

    // Lets the speakers rest and ends the thread.
    void end() {
        requestInterruption();
        wake();
        wait();
    }

private:
    void run() override {
        auto next = std::chrono::steady_clock::now();
        while (!isInterruptionRequested()) {
            eventDispatcher()->processEvents(QEventLoop::AllEvents);
            const auto now = std::chrono::steady_clock::now();
            if (!feeder.isPlaying()) {
                next = now;
            } else if (now >= next) {
                feeder.feed();
                // A thread that was held up feeds once, and then in step again.
                next = std::max(next + feedPeriod, now);
            }
            std::unique_lock lock(mutex);
            const auto isHanded = [this] { return handed; };
            if (feeder.isPlaying()) {
                woken.wait_until(lock, next, isHanded);
            } else {
                // Resting speakers wait for what they are handed next.
                woken.wait(lock, isHanded);
            }
            handed = false;
        }
        eventDispatcher()->processEvents(QEventLoop::AllEvents);
        feeder.play({});
    }

    void wake() {
        {
            const std::scoped_lock lock(mutex);
            handed = true;
        }
        woken.notify_one();
    }

    Feeder& feeder;
    std::mutex mutex;
    std::condition_variable woken;
    bool handed = false;
};

class QtSpeakers : public AudioOutput {
public:
    QtSpeakers() { feeder.moveToThread(&thread); }

    ~QtSpeakers() override {
        if (thread.isRunning()) thread.end();
    }

    void play(Source source) override {
        if (source) thread.start();
        thread.hand([this, source = std::move(source)] { feeder.play(source); });
    }

private:
    Feeder feeder;
    SoundThread thread{feeder};
};

}  // namespace

std::shared_ptr<AudioOutput> makeQtSpeakers() {
    return std::make_shared<QtSpeakers>();
}

}  // namespace kz
