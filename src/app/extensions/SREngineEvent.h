#pragma once

// The types of the events that the speech engine wrappers dispatch. Each comes with a message, which may be empty.
namespace kz::SREngineEvent {

// The message holds the hypotheses, best first, each followed by "-".
inline constexpr const char* RESULT = "RESULT";
inline constexpr const char* SPEECH_STARTED = "SPEECH_STARTED";
inline constexpr const char* SPEECH_ENDED = "SPEECH_ENDED";
inline constexpr const char* ERROR = "ERROR";
inline constexpr const char* SR_LOOP_INITIATED = "SR_LOOP_INITIATED";
inline constexpr const char* LM_GENERATED = "LM_GENERATED";

// iOS only.
inline constexpr const char* MICROPHONE_PERMISSION_STATUS = "MICROPHONE_PERMISSION_STATUS";

// Android only.
inline constexpr const char* LEVEL_CHANGE = "LEVEL_CHANGE";
inline constexpr const char* DEVICE_INFO_RECEIVED = "DEVICE_INFO_RECEIVED";
inline constexpr const char* LOG = "LOG";

}  // namespace kz::SREngineEvent

namespace kz {
namespace AndroSphinxEvent = SREngineEvent;
}
