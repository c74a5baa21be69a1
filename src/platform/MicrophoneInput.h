#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kz {

// The device's microphones. They deliver one channel at 44.1 kHz, from -1 to 1.
class MicrophoneInput {
public:
    static constexpr int sampleRate = 44100;

    // An open microphone; it is released when this is destroyed.
    class Capture {
    public:
        virtual ~Capture() = default;
        // What has come in since the last call. Called once a frame.
        virtual std::vector<float> read() = 0;
    };

    virtual ~MicrophoneInput() = default;

    [[nodiscard]] virtual std::vector<std::string> names() const = 0;
    // By its place among `names`, or the default one. Throws std::runtime_error when there is none or it is refused.
    [[nodiscard]] virtual std::unique_ptr<Capture> open(std::optional<int> index) = 0;
};

}  // namespace kz
