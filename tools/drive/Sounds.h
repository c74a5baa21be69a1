#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/Bytes.h"
#include "platform/Utterance.h"

// Things to play into the microphone. What cannot be read throws std::runtime_error.
namespace kz {

// A WAV file, or any other sound that the app can decode.
Utterance decodeSound(BytesView file, const std::string& name);
Utterance loadSound(const std::filesystem::path& file);

// The running edition's model voice from a theme's word book: `kind` is "sound" for the word, "soundlong" for its
// sentence.
Utterance ownVoice(const std::string& theme, const std::string& kind, const std::string& target);

// Silence, hiss, rumble and hum, faint and loud.
std::vector<Utterance> steadyNoises();

}  // namespace kz
