#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <optional>

#include "app/activities/ActivityController.h"
#include "app/activities/KivoBubble.h"
#include "app/activities/mechanics/Scanner.h"
#include "drive/Places.h"
#include "players/Players.h"
#include "support/AppTest.h"

namespace kz {
namespace {

class BeachCompTest : public AppTest, public testing::WithParamInterface<std::uint64_t> {};
class BeachCompHintTest : public AppTest {};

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

// The tip of the hint's tail, on the stage: the far end of the part drawn longer or shorter, on its middle line.
std::optional<Point> tipOf(const KivoBubble& bubble) {
    std::optional<Point> tip;
    const std::function<void(const DisplayObject&)> look = [&](const DisplayObject& object) {
        if (!object.visible || object.alpha <= 0) return;
        if (object.name == "reach") {
            const Rect local = object.localBounds();
            tip = object.localToGlobal({local.right(), local.y + local.height / 2});
        } else if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
            for (const auto& child : sprite->children()) look(*child);
        }
    };
    look(bubble);
    return tip;
}

// The hint that the swimmer says goes up and down the sea with him as the child steers him, its tail still at his
// mouth, rather than staying where he was when it opened.
TEST_F(BeachCompHintTest, TheSwimmersHintGoesWithHimAsHeIsSteered) {
    startGame(launch(), "beach", "comp", 3);
    auto& view = dynamic_cast<ScannerView&>(*runningGame()->aview);
    ASSERT_TRUE(app->waitUntil([] { return !Driver::findAll<KivoBubble>().empty(); }, 25s)) << "no hint";
    app->wait(400ms);
    const Ref<KivoBubble> bubble = Driver::findAll<KivoBubble>().front();
    // The lip-sync mouth, which he carries: his face has a mouth of its own further in.
    const auto& carried = view.catcher().children();
    const auto said = std::ranges::find_if(carried, [](const auto& child) { return child->name == "mouth"; });
    ASSERT_NE(said, carried.end());
    const DisplayObject& mouth = **said;
    const std::optional<Point> tip = tipOf(*bubble);
    ASSERT_TRUE(tip.has_value()) << "a hint said with no tail";
    // Its tip by the corner of his lips.
    const double near = 0.15 * bubble->radius();
    const auto offLips = [&mouth](Point at) { return (mouth.stageBounds().clamp(at) - at).length(); };
    ASSERT_LE(offLips(*tip), near) << "the hint is not said by the swimmer";
    const Point middle = bubble->middle();
    // Down the sea, by a good part of his way, and back up a little.
    const Point grip = view.catcher().child("grip").stageBounds().center();
    const double down = view.catcher().stageBounds().height / 2;
    app->drag(grip, grip + Point{0, down}, 300ms);
    app->wait(100ms);
    const double moved = mouth.localToGlobal({}).y - (*tip).y;
    ASSERT_GT(moved, near) << "the swimmer did not move";
    ASSERT_FALSE(Driver::findAll<KivoBubble>().empty()) << "the hint went as he moved";
    EXPECT_LE(offLips(*tipOf(*bubble)), near) << "the tail is left behind";
    EXPECT_NEAR(bubble->middle().x, middle.x, 1) << "the hint went sideways";
}

INSTANTIATE_TEST_SUITE_P(Seeds, BeachCompTest, testing::Values(3, 9));

}  // namespace
}  // namespace kz
