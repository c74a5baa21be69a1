#pragma once

#include <span>

#include "platform/MicrophoneInput.h"
#include "runtime/core/Signal.h"

namespace kz {

// An open microphone, which hands out its samples frame by frame.
class Microphone : public Object {
public:
    // Throws std::runtime_error when it cannot be opened.
    explicit Microphone(std::optional<int> index = std::nullopt);

    // How far the latest samples stand out from the room's own noise, from 0 to 100.
    [[nodiscard]] int activityLevel() const { return activity; }

    Signal<std::span<const float>> sampleData;

private:
    void read();
    void measure(std::span<const float> samples);

    std::unique_ptr<MicrophoneInput::Capture> capture;
    double roomDecibels;
    int activity = 0;
};

}  // namespace kz
