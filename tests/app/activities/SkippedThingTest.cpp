#include <gmock/gmock.h>

#include <functional>
#include <ostream>

#include "app/activities/ActivityController.h"
#include "players/Players.h"
#include "support/AppTest.h"

namespace kz {
namespace {

// A scene whose thing to name is left unnamed, and where in its decor that thing is.
struct SkippedThing {
    const char* theme;
    std::function<Ref<DisplayObject>(const MovieClip& decor)> thing;
};

void PrintTo(const SkippedThing& skipped, std::ostream* out) {
    *out << skipped.theme;
}

Ref<DisplayObject> firstIn(const MovieClip& decor, const char* holder) {
    const auto& sprite = decor.get<Sprite>(holder);
    return sprite.numChildren() ? Ref<DisplayObject>(&sprite.childAt(0)) : nullptr;
}

// How much of it is seen, its own opacity and its holders'.
double opacity(const DisplayObject& object) {
    double product = object.isShown() ? 1 : 0;
    for (const DisplayObject* at = &object; at; at = at->parent()) product *= at->alpha;
    return product;
}

class SkippedThingTest : public AppTest, public testing::WithParamInterface<SkippedThing> {};

// The thing left unnamed is still there as the listener's face says "never mind", and then plainly goes, well before
// the next thing comes; that one is wholly there soon after it has come.
TEST_P(SkippedThingTest, TheSkippedThingGoesBeforeTheNextComes) {
    startGame(launch({.machine = {.edition = "english"}}), GetParam().theme, "exp", 1);
    const ActivityView& view = *runningGame()->aview;
    ASSERT_TRUE(app->waitUntil([&] { return view.target().empty(); }, 25s)) << "no skip";
    const Ref<DisplayObject> skipped = GetParam().thing(*view.ui);
    ASSERT_TRUE(skipped);
    app->wait(150ms);
    EXPECT_EQ(opacity(*skipped), 1) << "gone before the child sees the listener's face";
    app->wait(800ms);
    ASSERT_TRUE(view.target().empty()) << "the next thing came too soon to check";
    EXPECT_EQ(opacity(*skipped), 0) << "still there a second after the skip";
    ASSERT_TRUE(app->waitUntil([&] { return !view.target().empty(); }, 3s));
    app->wait(800ms);
    const Ref<DisplayObject> next = GetParam().thing(*view.ui);
    ASSERT_TRUE(next);
    EXPECT_EQ(opacity(*next), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, SkippedThingTest,
    testing::Values(
        SkippedThing{"breakfast", [](const MovieClip& decor) { return firstIn(decor, "plate"); }},
        SkippedThing{"camping", [](const MovieClip& decor) { return firstIn(decor, "unpacked"); }},
        SkippedThing{
            "landscapes",
            [](const MovieClip& decor) { return Ref<DisplayObject>(&decor.child("studio.canvas.paintingBW")); }},
        SkippedThing{"weather", [](const MovieClip& decor) { return Ref<DisplayObject>(&decor.child("television")); }}),
    testing::PrintToStringParamName());

}  // namespace
}  // namespace kz
