#include "platform/desktop/VideoModule.h"

#include <dlfcn.h>

#include <mutex>
#include <stdexcept>
#include <thread>

namespace kz {
namespace {

// The loaded module, unloaded when the last video and the last picture that it made are gone.
class LoadedModule {
public:
    LoadedModule() {
        handle = dlopen(videoModulePath().c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle) entry = reinterpret_cast<VideoModuleEntry>(dlsym(handle, videoModuleEntry));
        if (!entry) failure = dlerror();
    }
    LoadedModule(const LoadedModule&) = delete;
    LoadedModule& operator=(const LoadedModule&) = delete;
    ~LoadedModule() {
        if (handle) dlclose(handle);
    }

    void* handle = nullptr;
    VideoModuleEntry entry = nullptr;
    std::string failure;
};

struct Modules {
    std::mutex mutex;
    std::weak_ptr<LoadedModule> current;
    // Loaded ahead of a video, until one opens.
    std::shared_ptr<LoadedModule> prepared;
};

Modules& modules() {
    static Modules all;
    return all;
}

std::shared_ptr<LoadedModule> loadedModule() {
    Modules& all = modules();
    const std::scoped_lock lock(all.mutex);
    auto module = all.current.lock();
    if (!module) all.current = module = std::make_shared<LoadedModule>();
    all.prepared = nullptr;
    return module;
}

// A video of the module, which keeps the module loaded for as long as it or any of its pictures lives. The module's
// code destroys what it made, so that code must still be there.
class ModuleVideo : public VideoDecoder {
public:
    ModuleVideo(std::shared_ptr<LoadedModule> module, std::unique_ptr<VideoDecoder> video)
        : module(std::move(module)), video(std::move(video)) {}

    [[nodiscard]] Size pictureSize() const override { return video->pictureSize(); }
    [[nodiscard]] Time duration() const override { return video->duration(); }
    void seek(Time position) override { video->seek(position); }
    Sound advance(Time position) override { return video->advance(position); }

    std::shared_ptr<const Pixels> picture(Size size) override {
        auto made = video->picture(size);
        if (made != lastMade) {
            // The picture, and then the module, go with the last copy handed out.
            struct Keeper {
                std::shared_ptr<LoadedModule> module;
                std::shared_ptr<const Pixels> picture;
            };
            const auto keeper = std::make_shared<Keeper>(Keeper{module, made});
            handed = made ? std::shared_ptr<const Pixels>(keeper, made.get()) : nullptr;
            lastMade = std::move(made);
        }
        return handed;
    }

private:
    // Declared first, so destroyed last.
    std::shared_ptr<LoadedModule> module;
    std::unique_ptr<VideoDecoder> video;
    std::shared_ptr<const Pixels> lastMade;
    std::shared_ptr<const Pixels> handed;
};

}  // namespace

std::filesystem::path videoModulePath() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "lib/kivozam/kivozam-video.so";
}

void prepareVideoModule() {
    std::thread([] {
        Modules& all = modules();
        const std::scoped_lock lock(all.mutex);
        if (!all.current.lock()) all.current = all.prepared = std::make_shared<LoadedModule>();
    }).detach();
}

std::unique_ptr<VideoDecoder> openVideoThroughModule(MediaDecoder::Read read, const std::string& name) {
    const auto module = loadedModule();
    if (!module->entry) {
        throw std::runtime_error("Cannot read " + name + ": videos cannot be played here (" + module->failure + ")");
    }
    std::string error;
    std::unique_ptr<VideoDecoder> video(module->entry(&read, &name, &error));
    if (!video) throw std::runtime_error(error);
    return std::make_unique<ModuleVideo>(module, std::move(video));
}

}  // namespace kz
