#include "platform/backends/qt/QtSpeakers.h"

#include <QAudioSink>
#include <QMediaDevices>
#include <QThread>
#include <QTimer>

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
        connect(&playback->timer, &QTimer::timeout, this, [this] { feed(); });
    }

private:
    struct Playback {
        Playback(const QAudioDevice& device, const QAudioFormat& format) : sink(device, format) {
            sink.setBufferSize(format.bytesForDuration(speakerLatency.count()));
            stream = sink.start();
            timer.setTimerType(Qt::PreciseTimer);
            if (stream) timer.start(feedPeriod);
        }

        QAudioSink sink;
        QIODevice* stream = nullptr;
        QTimer timer;
    };

    // Qt 6.4 lets the sound server's thread report to a sink even after it has stopped, and crashes if the sink is
    // gone. So a stopped one is kept until the next one stops, or the process ends.
    void retire() {
        static auto& lastStopped = *new std::unique_ptr<Playback>;
        if (!playback) return;
        playback->timer.stop();
        playback->sink.stop();
        lastStopped = std::move(playback);
    }

    void feed() {
        if (playback->sink.state() == QAudio::StoppedState) return;
        constexpr auto sampleSize = static_cast<qsizetype>(sizeof(std::int16_t));
        samples.resize(playback->sink.bytesFree() / (channels * sampleSize) * channels);
        if (samples.empty()) return;
        source(samples);
        playback->stream->write(reinterpret_cast<const char*>(samples.data()), std::ssize(samples) * sampleSize);
    }

    AudioOutput::Source source;
    std::unique_ptr<Playback> playback;
    std::vector<std::int16_t> samples;
};

class QtSpeakers : public AudioOutput {
public:
    QtSpeakers() { feeder.moveToThread(&thread); }

    ~QtSpeakers() override {
        if (!thread.isRunning()) return;
        QMetaObject::invokeMethod(
            &feeder, [this] { feeder.play({}); }, Qt::BlockingQueuedConnection);
        thread.quit();
        thread.wait();
    }

    void play(Source source) override {
        if (source) thread.start();
        QMetaObject::invokeMethod(&feeder, [this, source = std::move(source)] { feeder.play(source); });
    }

private:
    QThread thread;
    Feeder feeder;
};

}  // namespace

std::shared_ptr<AudioOutput> makeQtSpeakers() {
    return std::make_shared<QtSpeakers>();
}

}  // namespace kz
