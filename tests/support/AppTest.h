#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include "drive/Places.h"
#include "support/TestSeed.h"

namespace kz {

// Whether this is the child of `inEarlierProcess`: the test program run again, which goes through the test up to the
// call and then runs only what it was given.
inline bool isEarlierProcess() {
    return !GTEST_FLAG_GET(internal_run_death_test).empty();
}

// A data folder of the test's own, which its processes share. The test's first process removes it at its end.
class TestFolder {
public:
    TestFolder() {
        const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
        const pid_t first = isEarlierProcess() ? ::getppid() : ::getpid();
        place = std::filesystem::path(testing::TempDir()) /
                ("kivozam-" + std::string(test.name()) + '-' + std::to_string(first));
        std::filesystem::create_directories(place);
    }
    ~TestFolder() {
        std::error_code ignored;
        if (!isEarlierProcess()) std::filesystem::remove_all(place, ignored);
    }
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const { return place; }

private:
    std::filesystem::path place;
};

// Far longer than any run before a restart takes under the sanitizers.
inline constexpr unsigned earliestHangSeconds = 60;

// The app starts only once in a process, so a run before a restart takes place in a child, which ends as if the
// battery had run out. What the two share lives in a `TestFolder`.
// A child that hangs ends by the alarm, so that the test fails with what the child wrote rather than waiting for it.
inline void inEarlierProcess(const std::function<void()>& run) {
    ASSERT_EXIT(
        {
            ::alarm(earliestHangSeconds);
            run();
            const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
            for (int part = 0; part < result.total_part_count(); ++part) std::cerr << result.GetTestPartResult(part);
            std::_Exit(result.Failed());
        },
        testing::ExitedWithCode(0), "");
}

// A test of the whole app. Any uncaught error fails it.
class AppTest : public testing::Test {
protected:
    // Once per test, as the app's managers are static.
    Driver& launch(DriveOptions options = {}) {
        options.machine = withTestSeed(options.machine);
        return app.emplace(options);
    }

    void TearDown() override {
        if (app) {
            EXPECT_EQ(app->errorTexts(), "");
        }
    }

    std::optional<Driver> app;
};

}  // namespace kz
