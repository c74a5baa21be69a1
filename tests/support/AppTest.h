#pragma once

#include <gtest/gtest.h>

#include "drive/Places.h"

namespace kz {

// The app starts only once in a process, so a run before a restart takes place in a child, which ends as if the
// battery had run out.
inline void inEarlierProcess(const std::function<void()>& run) {
    ASSERT_EXIT(
        {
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
    Driver& launch(const DriveOptions& options = {}) { return app.emplace(options); }

    void TearDown() override {
        if (app) {
            EXPECT_EQ(app->errorTexts(), "");
        }
    }

    std::optional<Driver> app;
};

}  // namespace kz
