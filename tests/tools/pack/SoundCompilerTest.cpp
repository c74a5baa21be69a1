/*
 * Compiles sounds from small source files in temporary folders and judges the result by ear, so to
 * speak: the MP3 is decoded again and its length, ends and loudness are measured. Other tests
 * check the messages for faulty sources, and that the real content has a source for the fixed
 * sounds of every edition.
 */
#include "pack/audio/SoundCompiler.h"

#include <gmock/gmock.h>

#include "pack/audio/Studio.h"
#include "support/Folders.h"

namespace kz {
namespace {

using enum SoundDescription::Kind;
using testing::HasSubstr;
using testing::ThrowsMessage;

class SoundCompilerTest : public testing::Test {
protected:
    Bytes compile(const SoundDescription& sound) { return SoundCompiler(sources, cache).compile({sound}).front(); }
    // Goes through a real MP3 file, so that what is measured includes whatever encoding does to
    // length and loudness.
    audio::Samples hear(const SoundDescription& sound) {
        return studio.decode({studio.newFile(".mp3", compile(sound))}).front();
    }
    void write(std::string_view text) { pack::writeFile(sources / "test.sounds", text); }

    // Must stay above the two paths, whose initialisers ask it for them.
    audio::Studio studio;
    pack::Path sources = studio.newFile("");
    pack::Path cache = studio.newFile("");
};

TEST_F(SoundCompilerTest, MusicDecodesToItsExactLengthAndLoopsWithoutAClick) {
    write("music tune\n  tempo 120\n  chords C G\n  follow strings 1+3+5 - - - - - - -\n");
    const audio::Samples sound = hear({music, "tune"});
    // At tempo 120, 4 seconds are eight beats, four for each of the two chords.
    ASSERT_EQ(sound.size(), audio::samplesIn(4));
    // A loop jumps from the last sample to the first, and a gap between them would be heard as a
    // click.
    EXPECT_NEAR(sound.front(), sound.back(), 0.01);
    EXPECT_NEAR(audio::loudnessOf(sound), -27, 1);
}

TEST_F(SoundCompilerTest, VoicesAreEquallyLoudAndARecordingReplacesOne) {
    for (const Language language : allLanguages) {
        EXPECT_NEAR(audio::loudnessOf(hear({speech, "¡Banana!", language})), -17, 1);
    }

    // The tone starts after one second and lasts two in a loop of four, so there is silence on
    // both sides to trim.
    write("effect late\n  sine at=1 for=2 shape=1\n  loop 4\n");
    // The file name is the spoken text in lower case without its punctuation. The loop above has
    // already compiled the Spanish voice with the same cache folder, so the recording must also
    // win over that earlier result.
    pack::writeFile(sources / "voices/es/banana.mp3", compile({effect, "late"}));
    const audio::Samples recorded = hear({speech, "¡Banana!", Language::spanish});
    EXPECT_NEAR(recorded.size(), audio::samplesIn(2), audio::samplesIn(0.1)) << "trimmed of its silence";
    EXPECT_NEAR(audio::loudnessOf(recorded), -17, 1);
}

TEST_F(SoundCompilerTest, FaultsAreNamed) {
    const struct {
        const char* source = nullptr;
        SoundDescription sound;
        const char* message = nullptr;
    } cases[] = {
        {"", {effect, "nothing"}, "no sound effect \"nothing\""},
        {"", {speech, "le shopping", Language::french}, "read as English"},
        {"effect a\n  sine pich=3\n", {effect, "a"}, "test.sounds:2: there is no option \"pich\""},
        {"music a\n  chords C C\n  play flute c5 . . | d5\n", {music, "a"}, "does not have 8 steps"},
        {"effect a\n  level 1\n", {effect, "a"}, "silent"},
    };
    for (const auto& fault : cases) {
        // Replaces the source of the case before, so a case sees just its own sounds.
        write(fault.source);
        EXPECT_THAT([&] { compile(fault.sound); }, ThrowsMessage<std::runtime_error>(HasSubstr(fault.message)));
    }
}

TEST_F(SoundCompilerTest, EveryFixedSoundHasASourceInEveryEdition) {
    const SoundCompiler compiler(sourceFolder() / "content/sounds", cache);
    for (const Language language : allLanguages) {
        const auto sounds = compiler.fixedSounds(language);
        // With an empty list the loop below would pass without checking anything.
        EXPECT_FALSE(sounds.empty());
        for (const NamedSound& sound : sounds) EXPECT_NO_THROW(compiler.fingerprint(sound.description)) << sound.name;
    }
}

}  // namespace
}  // namespace kz
