#pragma once

#include <gtest/gtest.h>

#include "drive/Places.h"

namespace kz {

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
