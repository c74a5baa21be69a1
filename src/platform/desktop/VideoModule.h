#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/VideoDecoder.h"

namespace kz {

// The video reader lives in a module of its own beside the program (`videoModulePath`), loaded when the first video
// opens: the libraries it needs would otherwise take a quarter of the app's memory in menus that play no video.
// It is unloaded again when the last video and the last picture that it made are gone.
std::unique_ptr<VideoDecoder> openVideoThroughModule(MediaDecoder::Read read, const std::string& name);
// Loads the module on a thread of its own, for the video that is about to open.
void prepareVideoModule();

// ../lib/kivozam/kivozam-video.so, from the running program's folder.
std::filesystem::path videoModulePath();

// The module's one entry point.
using VideoModuleEntry = VideoDecoder* (*)(MediaDecoder::Read* read, const std::string* name, std::string* error);
inline constexpr const char* videoModuleEntry = "kivozamOpenVideo";

}  // namespace kz
