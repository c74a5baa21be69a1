/*
 * Feeds queued sound to the app one frame at a time. Every open capture shares the microphone's
 * one frame buffer, which advance overwrites in place, so reading twice within a frame gives the
 * same samples.
 */
#include "platform/headless/ScriptedMicrophone.h"

#include "runtime/core/Numbers.h"

namespace kz {
namespace {

class SharedFrame : public MicrophoneInput::Capture {
public:
    explicit SharedFrame(std::shared_ptr<std::vector<float>> frame) : frame(std::move(frame)) {}
    std::vector<float> read() override { return *frame; }

private:
    std::shared_ptr<std::vector<float>> frame;
};

}  // namespace

std::unique_ptr<MicrophoneInput::Capture> ScriptedMicrophone::open(std::optional<int> /*index*/) {
    if (!isPluggedIn) throw std::runtime_error("There is no microphone");
    return std::make_unique<SharedFrame>(frame);
}

void ScriptedMicrophone::play(const Utterance& sound) {
    const auto samples = sound.resampled(sampleRate);
    waiting.insert(waiting.end(), samples.begin(), samples.end());
}

void ScriptedMicrophone::advance() {
    // Filling with zeros first means that an empty queue, or a last piece shorter than a frame, is
    // completed with silence.
    frame->assign(sampleRate / framesPerSecond, 0);
    const auto end = waiting.begin() + std::min(std::ssize(waiting), std::ssize(*frame));
    std::copy(waiting.begin(), end, frame->begin());
    waiting.erase(waiting.begin(), end);
}

}  // namespace kz
