#include "platform/backends/pulse/PulseSpeakers.h"

#include <pulse/pulseaudio.h>
#include <thread>
#include <vector>

namespace kz {
namespace {

constexpr int channels = 2;
// How much the server asks for at a time. Each ask wakes one thread of this process, the one that mixes: 33 a second,
// where Qt's sink woke two threads 75 times. Of the rest of the latency, the server keeps half, 10 ms, in the device;
// the larger the ask, the smaller that part and the more often the server itself wakes.
constexpr auto askedEvery = std::chrono::milliseconds(30);
// A server on the same machine answers at once, or not at all.
constexpr auto longestProbe = std::chrono::seconds(2);

std::uint32_t bytesFor(std::chrono::microseconds time) {
    const auto frames = static_cast<std::size_t>(time.count()) * soundRate / 1'000'000;
    return static_cast<std::uint32_t>(frames * channels * sizeof(std::int16_t));
}

// The sound server of the desktop, reached with its own thread, which runs all that is below but the constructor, the
// destructor and `play`. Those hold its lock while they work. Without a server, or once it has gone, nothing is heard.
class PulseSpeakers : public AudioOutput {
public:
    PulseSpeakers() : loop(pa_threaded_mainloop_new()) {}

    PulseSpeakers(const PulseSpeakers&) = delete;
    PulseSpeakers& operator=(const PulseSpeakers&) = delete;

    ~PulseSpeakers() override {
        if (!loop) return;
        pa_threaded_mainloop_lock(loop);
        disconnect();
        pa_threaded_mainloop_unlock(loop);
        pa_threaded_mainloop_stop(loop);
        pa_threaded_mainloop_free(loop);
    }

    void play(Source next) override {
        if (!loop) return;
        pa_threaded_mainloop_lock(loop);
        source = std::move(next);
        if (!source) {
            close();
        } else {
            // A server that went away, or restarted, is reached again at the next sound after a rest.
            if (context && !PA_CONTEXT_IS_GOOD(pa_context_get_state(context))) disconnect();
            if (stream && !PA_STREAM_IS_GOOD(pa_stream_get_state(stream))) close();
            if (!context) {
                connect();
            } else if (pa_context_get_state(context) == PA_CONTEXT_READY) {
                open();
            }
        }
        pa_threaded_mainloop_unlock(loop);
    }

    // A connection of its own, which is given up on after a short while.
    [[nodiscard]] bool isHeard() const override {
        pa_mainloop* const waiting = pa_mainloop_new();
        pa_context* const probe = pa_context_new(pa_mainloop_get_api(waiting), "Kivo Zam");
        bool answered = false;
        if (probe && pa_context_connect(probe, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0) {
            const auto limit = std::chrono::steady_clock::now() + longestProbe;
            for (pa_context_state_t state = PA_CONTEXT_CONNECTING;
                 PA_CONTEXT_IS_GOOD(state) && state != PA_CONTEXT_READY && std::chrono::steady_clock::now() < limit;
                 state = pa_context_get_state(probe)) {
                pa_mainloop_iterate(waiting, 0, nullptr);
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            answered = pa_context_get_state(probe) == PA_CONTEXT_READY;
            pa_context_disconnect(probe);
        }
        if (probe) pa_context_unref(probe);
        pa_mainloop_free(waiting);
        return answered;
    }

private:
    // The first sound reaches for the server, and is heard once it answers; the app does not wait for it.
    void connect() {
        context = pa_context_new(pa_threaded_mainloop_get_api(loop), "Kivo Zam");
        if (!context) return;
        pa_context_set_state_callback(
            context,
            [](pa_context* context, void* self) {
                if (pa_context_get_state(context) == PA_CONTEXT_READY) static_cast<PulseSpeakers*>(self)->open();
            },
            this);
        if (pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) return;
        if (!started) started = pa_threaded_mainloop_start(loop) == 0;
    }

    void open() {
        if (stream || !source) return;
        const pa_sample_spec format{.format = PA_SAMPLE_S16LE, .rate = soundRate, .channels = channels};
        stream = pa_stream_new(context, "Kivo Zam", &format, nullptr);
        if (!stream) return;
        pa_stream_set_write_callback(
            stream, [](pa_stream*, std::size_t bytes, void* self) { static_cast<PulseSpeakers*>(self)->feed(bytes); },
            this);
        const pa_buffer_attr queue{.maxlength = static_cast<std::uint32_t>(-1),
                                   .tlength = bytesFor(speakerLatency),
                                   .prebuf = static_cast<std::uint32_t>(-1),
                                   .minreq = bytesFor(askedEvery),
                                   .fragsize = static_cast<std::uint32_t>(-1)};
        const auto flags = static_cast<pa_stream_flags_t>(PA_STREAM_ADJUST_LATENCY);
        if (pa_stream_connect_playback(stream, nullptr, &queue, flags, nullptr, nullptr) < 0) close();
    }

    void feed(std::size_t bytes) {
        if (!source) return;
        samples.resize(bytes / sizeof(std::int16_t) / channels * channels);
        if (samples.empty()) return;
        source(samples);
        pa_stream_write(stream, samples.data(), samples.size() * sizeof(std::int16_t), nullptr, 0, PA_SEEK_RELATIVE);
    }

    // The speakers rest: what was queued is dropped, as the source that made it is done with.
    void close() {
        if (!stream) return;
        pa_stream_set_write_callback(stream, nullptr, nullptr);
        pa_stream_disconnect(stream);
        pa_stream_unref(stream);
        stream = nullptr;
    }

    void disconnect() {
        close();
        if (!context) return;
        pa_context_set_state_callback(context, nullptr, nullptr);
        pa_context_disconnect(context);
        pa_context_unref(context);
        context = nullptr;
    }

    pa_threaded_mainloop* loop;
    pa_context* context = nullptr;
    pa_stream* stream = nullptr;
    bool started = false;
    Source source;
    std::vector<std::int16_t> samples;
};

}  // namespace

std::shared_ptr<AudioOutput> makePulseSpeakers() {
    return std::make_shared<PulseSpeakers>();
}

}  // namespace kz
