/*
 * Decodes whole sound files from memory and leaves video to the functions it was given. A file
 * that starts with RIFF goes through the WAVE reader, and anything else is tried as MP3. Both
 * paths yield interleaved 16-bit samples and the file's own rate, which atSoundRate then brings to
 * the app's rate. A file that cannot be read, or that holds no sound, ends in an exception that
 * names it.
 */
#include "platform/backends/mpg123/SoundFileDecoder.h"

#include <mpg123.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "platform/AudioOutput.h"
#include "platform/Utterance.h"
#include "platform/VideoDecoder.h"
#include "platform/WaveFile.h"

namespace kz {
namespace {

[[noreturn]] void cannotRead(const std::string& name, const std::string& reason) {
    throw std::runtime_error("Cannot read " + name + ": " + reason);
}

// Left and right, if there are more channels than one.
SoundData fromWave(const WaveSamples& wave) {
    SoundData sound{.channels = wave.channels > 1 ? 2 : 1};
    sound.samples.reserve(wave.samples.size() / wave.channels * sound.channels);
    for (std::size_t frame = 0; frame < wave.samples.size(); frame += wave.channels) {
        // Each frame gives its first one or two samples: of six channels, the first two stay and
        // four are skipped.
        sound.samples.insert(sound.samples.end(), &wave.samples[frame], &wave.samples[frame] + sound.channels);
    }
    return sound;
}

// Resampling works on one channel at a time, so the channels are taken apart, resampled and woven
// together again. The floats keep the 16-bit range here and are not scaled to 1.
SoundData atSoundRate(SoundData sound, int rate) {
    if (rate == soundRate) return sound;
    const std::size_t length = sound.length();
    std::vector<std::vector<float>> channels;
    for (int channel = 0; channel < sound.channels; ++channel) {
        Utterance one{.rate = rate};
        one.samples.reserve(length);
        for (std::size_t at = 0; at < length; ++at) one.samples.push_back(sound.samples[at * sound.channels + channel]);
        channels.push_back(one.resampled(soundRate));
    }
    sound.samples.clear();
    for (std::size_t at = 0; at < channels.front().size(); ++at) {
        for (const auto& channel : channels) {
            // Resampling can overshoot the loudest samples, and converting a float beyond the
            // 16-bit range is undefined.
            sound.samples.push_back(static_cast<std::int16_t>(std::clamp(channel[at], -32768.0F, 32767.0F)));
        }
    }
    return sound;
}

// An MP3 file whole, without the silence that its encoder put around it where the file says how much that is.
SoundData readMp3(BytesView file, const std::string& name, int& rate) {
    int error = MPG123_OK;
    const std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> decoder(mpg123_new(nullptr, &error), mpg123_delete);
    if (!decoder) cannotRead(name, mpg123_plain_strerror(error));
    mpg123_handle* handle = decoder.get();
    mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_GAPLESS | MPG123_QUIET, 0);
    // Its own rate and channels, in 16-bit samples: a sound of another rate is resampled here, and better.
    mpg123_format_none(handle);
    const long* rates = nullptr;
    std::size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    // Allowing each rate the library knows, in mono and stereo, keeps it from converting anything
    // but the sample type.
    for (std::size_t each = 0; each < rateCount; ++each) {
        mpg123_format(handle, rates[each], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    }
    // The whole file is fed at once. When the decoder later asks for more, that is the end of the
    // sound and not a pause.
    if (mpg123_open_feed(handle) != MPG123_OK ||
        mpg123_feed(handle, reinterpret_cast<const unsigned char*>(file.data()), file.size()) != MPG123_OK) {
        cannotRead(name, mpg123_strerror(handle));
    }

    SoundData sound;
    std::array<unsigned char, 64 * 1024> buffer{};
    for (;;) {
        std::size_t given = 0;
        const int result = mpg123_read(handle, buffer.data(), buffer.size(), &given);
        const auto* first = reinterpret_cast<const std::int16_t*>(buffer.data());
        // Taken before the result is looked at, since the last samples may arrive together with
        // the end. `given` counts bytes, so 4608 of them are 2304 samples.
        sound.samples.insert(sound.samples.end(), first, first + given / sizeof(std::int16_t));
        // Comes before the first samples, and is where the rate and channels become known. The
        // loop then reads on.
        if (result == MPG123_NEW_FORMAT) {
            long fileRate = 0;
            int channels = 0;
            int encoding = 0;
            mpg123_getformat(handle, &fileRate, &channels, &encoding);
            // Samples already collected are interleaved for the old number of channels, and a mix
            // of both could not be told apart.
            if (!sound.samples.empty() && channels != sound.channels) cannotRead(name, "its channels change");
            rate = static_cast<int>(fileRate);
            sound.channels = channels;
        } else if (result == MPG123_NEED_MORE || result == MPG123_DONE) {
            break;
        } else if (result != MPG123_OK) {
            cannotRead(name, mpg123_strerror(handle));
        }
    }
    return sound;
}

class SoundFileDecoder : public MediaDecoder {
public:
    SoundFileDecoder(VideoOpener opener, std::function<void()> preparer)
        : openVideoFile(std::move(opener)), prepareVideoFile(std::move(preparer)) {}

    SoundData decodeSound(BytesView file, const std::string& name) override {
        // Both branches replace this with the file's own rate before any resampling.
        int rate = soundRate;
        SoundData sound;
        if (file.starts_with("RIFF")) {
            const auto wave = readWaveSamples(file);
            if (!wave) cannotRead(name, "not a WAVE file of 16-bit samples");
            rate = wave->rate;
            sound = fromWave(*wave);
        } else {
            sound = readMp3(file, name, rate);
        }
        // Checked before resampling, which would otherwise work on empty channels.
        if (sound.samples.empty()) cannotRead(name, "there is no sound in it");
        sound = atSoundRate(std::move(sound), rate);
        // Growing by appending can leave much spare memory, which the caller would keep for as
        // long as the sound.
        sound.samples.shrink_to_fit();
        return sound;
    }

    std::unique_ptr<VideoDecoder> openVideo(Read read, const std::string& name) override {
        return openVideoFile(std::move(read), name);
    }

    void prepareVideo() override {
        // The preparing function is optional; without one there is nothing to do.
        if (prepareVideoFile) prepareVideoFile();
    }

private:
    VideoOpener openVideoFile;
    std::function<void()> prepareVideoFile;
};

}  // namespace

std::shared_ptr<MediaDecoder> makeSoundFileDecoder(VideoOpener openVideo, std::function<void()> prepareVideo) {
    return std::make_shared<SoundFileDecoder>(std::move(openVideo), std::move(prepareVideo));
}

}  // namespace kz
