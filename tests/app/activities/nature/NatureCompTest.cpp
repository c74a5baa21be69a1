#include <algorithm>

#include "app/activities/nature/comp/NatureCompController.h"
#include "app/utils/Misc.h"
#include "players/Players.h"
#include "runtime/display/Stage.h"
#include "support/AppTest.h"
#include "support/Marks.h"

namespace kz {
namespace {

class NatureCompTest : public AppTest {};

DisplayObject* shownNamed(ActivityView& view, const std::string& name) {
    std::vector<DisplayObject*> found;
    Misc::collectShown(
        *view.activityView, [&](const DisplayObject& object) { return object.name == name; }, found);
    return found.empty() ? nullptr : found.front();
}

// A wrong sticker's cross goes where it was let go, on the poster's empty silhouette, or on the sticker itself where
// it was let go on one placed right: never over a sticker that is right, which it would seem to mark wrong.
TEST_F(NatureCompTest, TheCrossOfAWrongStickerNeverSitsOnAStickerPlacedRight) {
    startGame(launch({.machine = {.edition = "english", .size = {1334, 750}}}), "nature", "comp", 3);
    auto& view = dynamic_cast<NatureCompView&>(*runningGame()->aview);
    ASSERT_TRUE(app->waitUntil([&] { return !view.target().empty(); }));
    const std::string first = view.target();
    play(*app, Skill::perfect, 100ms, true);
    app->wait(500ms);
    const DisplayObject* placed = shownNamed(view, "placed_" + first);
    ASSERT_NE(placed, nullptr);
    ASSERT_TRUE(app->waitUntil([&] { return !view.target().empty() && shownCross(view) == nullptr; }));
    const auto wrongSticker = [&]() -> Ref<DisplayObject> {
        for (const auto& thing : view.things) {
            if (thing->name != view.target() && thing->touchable) return thing;
        }
        return nullptr;
    };
    const Rect right = placed->stageBounds();
    // On the sticker placed right, then on an empty silhouette.
    std::string empty;
    for (const auto& thing : view.things) {
        if (thing->name != view.target() && shownNamed(view, "shadow_" + thing->name)) empty = thing->name;
    }
    ASSERT_FALSE(empty.empty());
    const Rect silhouette = shownNamed(view, "shadow_" + empty)->stageBounds();
    for (const Rect& onto : {right, silhouette}) {
        SCOPED_TRACE(onto.x);
        const Ref<DisplayObject> given = wrongSticker();
        ASSERT_TRUE(given);
        const Rect home = given->stageBounds();
        ASSERT_TRUE(app->grab(given));
        app->glideTo(onto.center(), 300ms);
        app->release();
        const DisplayObject* cross = nullptr;
        ASSERT_TRUE(app->waitUntil([&] { return (cross = shownCross(view)) != nullptr; }, 500ms));
        app->wait(100ms);
        const Rect middle = markMiddle(cross->stageBounds());
        EXPECT_FALSE(middle.intersects(right)) << "on the sticker placed right";
        if (onto.x == right.x)
            EXPECT_TRUE(home.contains(middle.center())) << "not on the sticker given";
        else
            EXPECT_TRUE(onto.contains(middle.center())) << "not where the sticker was let go";
        ASSERT_TRUE(app->waitUntil([&] { return shownCross(view) == nullptr; }, 1500ms));
    }
}

}  // namespace
}  // namespace kz
