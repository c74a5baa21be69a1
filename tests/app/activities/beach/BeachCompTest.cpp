#include <gmock/gmock.h>

#include "app/activities/ActivityController.h"
#include "app/activities/mechanics/Scanner.h"
#include "drive/Places.h"
#include "players/Players.h"
#include "support/AppTest.h"

namespace kz {
namespace {

class BeachCompTest : public AppTest, public testing::WithParamInterface<std::uint64_t> {};

// At level 1 two ticks in three bring a fish, but never while no piece floats: once the last piece is gathered the
// next comes at once. So even with seeds whose ticks bring few pieces (these brought too few for three stars before),
// a perfect swimmer gathers every piece that comes to him, and earns all three.
TEST_P(BeachCompTest, APerfectSwimmerGathersEveryPieceThatComesToHim) {
    startGame(launch({.machine = {.seed = GetParam()}}), "beach", "comp", 1);
    auto& view = dynamic_cast<ScannerView&>(*runningGame()->aview);
    std::vector<Seconds> misses;
    Seconds lastLeaving{};
    Owner counting;
    view.stream.left.add(&counting, [&](const std::string& name, bool caught) {
        lastLeaving = now();
        if (name != "fish" && !caught) misses.push_back(now());
    });
    const PlayResult perfect = play(*app, Skill::perfect);
    // What still floats at the end of play leaves then, all at once.
    std::erase(misses, lastLeaving);
    EXPECT_THAT(misses, testing::IsEmpty());
    EXPECT_EQ(perfect.stars, 3) << perfect.good << " pieces";
}

INSTANTIATE_TEST_SUITE_P(Seeds, BeachCompTest, testing::Values(3, 9));

}  // namespace
}  // namespace kz
