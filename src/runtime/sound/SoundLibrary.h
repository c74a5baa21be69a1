#pragma once

#include <map>

#include "runtime/sound/SoundChannel.h"

namespace kz {

// Sounds by id. An unknown id is silent. A sound is decoded when it is first played; if it cannot be, the error is
// reported once and it stays silent. A paused loop, such as music that waits for the end of a game, gives its samples
// back a moment later; on resume they are decoded again, away from the frame thread, and it goes on from its place.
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
    // A channel that has resumed and waits for its samples counts as playing.
    [[nodiscard]] bool isPlaying(const std::string& id) const;
    [[nodiscard]] bool isPaused(const std::string& id) const;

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
        // Until it is decoded.
        std::function<Bytes()> readFile;
        // To decode it again.
        std::function<Bytes()> source;
        std::shared_ptr<const SoundData> decoded;
        std::vector<Ref<SoundChannel>> channels;
        // Its channels that wait for their samples, to resume.
        std::vector<Ref<SoundChannel>> resuming;
        // Decoded once, and given back since.
        bool setAside = false;
        bool decoding = false;
        // Counts the files that the id has had, so that the samples of an old one are not taken for the new one.
        int version = 0;
    };

    [[nodiscard]] std::vector<Ref<SoundChannel>> channelsOf(const std::string& id) const;
    // Once all of the id's channels are quiet, paused loops.
    void setAside(const std::string& id);
    void decodeAgain(const std::string& id, Entry& entry);
    void restore(const std::string& id, int version, std::shared_ptr<const SoundData> sound);
    [[nodiscard]] bool isResuming(const std::string& id, const Ref<SoundChannel>& playing) const;

    std::map<std::string, Entry> sounds;
    std::vector<Ref<SoundChannel>> pausedTogether;
};

SoundLibrary& soundLibrary();

}  // namespace kz
