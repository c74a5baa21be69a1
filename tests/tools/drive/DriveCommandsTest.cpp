#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <QProcess>
#include <nlohmann/json.hpp>

#include "drive/Commands.h"
#include "support/Folders.h"

namespace kz {
namespace {

using nlohmann::json;

TEST(DriveCommandsTest, ABadLineIsNamedAndTheAppGoesOn) {
    Commands commands({});
    for (const auto& [line, named] : {std::pair{"jump", "jump"},
                                      {"wait", "SECONDS"},
                                      {"wait nan", "nan"},
                                      {"tap nothingHere", "nothingHere"},
                                      {"open moon", "moon"},
                                      {"start fruits comp 4", "4"},
                                      {"play perfect", "No game"},
                                      {"say /missing.wav", "missing.wav"}}) {
        const json answer = json::parse(commands.run(line));
        EXPECT_EQ(answer["ok"], false) << line;
        EXPECT_THAT(answer.value("error", ""), testing::HasSubstr(named));
    }
    EXPECT_EQ(json::parse(commands.run("start fruits comp 1"))["ok"], true);
    const json answer = json::parse(commands.run("record"));
    EXPECT_EQ(answer["errors"], 0);
    EXPECT_EQ(answer["record"]["accountList"].size(), 1U);
}

TEST(DriveCommandsTest, AFailedLaunchIsGivenAsTheReasonOfWhatFails) {
    const std::filesystem::path empty = testing::TempDir() + "/no-content";
    std::filesystem::create_directories(empty);
    ::setenv("KIVOZAM_CONTENT", empty.c_str(), 1);
    Commands commands({});
    ::unsetenv("KIVOZAM_CONTENT");
    const json answer = json::parse(commands.run("start fruits comp 1"));
    EXPECT_EQ(answer["ok"], false);
    EXPECT_THAT(answer.value("error", ""), testing::StartsWith("The app did not start: "));
    EXPECT_THAT(answer.value("error", ""), testing::HasSubstr("no-content"));
}

// A short play that brings an answer comes back with it, not after the rest of the player's move (the cards it turned
// taken away), so that shots taken then show the character's reaction from its start: still on most of a second later.
TEST(DriveCommandsTest, AShortPlayComesBackAtTheAnswer) {
    Commands commands({.machine = {.edition = "english"}});
    for (const auto& [theme, character] : {std::pair{"bathroom", "character"}, {"hairdresser", "character"}}) {
        SCOPED_TRACE(theme);
        ASSERT_EQ(json::parse(commands.run(std::string("start ") + theme + " comp 3"))["ok"], true);
        json answer;
        for (int tries = 0; tries < 100; ++tries) {
            answer = json::parse(commands.run("play perfect 0.1"));
            if (answer["good"] > 0) break;
        }
        ASSERT_GT(answer["good"], 0);
        commands.run("wait 0.8");
        const json tree = json::parse(commands.run("tree"));
        const auto found = std::ranges::find_if(tree["nodes"], [&](const json& node) {
            const std::string path = node["path"];
            return path.ends_with(std::string("decor.") + character);
        });
        ASSERT_NE(found, tree["nodes"].end());
        EXPECT_EQ((*found).value("label", ""), "goodAnswer");
    }
}

// The program itself, as shots and trials start it: it answers every line, then takes the app down with the run, and
// says by its exit code whether all of that went well.
TEST(DriveCommandsTest, TheProgramEndsCleanlyAfterAGame) {
    QProcess drive;
    drive.start(QString::fromStdString((programFolder() / "kivozam-drive").string()), {});
    ASSERT_TRUE(drive.waitForStarted());
    drive.write("start fruits comp 1\nplay random 2\n");
    drive.closeWriteChannel();
    ASSERT_TRUE(drive.waitForFinished(25'000));
    const std::string errors = drive.readAllStandardError().toStdString();
    EXPECT_EQ(drive.exitStatus(), QProcess::NormalExit) << errors;
    EXPECT_EQ(drive.exitCode(), 0) << errors;
    const QList<QByteArray> answers = drive.readAllStandardOutput().trimmed().split('\n');
    ASSERT_EQ(answers.size(), 2) << errors;
    for (const QByteArray& answer : answers) EXPECT_EQ(json::parse(answer.toStdString())["ok"], true) << errors;
}

}  // namespace
}  // namespace kz
