/*
 * Compares how fast several phoneme networks score the same recorded speech. The sounds are
 * loaded, trimmed and resampled once, and a scorer is built for each folder, all before any clock
 * starts. Each round then gives every scorer all the sounds and prints a median, a 90th percentile
 * and a largest time for its folder; nothing is checked against a target.
 */
#include <algorithm>
#include <chrono>
#include <cstdio>

#include "Bench.h"
#include "drive/Driver.h"
#include "drive/Sounds.h"
#include "pack/build/Disk.h"
#include "platform/backends/phonemes/Features.h"
#include "platform/backends/phonemes/PhonemeScorer.h"
#include "platform/backends/sphinx/VoiceSignal.h"
#include "runtime/core/Text.h"

namespace kz {
namespace {

// How long the networks of each folder that KIVOZAM_PHONEMES names ("A:B") take to hear the Spanish voices of the
// voice bench, in turns.
void timeNetworks() {
    const char* chosen = std::getenv("KIVOZAM_PHONEMES");
    const Driver driver({.machine = {.edition = "spanish"}});
    std::vector<std::vector<float>> sounds;
    long frames = 0;
    for (const auto& file : pack::filesBelow(Bench::buildFolder() / "voices/spanish/plain")) {
        const auto speech = VoiceSignal::trimmed(loadSound(file));
        // A recording in which no speech is found is left out of both the timings and the average
        // length.
        if (!speech) continue;
        sounds.push_back(speech->resampled(Features::rate));
        // Counts one frame for every 160 samples and drops the remainder: 16,100 samples make 100
        // frames.
        frames += static_cast<long>(sounds.back().size() / 160);
    }
    std::printf("%zu sounds, %.0f frames on average\n", sounds.size(), double(frames) / sounds.size());
    std::vector<std::unique_ptr<PhonemeScorer>> scorers;
    const auto folders = Text::split(chosen, ":");
    for (const auto& folder : folders) {
        SpeechModel model;
        model.acousticModel = folder;
        scorers.push_back(std::make_unique<PhonemeScorer>(model));
    }
    // The folders alternate within a round instead of running three times in a row, so a passing
    // load on the machine is less likely to fall on one network alone.
    for (int round = 0; round < 3; ++round) {
        for (std::size_t index = 0; index < folders.size(); ++index) {
            const auto& scorer = *scorers[index];
            const auto& folder = folders[index];
            std::vector<double> times;
            for (const auto& sound : sounds) {
                const auto start = std::chrono::steady_clock::now();
                const auto heard = scorer.hear(sound);
                times.push_back(
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
                // A result without columns is marked with an exclamation mark ahead of the
                // folder's line; its time still counts.
                if (heard.cols() == 0) std::printf("!");
            }
            // The figures below are picked by position, so the order matters: of 50 sorted times
            // they are those at index 25, 45 and 49.
            std::ranges::sort(times);
            std::printf("%s: median %.1f ms, 90th %.1f ms, largest %.1f ms\n", folder.c_str(), times[times.size() / 2],
                        times[times.size() * 9 / 10], times.back());
        }
    }
}

const Bench::Group group("phonemes-time", timeNetworks);

}  // namespace
}  // namespace kz
