#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/Utterance.h"

// Prepares a recording for the acoustic model.
namespace kz::VoiceSignal {

// The speech with a little quiet on either side. None when there is only silence or a steady sound.
std::optional<Utterance> trimmed(const Utterance& recording);

// The voice's usual pitch in hertz. None for a whisper.
std::optional<double> pitchOf(const Utterance& speech);

// At the given rate and an even loudness, and `slowdown` times as long and as deep.
std::vector<std::int16_t> resampled(const Utterance& speech, int rate, double slowdown);

}  // namespace kz::VoiceSignal
