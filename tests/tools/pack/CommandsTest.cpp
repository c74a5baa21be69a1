/*
 * Runs the packing commands inside the test process on a tiny content folder, and checks the exit
 * status, the printed words and the files written. The constructor lays down one clip that shows
 * one picture; a test then changes a source, builds again into the same output folder, and
 * compares the library's bytes and the checksums listed for it.
 */
#include "pack/Commands.h"

#include <sstream>

#include "runtime/core/Text.h"
#include "tools/pack/PackTest.h"

namespace kz::pack {
namespace {

using testing::HasSubstr;
using testing::Not;

class CommandsTest : public PackTest {
protected:
    CommandsTest() {
        write("themes/fruits/comp.clips", "clip fruits_comp_decor\n  pic word:toys/ball size=100\n");
        write("themes/toys/pictures.txt", "ball ball\n");
        drawBall("#f00");
    }

    void drawBall(const std::string& color) {
        write("themes/toys/ball.svg", R"(<svg viewBox="-1 -1 2 2"><circle r="1" fill=")" + color + R"("/></svg>)");
    }

    int run(const std::string& line) {
        // The line is split at each space, so no argument in it may contain one, and that includes
        // the output path that build adds. Output and errors go into one stream, and `said` holds
        // only the latest run.
        auto arguments = Text::split(line, " ");
        arguments.insert(arguments.end(), {"--content", content, "--videos", output / "videos"});
        std::ostringstream stream;
        const int status = runCommand(arguments, stream, stream);
        said = stream.str();
        return status;
    }

    int build(const std::string& libraries) {
        return run("build spanish --draft --only " + libraries + " --out " + output.string());
    }

    // Members are set up in this order, and `libraries` is derived from `output`, so the two must
    // not change places.
    Path output = machine.dataHome() / "output";
    Path libraries = output / "spanish/store/swfs/4.4.0/Interpreter";
    std::string said;
};

TEST_F(CommandsTest, RebuildsWhatAChangeReachesAndListsItsChecksum) {
    const Path library = libraries / "HD/fruits/fruits-comp.kzl";
    const Path list = libraries / "filelistInterpreter.xml";
    ASSERT_EQ(build("fruits-comp"), 0) << said;
    const Bytes first = readFile(library);
    EXPECT_TRUE(LibraryFile::read(first, "").sounds.contains("fruits_comp_1_pera"));
    EXPECT_TRUE(exists(output / "spanish/store/videos-speechreco/fruits_exp_3.mp4"));
    EXPECT_THAT(readFile(list), Not(HasSubstr("numbers020")));

    // With no source changed, the second build must succeed without printing anything.
    ASSERT_EQ(build("fruits-comp"), 0);
    EXPECT_EQ(said, "");

    // Two separate changes in one build: the picture reaches the library through the clip that
    // shows it, and the recorded video must be listed with its own checksum.
    drawBall("#0000ff");
    writeFile(output / "videos/spanish/fruits_comp_1.mp4", "recorded");
    ASSERT_EQ(build("fruits-comp"), 0);
    EXPECT_NE(readFile(library), first);
    EXPECT_THAT(readFile(list), HasSubstr("\"fruits-comp.kzl\" checksum=\"" + hashOf(readFile(library))));
    EXPECT_THAT(readFile(list), HasSubstr("\"fruits_comp_1.mp4\" checksum=\"" + hashOf("recorded")));

    // Going back to the first colour must give back the first bytes, which holds only if nothing
    // that varies from run to run gets into the library.
    drawBall("#f00");
    ASSERT_EQ(build("fruits-comp"), 0);
    EXPECT_EQ(readFile(library), first);
}

TEST_F(CommandsTest, AFaultFailsEveryRunButStopsNoOtherLibrary) {
    write("pet/pet.clips", "clip a\n  pic nope\n");
    // The second round changes nothing, and must still fail and name the fault: a failed library
    // may not count as up to date.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(build("pet,fruits-comp"), 1);
        EXPECT_THAT(said, HasSubstr("pet.clips:2"));
    }
    EXPECT_TRUE(
        LibraryFile::read(readFile(libraries / "HD/fruits/fruits-comp.kzl"), "").clips.contains("fruits_comp_decor"));
}

TEST_F(CommandsTest, NamesWhatItDoesNotKnow) {
    // The last word of each line is the one that is not known, and the message must repeat it.
    for (const char* line : {"bake", "build --fast", "build klingon", "build --only nothing"}) {
        EXPECT_EQ(run(line), 1);
        EXPECT_THAT(said, HasSubstr(Text::split(line, " ").back()));
    }
}

}  // namespace
}  // namespace kz::pack
