#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "drive/Driver.h"
#include "runtime/core/Runtime.h"
#include "runtime/display/MovieClip.h"

namespace kz {

// The moments, in seconds, at which a reminder shown to a child who waits came: at least so many times, each 8.5 to
// 12 s after the one before. A reminder that waits for something to show, as a hand shows a ticket given to a vehicle
// in view, may come later, but not past a moment of `couldCome` from 9 s after the one before: those at which it had
// what it waits for.
inline void expectRemindedEveryNineSeconds(const std::vector<double>& came, std::size_t atLeast,
                                           const std::optional<std::vector<double>>& couldCome = std::nullopt) {
    ASSERT_GE(came.size(), atLeast) << "the reminder came too few times";
    for (std::size_t at = 1; at < came.size(); ++at) {
        EXPECT_GE(came[at] - came[at - 1], 8.5) << "after the reminder at " << came[at - 1] << " s";
        if (!couldCome) {
            EXPECT_LE(came[at] - came[at - 1], 12.0) << "after the reminder at " << came[at - 1] << " s";
            continue;
        }
        // A frame's leeway on either side.
        const auto missed = std::ranges::find_if(
            *couldCome, [&](double moment) { return moment > came[at - 1] + 9.1 && moment < came[at] - 0.1; });
        EXPECT_EQ(missed, couldCome->end()) << "after the reminder at " << came[at - 1] << " s, it could have come at "
                                            << *missed << " s but came at " << came[at] << " s";
    }
}

// Waits for the span given in steps of 50 ms, noting in `came` the moment, in seconds, at which the drag hand comes
// into view, and hands each step's hand (null while none shows) to the check given.
struct HandWatch {
    std::vector<double> came;
    bool shown = false;

    void operator()(Driver& driver, Seconds span, const std::function<void(MovieClip*)>& each) {
        for (Seconds waited{0}; waited < span; waited += 50ms) {
            driver.wait(50ms);
            auto* hand = dynamic_cast<MovieClip*>(Driver::find("dragHint"));
            if (hand && !shown) came.push_back(now().count());
            shown = hand != nullptr;
            each(hand);
        }
    }
};

}  // namespace kz
