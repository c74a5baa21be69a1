#pragma once

#include <deque>

#include "platform/MicrophoneInput.h"
#include "platform/Utterance.h"

namespace kz {

// A microphone in a silent room. What is played into it passes with the frames, whether anybody listens or not.
class ScriptedMicrophone : public MicrophoneInput {
public:
    // An unplugged microphone is not listed.
    [[nodiscard]] std::vector<std::string> names() const override {
        return isPluggedIn ? std::vector<std::string>{"Scripted microphone"} : std::vector<std::string>{};
    }
    [[nodiscard]] std::unique_ptr<Capture> open(std::optional<int> index) override;

    // From the next frame on, after whatever is still playing.
    void play(const Utterance& sound);
    [[nodiscard]] bool isPlaying() const { return !waiting.empty(); }
    [[nodiscard]] bool isOpen() const { return frame.use_count() > 1; }

    // Moves on to the next frame's samples.
    void advance();

    bool isPluggedIn = true;

private:
    std::deque<float> waiting;
    std::shared_ptr<std::vector<float>> frame = std::make_shared<std::vector<float>>();
};

}  // namespace kz
