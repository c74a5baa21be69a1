#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace kz {

// The moments, in seconds, at which a reminder shown to a child who waits came: at least so many times, each 8.5 to
// 12 s after the one before.
inline void expectRemindedEveryNineSeconds(const std::vector<double>& came, std::size_t atLeast) {
    ASSERT_GE(came.size(), atLeast) << "the reminder came too few times";
    for (std::size_t at = 1; at < came.size(); ++at) {
        EXPECT_GE(came[at] - came[at - 1], 8.5) << "after the reminder at " << came[at - 1] << " s";
        EXPECT_LE(came[at] - came[at - 1], 12.0) << "after the reminder at " << came[at - 1] << " s";
    }
}

}  // namespace kz
