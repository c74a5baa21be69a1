/*
 * Decodes sounds encoded on the spot and checks their length, loudness and errors, then follows
 * how long the video module stays in the process. The sound tests pass an opener that only throws,
 * while the video tests pass the one that goes through the module. Whether the module is loaded is
 * asked of the dynamic loader, so the last test needs every video and picture from before it to be
 * gone.
 */
#include "platform/backends/mpg123/SoundFileDecoder.h"

#include <dlfcn.h>
#include <gmock/gmock.h>

#include <thread>

#include "platform/AudioOutput.h"
#include "platform/VideoDecoder.h"
#include "platform/desktop/VideoModule.h"
#include "support/SampleMedia.h"

namespace kz {
namespace {

using testing::HasSubstr;

// Its message names no file, so a damaged sound that ended up here would fail the check for the
// name.
const auto noVideo = [](MediaDecoder::Read, const std::string&) -> std::unique_ptr<VideoDecoder> {
    throw std::runtime_error("no video");
};

// A tone at an eighth of full scale, of exactly that many samples at that rate, in each of its channels.
Bytes tone(int rate, int channels, double seconds, const std::string& extension) {
    std::string wave = "0.125*sin(2*PI*440*t)";
    // The filter takes one expression per channel, parted by a bar.
    if (channels == 2) wave += "|" + wave;
    return encodeMedia("-f lavfi -i \"aevalsrc=" + wave + ":s=" + std::to_string(rate) +
                           ":d=" + std::to_string(seconds) + "\"" +
                           (extension == "mp3" ? " -c:a libmp3lame -q:a 5 -id3v2_version 0" : " -c:a pcm_s16le"),
                       extension);
}

TEST(SoundFileDecoderTest, SoundsComeWholeAtTheAppsRateWithoutTheEncodersSilence) {
    const auto decoder = makeSoundFileDecoder(noVideo);
    struct Case {
        int rate;
        int channels;
        const char* extension;
    };
    for (const Case& sound :
         {Case{44100, 1, "mp3"}, Case{22050, 2, "mp3"}, Case{16000, 1, "wav"}, Case{48000, 2, "wav"}}) {
        SCOPED_TRACE(std::to_string(sound.rate) + " " + sound.extension);
        // At 44100 Hz, 1.2345 s are 54441.45 samples, so a tolerance of 0.5 accepts 54441 and
        // nothing else.
        const SoundData decoded = decoder->decodeSound(tone(sound.rate, sound.channels, 1.2345, sound.extension), "a");
        EXPECT_EQ(decoded.channels, sound.channels);
        // The encoder's delay and padding are gone to the sample; a resampled sound may differ by one.
        EXPECT_NEAR(static_cast<double>(decoded.length()), 1.2345 * soundRate, sound.rate == soundRate ? 0.5 : 1.5);
        // The tone is there from the start, at its own loudness.
        const auto loudest = *std::ranges::max_element(decoded.samples);
        EXPECT_NEAR(loudest, 32768 / 8, 400);
        // Samples are interleaved, so this is frame 30 of the first channel. At 44100 Hz that is
        // 0.3 of a period into the tone, where it stands near 3900; leftover silence would be near
        // 0.
        EXPECT_GT(std::abs(decoded.samples.at(decoded.channels * 30)), 100);
    }
}

TEST(SoundFileDecoderTest, WhatIsNoSoundIsRefusedByName) {
    const auto decoder = makeSoundFileDecoder(noVideo);
    std::string eightBit = tone(16000, 1, 0.2, "wav");
    // The low byte of the bits per sample, where the format chunk comes first in the file: the
    // header now claims 8 bits for data written with 16.
    eightBit[34] = 8;
    for (const Bytes& file : {Bytes("not a sound at all, however long it goes on"), Bytes(), eightBit}) {
        try {
            decoder->decodeSound(file, "quiz/cat.mp3");
            ADD_FAILURE() << "read " << file.size() << " bytes";
        } catch (const std::runtime_error& failure) {
            EXPECT_THAT(failure.what(), HasSubstr("quiz/cat.mp3"));
        }
    }
}

MediaDecoder::Read reading(Bytes file) {
    return [file = std::move(file)](std::int64_t offset, std::span<std::uint8_t> buffer) {
        // Gives fewer bytes near the end of the file and 0 right at it.
        return static_cast<int>(file.copy(reinterpret_cast<char*>(buffer.data()), buffer.size(), offset));
    };
}

bool videoModuleIsLoaded() {
    // RTLD_NOLOAD gives a handle only if the module is already there, but that handle counts as a
    // use. Without the dlclose, the check itself would keep the module loaded.
    void* loaded = dlopen(videoModulePath().c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (loaded) dlclose(loaded);
    return loaded != nullptr;
}

TEST(SoundFileDecoderTest, TheVideoModuleLoadsOnTheFirstVideoAndReportsADamagedOne) {
    ASSERT_TRUE(std::filesystem::exists(videoModulePath())) << videoModulePath();
    const auto decoder = makeSoundFileDecoder(openVideoThroughModule);
    const auto video = decoder->openVideo(reading(sampleVideo()), "sample.mp4");
    EXPECT_EQ(video->pictureSize(), (Size{160, 90}));
    EXPECT_NEAR(video->duration().count(), 4, 0.1);
    EXPECT_THAT([&] { decoder->openVideo(reading("no video here"), "broken.mp4"); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("broken.mp4")));
}

TEST(SoundFileDecoderTest, TheVideoModuleGoesWithTheLastVideoAndPictureThatItMade) {
    const auto decoder = makeSoundFileDecoder(openVideoThroughModule, prepareVideoModule);
    // The second round starts without the module only because the first one ended with it
    // unloaded.
    for (const bool readied : {false, true}) {
        SCOPED_TRACE(readied ? "loaded ahead" : "loaded on opening");
        if (readied) {
            decoder->prepareVideo();
            const auto start = std::chrono::steady_clock::now();
            // Loading may still be under way when prepareVideo returns, so this waits for it, up
            // to 10 seconds.
            while (!videoModuleIsLoaded() && std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            ASSERT_TRUE(videoModuleIsLoaded());
        }
        auto video = decoder->openVideo(reading(sampleVideo()), "sample.mp4");
        video->advance(std::chrono::seconds(1));
        auto picture = video->picture({160, 90});
        ASSERT_TRUE(picture);
        // The same picture object comes back while neither the position nor the size changes. The
        // extra reference ends with this statement and does not hold the module.
        EXPECT_EQ(video->picture({160, 90}), picture);
        video.reset();
        // The picture outlives its video, and can still be shown.
        EXPECT_TRUE(videoModuleIsLoaded());
        EXPECT_EQ(picture->size, (Size{160, 90}));
        EXPECT_NE(std::ranges::max(picture->argb), 0U);
        // The last thing from the module goes here, so it must be unloaded right after, even when
        // it was loaded ahead.
        picture.reset();
        EXPECT_FALSE(videoModuleIsLoaded());
    }
}

}  // namespace
}  // namespace kz
