#pragma once

#include <map>

#include "runtime/sound/SoundChannel.h"

namespace kz {

// Sounds by id. An unknown id is silent. A sound is decoded when it is first played; if it cannot be, the error is
// reported once and it stays silent.
class SoundLibrary : public Owner {
public:
    // Both replace a sound of the same id.
    void add(const std::string& id, std::shared_ptr<const Bytes> file);
    void add(const std::string& id, std::function<Bytes()> readFile);
    // Also stops it.
    void remove(const std::string& id);
    [[nodiscard]] bool has(const std::string& id) const { return sounds.contains(id); }

    // Effects overlap; a loop replaces what the id was playing. Empty for a silent id.
    Ref<SoundChannel> play(const std::string& id, bool loop = false, double volume = 1);
    // Stopped is not paused: a resume does not bring it back.
    void stop(const std::string& id);
    void pause(const std::string& id);
    void resume(const std::string& id);
    // `resumeAll` continues only what `pauseAll` paused.
    void pauseAll();
    void resumeAll();

    // The id's newest channel that is not over; empty without one.
    [[nodiscard]] Ref<SoundChannel> channel(const std::string& id) const;
    [[nodiscard]] bool isPlaying(const std::string& id) const { return channel(id) && channel(id)->isPlaying(); }
    [[nodiscard]] bool isPaused(const std::string& id) const { return channel(id) && channel(id)->isPaused(); }

    // Ends a fade.
    void setVolume(const std::string& id, double volume);
    void fadeTo(const std::string& id, double volume, Seconds duration, bool stopAtZero = true);
    [[nodiscard]] static double masterVolume() { return SoundOutput::instance().mixer->masterVolume; }
    static void setMasterVolume(double volume) {
        SoundOutput::instance().mixer->masterVolume = static_cast<float>(volume);
    }

    // With the id.
    Signal<std::string> started;

private:
    struct Entry {
        std::function<Bytes()> readFile;
        std::shared_ptr<const SoundData> decoded;
        std::vector<Ref<SoundChannel>> channels;
    };

    [[nodiscard]] std::vector<Ref<SoundChannel>> channelsOf(const std::string& id) const;

    std::map<std::string, Entry> sounds;
    std::vector<Ref<SoundChannel>> pausedTogether;
};

SoundLibrary& soundLibrary();

}  // namespace kz
