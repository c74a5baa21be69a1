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
    detector.hear(samples);
    decide();
}

void ListeningTurn::stop() {
    after(graceAfterStop, [this] {
        stopping = true;
        decide();
    });
    after(longestAfterStop, [this] { stopHearing(); });
}

void ListeningTurn::decide() {
    const auto voice = detector.voice();
    if (!voice) {
        if (!hearing || (stopping && !detector.isLoudNow())) finish({});
        return;
    }
    if (!std::exchange(hasSpoken, true)) speechStarted.dispatch();

    const Seconds pause = hearing ? lengthOf(heard.samples.size() - voice->end) : Seconds::max();
    if (pause < pauseToAsk) return;
    if (asking) {
        if (pause >= pauseAfterHesitation) stopHearing();
    } else if (!askedUpTo || lengthOf(voice->end) > lengthOf(*askedUpTo) + sameEnd) {
        ask(voice->end);
    } else if (pause >= patience()) {
        finish(answer);
    }
}

Seconds ListeningTurn::patience() const {
    const bool isAnswer = !answer.empty() && std::ranges::count(expected, answer.front()) > 0;
    return isAnswer || stopping ? pauseAfterAnswer : pauseAfterHesitation;
}

void ListeningTurn::ask(std::size_t voiceEnd) {
    asking = true;
    askedUpTo = voiceEnd;
    const auto onAnswer = [this](std::vector<std::string> hypotheses) {
        asking = false;
        answer = std::move(hypotheses);
        decide();
    };
    platform().recognizer->recognize(heard, guard(onAnswer));
}

void ListeningTurn::stopHearing() {
    if (!std::exchange(hearing, false)) return;
    after(longestWaitForRecognizer, [this] { finish({}); });
    speechEnded.dispatch();
    if (!isClosed()) decide();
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
