#include "app/extensions/ListeningTurn.h"

#include <algorithm>

#include "runtime/core/Runtime.h"

namespace kz {
namespace {

// Longer than the silence inside a word.
constexpr Seconds pauseToAsk = 190ms;
constexpr Seconds pauseAfterAnswer = 380ms;
constexpr Seconds pauseAfterHesitation = 1s;
// The end of the voice wanders a little as the detector learns the room.
constexpr Seconds sameEnd = 50ms;

constexpr Seconds longestWaitForVoice = 8s;
constexpr Seconds longestTurn = 14s;
// A word that begins just as the time runs out takes this long to be noticed.
constexpr Seconds graceAfterStop = 150ms;
constexpr Seconds longestAfterStop = 3s;
constexpr Seconds longestWaitForRecognizer = 20s;
constexpr int stepsPerSecond = 100;

}  // namespace

ListeningTurn::ListeningTurn(std::vector<std::string> expected) : expected(std::move(expected)) {
    after(longestWaitForVoice, [this] {
        if (!hasSpoken) stop();
    });
    after(longestTurn, [this] { stopHearing(); });
}

void ListeningTurn::hear(std::span<const float> samples) {
    if (!hearing) return;
    heard.samples.insert(heard.samples.end(), samples.begin(), samples.end());
    weigh();
}

void ListeningTurn::stop() {
    after(graceAfterStop, [this] {
        stopsAt = heard.samples.size();
        weigh();
    });
    after(longestAfterStop, [this] { stopHearing(); });
}

// Steps of the same length whatever the microphone's blocks, and none while an answer is awaited: the recogniser then
// answers on the sound up to the same place, whenever it answers.
void ListeningTurn::weigh() {
    const std::size_t step = std::max(heard.rate / stepsPerSecond, 1);
    while (!asking && !isClosed()) {
        const std::size_t left = heard.samples.size() - weighed;
        if (left == 0 || (hearing && left < step)) break;
        const std::size_t taken = std::min(left, step);
        detector.hear(std::span(heard.samples).subspan(weighed, taken));
        weighed += taken;
        decide();
    }
    if (!asking && !isClosed() && !hearing && weighed == heard.samples.size()) decide();
}

void ListeningTurn::decide() {
    const bool isOver = !hearing && weighed == heard.samples.size();
    const auto voice = detector.voice();
    if (!voice) {
        if (isOver || (isStopping() && !detector.isLoudNow())) finish({});
        return;
    }
    if (!std::exchange(hasSpoken, true)) speechStarted.dispatch();

    const Seconds pause = isOver ? Seconds::max() : lengthOf(weighed - voice->end);
    if (pause < pauseToAsk || asking) return;
    if (!askedUpTo || lengthOf(voice->end) > lengthOf(*askedUpTo) + sameEnd) {
        ask(voice->end);
    } else if (pause >= patience()) {
        finish(answer);
    }
}

Seconds ListeningTurn::patience() const {
    const bool isAnswer = !answer.empty() && std::ranges::count(expected, answer.front()) > 0;
    return isAnswer || isStopping() ? pauseAfterAnswer : pauseAfterHesitation;
}

void ListeningTurn::ask(std::size_t voiceEnd) {
    asking = true;
    askedUpTo = voiceEnd;
    const auto onAnswer = [this](std::vector<std::string> hypotheses) {
        asking = false;
        answer = std::move(hypotheses);
        weigh();
    };
    Utterance sound{{heard.samples.begin(), heard.samples.begin() + static_cast<std::ptrdiff_t>(weighed)}, heard.rate};
    platform().recognizer->recognize(std::move(sound), guard(onAnswer));
}

void ListeningTurn::stopHearing() {
    if (!std::exchange(hearing, false)) return;
    after(longestWaitForRecognizer, [this] { finish({}); });
    speechEnded.dispatch();
    weigh();
}

void ListeningTurn::finish(std::vector<std::string> hypotheses) {
    close();
    if (std::exchange(hearing, false)) speechEnded.dispatch();
    finished.dispatch(std::move(hypotheses));
}

Seconds ListeningTurn::lengthOf(std::size_t samples) const {
    return Seconds(static_cast<double>(samples) / heard.rate);
}

}  // namespace kz
