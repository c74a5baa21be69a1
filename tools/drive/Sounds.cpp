/*
 * Supplies sounds for the microphone as mono float samples: decoded files, the app's own
 * recordings of its words, and generated background noise. The loaders all end in `decodeSound`,
 * so their results share one format.
 */
#include "drive/Sounds.h"

#include <numbers>
#include <random>

#include "app/assets/ThemeFile.h"
#include "app/model/constants/Constants.h"
#include "platform/AudioOutput.h"
#include "platform/MediaDecoder.h"
#include "runtime/core/Runtime.h"
#include "runtime/io/File.h"
#include "runtime/io/UrlRequest.h"
#include "runtime/library/LibraryFile.h"

namespace kz {

Utterance decodeSound(BytesView file, const std::string& name) {
    const SoundData decoded = platform().media->decodeSound(file, name);
    Utterance sound{.rate = soundRate};
    for (std::size_t index = 0; index < decoded.length(); ++index) {
        // Keeps the first channel of interleaved samples and scales 16-bit values into -1 to 1:
        // 16384 becomes 0.5.
        sound.samples.push_back(static_cast<float>(decoded.samples[index * decoded.channels]) / 32768);
    }
    return sound;
}

Utterance loadSound(const std::filesystem::path& file) {
    return decodeSound(File(file).read(), file.string());
}

Utterance ownVoice(const std::string& theme, const std::string& kind, const std::string& target) {
    const ThemeFile book = ThemeFile::library(theme, "kivobook");
    const File included =
        File::application(Constants::APP_ID + "/localAssets/includedAssets/HD/" + theme + "/" + book.name());
    // The copy included with the app is preferred to the local file for the book's URL. With
    // neither path available `value()` throws, and `at` throws for a sound the book lacks.
    const File file = included.exists() ? included : File(UrlRequest::localFile(book.url()).value());
    const std::string name = theme + "_" + kind + "_" + target;
    return decodeSound(*LibraryFile::read(file.read(), book.name()).sounds.at(name), name);
}

std::vector<Utterance> steadyNoises() {
    constexpr int length = 2 * soundRate;
    constexpr double humHertz = 120;
    std::minstd_rand random;
    std::normal_distribution<float> normal;
    // Starts with two seconds of silence; each amplitude then adds a hiss, a rumble and a hum,
    // seven noises in all. The generator has its default seed, so runs repeat the same noise.
    std::vector<Utterance> noises{{std::vector<float>(length)}};
    for (const float amplitude : {0.004F, 0.1F}) {
        Utterance hiss;
        Utterance rumble;
        Utterance hum;
        float smoothed = 0;
        for (int index = 0; index < length; ++index) {
            // A low-pass filter that leaves the slow changes. Its spread settles near 0.2 / sqrt(1
            // - 0.98²), about 1, so the rumble is as strong as the hiss.
            smoothed = 0.98F * smoothed + 0.2F * normal(random);
            const double phase = 2 * std::numbers::pi * humHertz * index / soundRate;
            hiss.samples.push_back(amplitude * normal(random));
            rumble.samples.push_back(amplitude * smoothed);
            hum.samples.push_back(amplitude * static_cast<float>(std::sin(phase) + std::sin(3 * phase) / 2));
        }
        noises.insert(noises.end(), {hiss, rumble, hum});
    }
    return noises;
}

}  // namespace kz
