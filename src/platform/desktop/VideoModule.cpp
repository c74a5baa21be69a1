#include "platform/desktop/VideoModule.h"

#include <dlfcn.h>

#include <mutex>
#include <stdexcept>

namespace kz {

std::filesystem::path videoModulePath() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "lib/kivozam/kivozam-video.so";
}

std::unique_ptr<VideoDecoder> openVideoThroughModule(MediaDecoder::Read read, const std::string& name) {
    static std::once_flag loading;
    static VideoModuleEntry entry = nullptr;
    static std::string failure;
    std::call_once(loading, [] {
        // Never unloaded: the pictures it made may outlive any one video.
        void* module = dlopen(videoModulePath().c_str(), RTLD_NOW | RTLD_LOCAL);
        if (module) entry = reinterpret_cast<VideoModuleEntry>(dlsym(module, videoModuleEntry));
        if (!entry) failure = dlerror();
    });
    if (!entry) throw std::runtime_error("Cannot read " + name + ": videos cannot be played here (" + failure + ")");
    std::string error;
    std::unique_ptr<VideoDecoder> video(entry(&read, &name, &error));
    if (!video) throw std::runtime_error(error);
    return video;
}

}  // namespace kz
