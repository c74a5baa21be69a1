/*
 * Keeps sounds by id and moves each between three states: not decoded yet, decoded, and set aside.
 * The first play decodes on the spot. Pausing a loop starts a timer for setAside, which drops the
 * samples; a resume, or a new loop, calls decodeAgain, whose thread posts the result to restore,
 * and that hands the samples out and resumes the waiting channels. The version in an entry ties
 * such a job to the file it was started for.
 */
#include "runtime/sound/SoundLibrary.h"

#include <thread>

#include "platform/Mailbox.h"
#include "runtime/core/Runtime.h"

namespace kz {
namespace {

// A pause shorter than this keeps the samples.
constexpr Seconds setAsideAfter = 1s;

}  // namespace

void SoundLibrary::add(const std::string& id, std::shared_ptr<const Bytes> file) {
    add(id, [file = std::move(file)] { return *file; });
}

void SoundLibrary::add(const std::string& id, std::function<Bytes()> readFile) {
    Entry& entry = sounds[id];
    entry.source = entry.readFile = std::move(readFile);
    // Channels that are playing hold the old samples themselves, and play on with them.
    entry.decoded = nullptr;
    entry.resuming.clear();
    // Clearing `decoding` lets the new file be decoded while a job for the old one is still under
    // way; that job comes back with the old version, and restore drops it.
    entry.setAside = entry.decoding = false;
    ++entry.version;
}

void SoundLibrary::remove(const std::string& id) {
    // This has to come first, as stop finds the channels through the entry.
    stop(id);
    sounds.erase(id);
}

Ref<SoundChannel> SoundLibrary::play(const std::string& id, bool loop, double volume) {
    const auto found = sounds.find(id);
    if (found == sounds.end()) return nullptr;
    Entry& entry = found->second;
    if (entry.setAside && loop) {
        // It starts as soon as its samples are back; meanwhile it counts as playing.
        stop(id);
        std::erase_if(entry.channels, [](const auto& old) { return old->isOver(); });
        auto playing = entry.channels.emplace_back(playSound(nullptr, {loop, volume}));
        // The new channel is not in `resuming`: it was never paused, and moves on by itself once
        // restore has given it samples.
        decodeAgain(id, entry);
        started.dispatch(id);
        return playing;
    }
    // An effect cannot wait for the thread, so the source becomes `readFile` again and is decoded
    // right below.
    if (std::exchange(entry.setAside, false)) entry.readFile = entry.source;
    // The reader is taken out before it is used, so a file that fails is not tried again at the
    // next play.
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
    const auto found = sounds.find(id);
    if (found == sounds.end()) return;
    // This takes back a resume that still waits for samples; when they arrive, the channels get
    // them but stay paused.
    found->second.resuming.clear();
    bool loops = false;
    for (const auto& playing : channelsOf(id)) {
        playing->pause();
        loops = loops || playing->loops();
    }
    // A resume does not cancel this timer. setAside looks at the channels afresh, and leaves them
    // alone if one is playing again.
    if (loops) after(setAsideAfter, [this, id] { setAside(id); });
}

void SoundLibrary::resume(const std::string& id) {
    const auto found = sounds.find(id);
    if (found == sounds.end()) return;
    Entry& entry = found->second;
    for (const auto& playing : channelsOf(id)) {
        if (playing->hasSamples()) {
            playing->resume();
        } else if (entry.decoded) {
            // The entry can have samples that this channel lacks, when an effect of the same id
            // was played in the meantime or another channel was still fading out.
            playing->restoreSamples(entry.decoded);
            playing->resume();
        } else {
            // Two resumes in a row list a channel twice, which does no harm: the second only
            // clears the same flag again.
            entry.resuming.push_back(playing);
        }
    }
    if (!entry.resuming.empty()) decodeAgain(id, entry);
}

void SoundLibrary::setAside(const std::string& id) {
    const auto found = sounds.find(id);
    if (found == sounds.end() || !found->second.resuming.empty()) return;
    Entry& entry = found->second;
    const auto playing = channelsOf(id);
    // What `pauseAll` paused, `resumeAll` resumes at once.
    const auto keepsItsSamples = [this](const auto& channel) {
        return !channel->isPaused() || !channel->loops() ||
               std::ranges::find(pausedTogether, channel) != pausedTogether.end();
    };
    // One effect, or one loop that still plays, is enough to keep the samples for the whole id.
    if (playing.empty() || std::ranges::any_of(playing, keepsItsSamples)) return;
    bool quiet = true;
    // The call stands before `quiet`, so that each channel is asked even after another has
    // refused.
    for (const auto& channel : playing) quiet = channel->setSamplesAside() && quiet;
    // Still fading out; the channels that have given up their samples get them back on resume.
    if (!quiet) return after(setAsideAfter, [this, id] { setAside(id); });
    entry.decoded = nullptr;
    entry.setAside = true;
}

void SoundLibrary::decodeAgain(const std::string& id, Entry& entry) {
    // One job serves however many resumes come before it is done.
    if (std::exchange(entry.decoding, true)) return;
    std::shared_ptr<const Bytes> file;
    // The file is read here, on the calling thread; only the decoding is moved away. Without a
    // file the job still runs and delivers nothing, so that restore can clear `decoding`.
    Runtime::current().guarded([&] { file = std::make_shared<const Bytes>(entry.source()); });
    const auto media = platform().media;
    const auto mailbox = platform().mailbox;
    auto done = guard([this, id, version = entry.version](std::shared_ptr<const SoundData> sound) {
        restore(id, version, std::move(sound));
    });
    std::thread([id, file, media, mailbox, done = std::move(done), job = mailbox->beginJob()]() mutable {
        std::shared_ptr<const SoundData> sound;
        try {
            if (file) sound = std::make_shared<SoundData>(media->decodeSound(*file, id));
        } catch (const std::exception&) {
            // It was decoded before, from the same file; if that fails now, the sound stays silent.
        }
        // The result takes the way through the mailbox because restore changes the entries without
        // a lock.
        mailbox->post([done = std::move(done), sound = std::move(sound), job = std::move(job)]() mutable {
            done(std::move(sound));
        });
    }).detach();
}

void SoundLibrary::restore(const std::string& id, int version, std::shared_ptr<const SoundData> sound) {
    const auto found = sounds.find(id);
    if (found == sounds.end() || found->second.version != version) return;
    Entry& entry = found->second;
    entry.decoding = false;
    // The channels stay paused and no longer count as playing. As `decoding` is off again, a later
    // resume makes a new attempt.
    if (!sound) return entry.resuming.clear();
    // If an effect has decoded the file in the meantime, its samples are kept and shared, and the
    // new ones are dropped.
    if (!entry.decoded) {
        entry.decoded = std::move(sound);
        entry.setAside = false;
    }
    for (const auto& playing : channelsOf(id)) {
        if (!playing->hasSamples()) playing->restoreSamples(entry.decoded);
    }
    for (const auto& playing : std::exchange(entry.resuming, {})) {
        // A channel may have been stopped while it waited.
        if (!playing->isOver()) playing->resume();
    }
}

void SoundLibrary::pauseAll() {
    for (const auto& [id, entry] : sounds) {
        for (const auto& playing : entry.channels) {
            if (playing->isPlaying()) pausedTogether.emplace_back(playing)->pause();
        }
    }
}

void SoundLibrary::resumeAll() {
    // A channel that was stopped in between stays over, as this only clears its pause.
    for (const auto& paused : std::exchange(pausedTogether, {})) paused->resume();
}

bool SoundLibrary::isResuming(const std::string& id, const Ref<SoundChannel>& playing) const {
    const auto found = sounds.find(id);
    return found != sounds.end() && std::ranges::find(found->second.resuming, playing) != found->second.resuming.end();
}

bool SoundLibrary::isPlaying(const std::string& id) const {
    const auto playing = channel(id);
    return playing && (playing->isPlaying() || isResuming(id, playing));
}

bool SoundLibrary::isPaused(const std::string& id) const {
    const auto playing = channel(id);
    return playing && playing->isPaused() && !isResuming(id, playing);
}

Ref<SoundChannel> SoundLibrary::channel(const std::string& id) const {
    const auto playing = channelsOf(id);
    return playing.empty() ? nullptr : playing.back();
}

void SoundLibrary::setVolume(const std::string& id, double volume) {
    for (const auto& playing : channelsOf(id)) {
        // A running fade would otherwise overwrite the new volume at its next step.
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

// The result is a copy, so callers can go through it while the entry changes. Channels that are
// over are left out here, but stay in the entry until the next play.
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
