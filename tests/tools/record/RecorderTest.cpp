/*
 * Records real games and a film from the built content and checks the videos with ffprobe and
 * ffmpeg, then tests how Producer decides what to record. For the second part the recorder is a
 * shell script that prints its arguments, so its output stands in for the video and a log shows
 * how often it ran. Producer tests work in a temporary project where a change to one file can be
 * followed to the videos it reaches.
 */
#include <gmock/gmock.h>

#include <QTemporaryDir>
#include <sstream>

#include "pack/audio/Studio.h"
#include "platform/backends/posix/PosixFiles.h"
#include "record/Demonstration.h"
#include "record/Film.h"
#include "record/Producer.h"
#include "support/Folders.h"

namespace kz::record {
namespace {

using audio::Studio;
using pack::Path;
using pack::readFile;
using pack::writeFile;
using namespace testing;

// The editions share the parent of their content folders, so the English path serves here for any
// language.
pack::Layout builtContent(Language language) {
    return {FolderLayout::standard("english").content.parent_path(), language};
}

// Checks the format that the app's player needs, and that there is something to see and to hear.
void expectVideo(BytesView file, Seconds shortest, Seconds longest) {
    Studio studio;
    const Path video = studio.newFile(".mp4", file);
    const auto probe = [&](const char* entries) {
        // The csv=p=0 setting leaves out the section name, so a single entry comes back as a bare
        // number that std::stod can read.
        return Studio::run({"ffprobe", "-v", "error", "-of", "csv=p=0", "-show_entries", entries, video});
    };
    EXPECT_THAT(probe("stream=codec_name,pix_fmt"), AllOf(HasSubstr("h264,yuv420p"), HasSubstr("aac")));
    EXPECT_LT(file.find("moov"), file.find("mdat")) << "the index must come first, for streaming";
    EXPECT_THAT(std::stod(probe("format=duration")), AllOf(Ge(shortest.count()), Le(longest.count())));
    // A sound track that is present but silent fails here.
    EXPECT_GT(std::ranges::max(studio.decode({video}).at(0)), 0.1);

    // Gray pictures take one byte a pixel, so one frame is 16 * 9 = 144 bytes and the output is
    // simply frame after frame.
    constexpr std::size_t thumbnail = std::size_t{16} * 9;
    const Bytes pictures =
        Studio::run({"ffmpeg", "-v", "error", "-i", video, "-s", "16x9", "-f", "rawvideo", "-pix_fmt", "gray", "-"});
    // Compares the first frame with the last, so a video that stands still fails.
    EXPECT_NE(pictures.substr(0, thumbnail), pictures.substr(pictures.size() - thumbnail));
}

TEST(RecorderTest, RecordsAListeningGame) {
    expectVideo(Demonstration{Language::french, "fruits", "comp", 3}.record(builtContent(Language::french)), 6s, 12s);
}

TEST(RecorderTest, RecordsASpeakingGame) {
    expectVideo(Demonstration{Language::spanish, "toys", "exp", 3}.record(builtContent(Language::spanish)), 6s, 12s);
}

TEST(RecorderTest, RecordsAFilmWithItsSounds) {
    expectVideo(recordFilm(builtContent(Language::english).library({Language::english, "films"}), "KivoStory"), 11.9s,
                12.1s);
}

TEST(RecorderTest, EndsAfterAGoodAnswer) {
    const std::vector<std::pair<std::vector<Seconds>, Seconds>> cases{
        {{2s, 4s, 7s, 9s}, 7.9s},
        {{14s, 16s}, 14.9s},  // a slow start is not cut before its first answer
        {{2s, 16s}, 6s},      // nor is a video over before it is understood
    };
    // The first two cases end 0.9s after an answer: 7 + 0.9 and 14 + 0.9. In the third, 2.9s would
    // be too short and 16.9s too long, so it ends at 6s. The comparison allows for the rounding of
    // such sums.
    for (const auto& [answers, end] : cases) EXPECT_DOUBLE_EQ(bestEnd(answers).count(), end.count());
}

// A small project whose recorder only notes what it was asked for.
class ProducerTest : public Test {
protected:
    // Lays out what the videos may depend on, for "fruits" and, as a control, for "toys". The film
    // list names one film for any edition and one for English alone, so the Spanish edition has
    // one film to record.
    ProducerTest() {
        for (const char* source :
             {"tools/record/a", "tests/players/a", "src/app/activities/fruits/a", "src/app/activities/toys/a"}) {
            writeFile(root / source, "code");
        }
        for (const char* type : {"comp", "kivobook"}) writeFile(layout.library({spanish, type, "fruits"}), "art");
        for (const char* type : {"menu", "interface", "films"}) writeFile(layout.library({spanish, type}), "art");
        writeFile(layout.localAssets() / "sounds/tap.mp3", "sound");
        writeFile(root / "out/fonts/round.woff", "letters");
        for (const char* file : {"dictionaries/fruits.txt", "dictionaries/toys.txt", "acousticModelAndroid/es/mdef",
                                 "acousticModelAndroid/arpa/fruits.arpa", "acousticModelAndroid/arpa/toys.arpa"}) {
            writeFile(layout.application() / file, "speech");
        }
        writeFile(root / "content/films/films.txt", "# comment\nA app/$edition/a.mp4\nB store/b.mp4 english\n");
        // The script's standard output becomes the video, while tee adds the same line to
        // recorder.log beside the script, which produce counts.
        setRecorder(R"(echo "$@" | tee -a "$0.log")");
    }

    void setRecorder(const std::string& script) const {
        writeFile(root / "recorder", "#!/bin/sh\n" + script + "\n");
        // A newly written file is not executable, and the producer has to start this one as a
        // program.
        permissions(root / "recorder", std::filesystem::perms::owner_all);
    }

    // How many videos had to be recorded.
    long produce() {
        // Emptied first, so the count covers this call alone.
        writeFile(root / "recorder.log", "");
        std::ostringstream progress;
        pack::Jobs jobs(1, progress);
        // A new Producer for each call: what it knows of earlier recordings can come only from the
        // files below root.
        Producer producer({root, root / "out", root / "videos", root / "recorder", root / "cache"}, spanish, jobs);
        producer.addFilms();
        producer.addGames("fruits");
        jobs.run();
        faults = jobs.faults();
        return std::ranges::count(readFile(root / "recorder.log"), '\n');
    }

    static constexpr Language spanish = Language::spanish;
    // The order matters: root is taken from folder, and layout from root. The folder and its files
    // go when the test ends.
    QTemporaryDir folder;
    Path root = folder.path().toStdString();
    pack::Layout layout{root / "out", spanish};
    std::set<std::string> faults;
};

TEST_F(ProducerTest, RecordsAgainOnlyWhatAChangeReaches) {
    // One film and three videos of the fruits games.
    EXPECT_EQ(produce(), 4);
    EXPECT_EQ(readFile(root / "videos/spanish/fruits_comp_2.mp4"), "game spanish fruits comp 2\n");
    // In the film list's path, $edition has become KivoZamSpanish.
    EXPECT_EQ(readFile(root / "videos/spanish/app/KivoZamSpanish/a.mp4"), "film spanish A\n");

    // A game's videos are recorded again after a change to anything that they show, and to nothing else.
    const Path speech = layout.application();
    const std::vector<std::pair<Path, long>> changes{
        {root / "src/app/activities/toys/a", 0},
        {root / "src/app/activities/fruits/a", 3},
        {root / "src/app/activities/mechanics/a", 3},
        {layout.library({spanish, "comp", "fruits"}), 3},
        {layout.library({spanish, "kivobook", "fruits"}), 3},
        {layout.library({spanish, "menu"}), 3},
        {layout.library({spanish, "interface"}), 3},
        {layout.localAssets() / "sounds/tap.mp3", 3},
        {root / "out/fonts/round.woff", 3},
        {speech / "dictionaries/fruits.txt", 3},
        {speech / "acousticModelAndroid/arpa/fruits.arpa", 3},
        {speech / "acousticModelAndroid/es/mdef", 3},
        {speech / "dictionaries/toys.txt", 0},
        {speech / "acousticModelAndroid/arpa/toys.arpa", 0},
        {layout.library({spanish, "films"}), 1},
        {root / "tools/record/a", 4},
    };
    // Changes add up, and produce runs after each, so a count shows the effect of the latest one
    // alone. Give a file just one entry: writing "changed" a second time would leave its text as
    // it was. The file under mechanics does not exist before, so a new file counts as a change
    // too.
    for (const auto& [file, videos] : changes) {
        writeFile(file, "changed");
        EXPECT_EQ(produce(), videos) << file;
    }
}

TEST_F(ProducerTest, KeepsNothingOfAFailedRecording) {
    // Half a video on standard output and then a failure: the message on standard error must reach
    // the fault, and the half must reach neither folder.
    setRecorder("echo half; echo broken >&2; exit 1");
    produce();
    EXPECT_THAT(faults, Contains(AllOf(HasSubstr("fruits_comp_1.mp4"), HasSubstr("broken"))));
    EXPECT_FALSE(exists(root / "videos"));
    EXPECT_FALSE(exists(root / "cache"));
}

}  // namespace
}  // namespace kz::record
