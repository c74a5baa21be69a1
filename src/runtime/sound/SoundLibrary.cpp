#include "runtime/sound/SoundLibrary.h"

#include "runtime/core/Runtime.h"

namespace kz {

void SoundLibrary::add(const std::string& id, std::shared_ptr<const Bytes> file) {
    add(id, [file = std::move(file)] { return *file; });
}

void SoundLibrary::add(const std::string& id, std::function<Bytes()> readFile) {
    Entry& entry = sounds[id];
    entry.readFile = std::move(readFile);
    entry.decoded = nullptr;
}

void SoundLibrary::remove(const std::string& id) {
    stop(id);
    sounds.erase(id);
}

Ref<SoundChannel> SoundLibrary::play(const std::string& id, bool loop, double volume) {
    const auto found = sounds.find(id);
    if (found == sounds.end()) return nullptr;
    Entry& entry = found->second;
    if (const auto readFile = std::exchange(entry.readFile, nullptr)) {
        Runtime::current().guarded(
            [&] { entry.decoded = std::make_shared<SoundData>(platform().media->decodeSound(readFile(), id)); });
    }
    if (!entry.decoded) return nullptr;

    if (loop) stop(id);
    std::erase_if(entry.channels, [](const auto& old) { return old->isOver(); });
    auto playing = entry.channels.emplace_back(playSound(entry.decoded, {loop, volume}));
    started.dispatch(id);
    return playing;
}

void SoundLibrary::stop(const std::string& id) {
    for (const auto& playing : channelsOf(id)) playing->stop();
}

void SoundLibrary::pause(const std::string& id) {
    for (const auto& playing : channelsOf(id)) playing->pause();
}

void SoundLibrary::resume(const std::string& id) {
    for (const auto& playing : channelsOf(id)) playing->resume();
}

void SoundLibrary::pauseAll() {
    for (const auto& [id, entry] : sounds) {
        for (const auto& playing : entry.channels) {
            if (playing->isPlaying()) pausedTogether.emplace_back(playing)->pause();
        }
    }
}

void SoundLibrary::resumeAll() {
    for (const auto& paused : std::exchange(pausedTogether, {})) paused->resume();
}

Ref<SoundChannel> SoundLibrary::channel(const std::string& id) const {
    const auto playing = channelsOf(id);
    return playing.empty() ? nullptr : playing.back();
}

void SoundLibrary::setVolume(const std::string& id, double volume) {
    for (const auto& playing : channelsOf(id)) {
        killTweens(playing);
        playing->setVolume(volume);
    }
}

void SoundLibrary::fadeTo(const std::string& id, double volume, Seconds duration, bool stopAtZero) {
    for (const auto& playing : channelsOf(id)) {
        tween(playing, duration)
            .value(
                "volume", [playing] { return playing->volume(); },
                [playing](double level) { playing->setVolume(level); }, volume)
            .ease(Ease::linear)
            .then([playing, stops = stopAtZero && volume <= 0] {
                if (stops) playing->stop();
            });
    }
}

std::vector<Ref<SoundChannel>> SoundLibrary::channelsOf(const std::string& id) const {
    const auto found = sounds.find(id);
    auto playing = found == sounds.end() ? std::vector<Ref<SoundChannel>>() : found->second.channels;
    std::erase_if(playing, [](const auto& old) { return old->isOver(); });
    return playing;
}

SoundLibrary& soundLibrary() {
    return Runtime::current().service<SoundLibrary>();
}

}  // namespace kz
