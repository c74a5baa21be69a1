#pragma once

#include <cstdint>
#include <memory>

namespace kz {

class AudioOutput;
class Clock;
class Device;
class Files;
class Graphics;
class Http;
class Mailbox;
class MediaDecoder;
class MicrophoneInput;
class Recognizer;
class RemoteDatabase;
class Settings;
class Window;

// The machine as the app sees it: one small interface per job, filled in by the desktop or the headless platform.
// Members are destroyed last to first, so a back end may use those above it to its end.
struct Platform {
    std::uint64_t randomSeed = 1;
    std::shared_ptr<Mailbox> mailbox;
    std::shared_ptr<Clock> clock;
    std::shared_ptr<Settings> settings;
    std::shared_ptr<Files> files;
    std::shared_ptr<Graphics> graphics;
    std::shared_ptr<Window> window;
    std::shared_ptr<Device> device;
    std::shared_ptr<MediaDecoder> media;
    std::shared_ptr<AudioOutput> audio;
    std::shared_ptr<MicrophoneInput> microphone;
    std::shared_ptr<Recognizer> recognizer;
    std::shared_ptr<Http> http;
    std::shared_ptr<RemoteDatabase> database;
};

}  // namespace kz
