#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "drive/Commands.h"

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

}  // namespace
}  // namespace kz
