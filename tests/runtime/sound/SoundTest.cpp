/*
 * Checks mixing and playback by rendering samples by hand and comparing them with what was put in.
 * The mixer tests use voices made of a few numbers; the library tests play an encoded tone and
 * move two clocks separately, frames through runFor and the speakers through Mixer::render.
 * Rendering moves voices on, so the order and size of the calls decide what is heard next.
 */
#include <gmock/gmock.h>

#include "platform/MediaDecoder.h"
#include "platform/Platform.h"
#include "runtime/core/Runtime.h"
#include "runtime/sound/SoundLibrary.h"
#include "support/RuntimeTest.h"
#include "support/SampleMedia.h"

namespace kz {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;

// The samples are mono and play one per output frame, so the tests can predict the output number
// by number.
std::shared_ptr<Mixer::Voice> voiceOf(std::vector<std::int16_t> samples, bool loops = false) {
    auto voice = std::make_shared<Mixer::Voice>();
    voice->sound = std::make_shared<SoundData>(SoundData{.samples = std::move(samples)});
    voice->loops = loops;
    return voice;
}

// The output interleaves left and right, so count frames need twice as many values and the left
// ones sit at even positions. Each call uses up what it renders.
std::vector<std::int16_t> leftOf(Mixer& mixer, std::size_t count) {
    std::vector<std::int16_t> both(2 * count);
    std::vector<std::int16_t> left;
    mixer.render(both);
    for (std::size_t index = 0; index < count; ++index) left.push_back(both[2 * index]);
    return left;
}

TEST(MixerTest, ALoopHasNoGapAndAPausedVoiceKeepsItsPlace) {
    Mixer mixer;
    const auto voice = voiceOf({100, 200, 300}, true);
    mixer.add(voice);
    EXPECT_THAT(leftOf(mixer, 4), ElementsAre(100, 200, 300, 100));
    // Goes on at 200 because the call before had wrapped round to the first sample and played it.
    EXPECT_THAT(leftOf(mixer, 3), ElementsAre(200, 300, 100));
    voice->paused = true;
    // Pausing fades out, and the place still moves meanwhile. These frames let the fade finish
    // before the place is noted.
    leftOf(mixer, 2000);
    const std::size_t place = voice->place;
    EXPECT_THAT(leftOf(mixer, 10), Each(0));
    EXPECT_EQ(voice->place, place);
}

TEST(MixerTest, ManyVoicesAddUpWithoutWrappingAround) {
    Mixer mixer;
    std::vector<std::shared_ptr<Mixer::Voice>> voices;
    // 24 voices at 100 add up to exactly 2400, but at 30000 they make 720000, far beyond 16 bits.
    // The sum has to stay near the limit with its sign, where wrapping could turn it into
    // something else.
    for (int count = 0; count < 24; ++count) mixer.add(voices.emplace_back(voiceOf({100, 30000, -30000})));
    const auto left = leftOf(mixer, 4);
    EXPECT_EQ(left[0], 2400);
    EXPECT_GT(left[1], 30000);
    EXPECT_LT(left[2], -30000);
    EXPECT_EQ(left[3], 0);
}

class SoundLibraryTest : public RuntimeTest {
protected:
    SoundLibraryTest() { sounds.add("tone", oneSecondOfTone); }

    static Bytes oneSecondOfTone() { return encodeMedia("-f lavfi -i sine=duration=1", "wav"); }

    // Initialised before the constructor's body, which already adds the tone to it.
    SoundLibrary& sounds = soundLibrary();
};

TEST_F(SoundLibraryTest, OnlyASoundThatReachesItsEndCompletes) {
    int completions = 0;
    sounds.play("tone")->completed.add(this, [&] { ++completions; });
    runFor(500ms);
    EXPECT_GT(sounds.channel("tone")->leftPeak(), 0.05);
    sounds.pause("tone");
    // Longer than the tone itself, so a clock that ran on during the pause would complete it here.
    runFor(2s);
    EXPECT_EQ(completions, 0);
    sounds.resume("tone");
    // 500 ms before the pause and 700 ms after it pass the tone's one second.
    runFor(700ms);
    EXPECT_EQ(completions, 1);

    sounds.play("tone")->completed.add(this, [&] { ++completions; });
    sounds.stop("tone");
    // A stopped sound is gone: resuming must not bring it back, nor may it complete.
    sounds.resume("tone");
    EXPECT_FALSE(sounds.isPlaying("tone"));
    runFor(2s);
    EXPECT_EQ(completions, 1);
}

TEST_F(SoundLibraryTest, AFadeEndsOnItsVolumeAndStopsAtZero) {
    sounds.play("tone", true);
    sounds.fadeTo("tone", 0, 1s);
    runFor(500ms);
    // Replaces the fade to zero halfway. If the first were still running, it would stop the sound
    // at its end.
    sounds.fadeTo("tone", 0.4, 1s);
    runFor(2s);
    ASSERT_TRUE(sounds.isPlaying("tone"));
    EXPECT_NEAR(sounds.channel("tone")->volume(), 0.4, 1e-6);
    sounds.fadeTo("tone", 0, 1s);
    runFor(1100ms);
    // A fade that reaches zero removes the channel. The tone loops, so it cannot have ended by
    // itself.
    EXPECT_FALSE(sounds.channel("tone"));
}

TEST_F(SoundLibraryTest, APausedLoopGivesBackItsSamplesAndGoesOnFromItsPlace) {
    Mixer& mixer = *SoundOutput::instance().mixer;
    // Decoded separately as a reference to compare the output with, since the playing channel
    // gives its samples up.
    const SoundData tone = platform().media->decodeSound(oneSecondOfTone(), "tone");
    const auto heard = [&](std::size_t count) { return leftOf(mixer, count); };
    const auto playing = sounds.play("tone", true);
    runFor(300ms);
    // The speakers are this far into it, which is not where the frame clock is.
    constexpr std::size_t played = 30000;
    heard(played);
    sounds.pause("tone");
    // The pause fades out within a few milliseconds, which go on from there.
    constexpr std::size_t fading = 1000;
    EXPECT_THAT(heard(fading), testing::Contains(0));
    const Seconds position = playing->position();

    runFor(2s);
    // After a while in pause the samples are released, while the channel stays paused and keeps
    // its position.
    EXPECT_FALSE(playing->hasSamples());
    EXPECT_TRUE(sounds.isPaused("tone"));
    EXPECT_THAT(heard(100), Each(0));
    EXPECT_EQ(playing->position(), position);

    sounds.resume("tone");
    // They are decoded again on another thread.
    for (int frame = 0; frame < 120 && !playing->hasSamples(); ++frame) {
        // The sound counts as playing from the moment it is resumed, even before there is anything
        // to hear.
        EXPECT_TRUE(sounds.isPlaying("tone"));
        runFrames(1);
    }
    ASSERT_TRUE(playing->hasSamples());
    runFrames(1);
    EXPECT_TRUE(playing->isPlaying());
    EXPECT_GT(playing->position(), position);
    // After a short fade in, the speakers hear the same samples as before, from where they stopped.
    constexpr std::size_t fadingIn = 1000;
    heard(fadingIn);
    const auto next = heard(2000);
    const std::size_t length = tone.length();
    bool goesOn = false;
    // Where exactly the fade out stopped is not known, so each place within it is tried. For a
    // stop at 30000 the first sample compared is 31000, as the fade in used up 1000; the remainder
    // wraps round the loop.
    for (std::size_t stop = played; stop <= played + fading && !goesOn; ++stop) {
        goesOn = true;
        for (std::size_t index = 0; index < next.size() && goesOn; ++index)
            goesOn = next[index] == tone.samples[(stop + fadingIn + index) % length];
    }
    EXPECT_TRUE(goesOn);

    // Played again while its samples are away, it starts from its beginning once they are back.
    sounds.pause("tone");
    heard(fading);
    runFor(2s);
    ASSERT_FALSE(playing->hasSamples());
    const auto again = sounds.play("tone", true);
    // Playing the same id again ends the earlier channel, so its late samples cannot start it.
    EXPECT_TRUE(playing->isOver());
    for (int frame = 0; frame < 120 && !again->hasSamples(); ++frame) {
        EXPECT_TRUE(sounds.isPlaying("tone"));
        runFrames(1);
    }
    ASSERT_TRUE(again->hasSamples());
    runFor(100ms);
    EXPECT_GT(again->position(), 50ms);
    // About 100 ms in means that it began at zero and not at the place where the old channel was
    // paused.
    EXPECT_LT(again->position(), 200ms);
}

TEST_F(SoundLibraryTest, UnknownAndDamagedSoundsAreSilent) {
    std::vector<std::string> errors;
    machine.runtime().uncaughtError.add(this, [&](const std::string& error) { errors.push_back(error); });
    sounds.add("broken", [] { return Bytes(200, 'x'); });
    for (const char* id : {"unknown", "broken", "broken"}) EXPECT_FALSE(sounds.play(id)) << id;
    runFrames(1);
    // The broken sound is played twice but reported once, and the unknown one is not reported at
    // all.
    EXPECT_THAT(errors, ElementsAre(HasSubstr("broken")));
}

}  // namespace
}  // namespace kz
