#include <ostream>
#include <string>

#include "app/activities/ActivityController.h"
#include "app/activities/ActivityView.h"
#include "app/activities/KivoBubble.h"
#include "players/Players.h"
#include "support/AppTest.h"

namespace kz {
namespace {

// Scenes where the place above the speaker's head is taken, whose hint is said from a place of their own.
struct SaidHint {
    const char* theme;
    Size screen;
    // A part of the scene that the child needs and the hint must leave uncovered, if any.
    const char* needed = nullptr;
};

void PrintTo(const SaidHint& hint, std::ostream* out) {
    *out << hint.theme << '_' << hint.screen.width << 'x' << hint.screen.height;
}

class SaidHintTest : public AppTest, public testing::WithParamInterface<SaidHint> {};

// At level 3 the hint hangs beside the speaker's head at every screen: level with the face rather than down by the
// knees, near the mouth it comes from, and off what the child must look at.
TEST_P(SaidHintTest, TheHintHangsBesideTheSpeakersHead) {
    const SaidHint& hint = GetParam();
    launch({.machine = {.edition = "english", .size = hint.screen}});
    startGame(*app, hint.theme, "exp", 3);
    ASSERT_TRUE(app->waitUntil([] { return !Driver::findAll<KivoBubble>().empty(); }, 25s));
    const ActivityView& view = *runningGame()->aview;
    const Rect box = Driver::findAll<KivoBubble>().front()->stageBounds();
    const Rect mouth = Driver::find("mouth")->stageBounds();
    EXPECT_LT(box.center().y, mouth.bottom() + box.height / 2) << "below the face";
    EXPECT_LT(std::abs(box.center().x - mouth.center().x), 2.5 * box.width) << "far from the speaker";
    if (hint.needed) {
        for (const auto& child : view.ui->child("map").children()) {
            const auto* marker = dynamic_cast<const Sprite&>(*child).find<DisplayObject>(hint.needed);
            if (marker && marker->visible) {
                EXPECT_FALSE(box.intersects(marker->stageBounds())) << child->name;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, SaidHintTest,
                         testing::Values(SaidHint{"camping", {1024, 768}}, SaidHint{"camping", {1334, 750}},
                                         SaidHint{"camping", {2436, 1125}}, SaidHint{"weather", {1024, 768}, "marker"},
                                         SaidHint{"weather", {1334, 750}, "marker"},
                                         SaidHint{"weather", {2436, 1125}, "marker"}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace kz
