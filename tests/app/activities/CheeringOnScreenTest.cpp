#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "app/activities/ActivityController.h"
#include "app/activities/ActivityView.h"
#include "app/utils/Misc.h"
#include "drive/Places.h"
#include "players/Players.h"
#include "runtime/display/Stage.h"
#include "support/AppTest.h"

namespace kz {
namespace {

// A listening scene whose character jumps for joy at a good answer, and the part of the decor that the character's head
// must stay in front of, if any.
struct Cheerer {
    const char* theme;
    Size screen;
    const char* character;
    // The label of its joy.
    const char* joy;
    const char* keptClearOf = nullptr;
    // Whether all of the character, arms thrown up and out, stays between the sides of the screen too.
    bool whole = false;
};

void PrintTo(const Cheerer& scene, std::ostream* out) {
    *out << scene.theme << '_' << scene.screen.width;
}

std::vector<Cheerer> cheerers() {
    std::vector<Cheerer> all;
    for (const Size screen : {Size{1024, 768}, Size{1334, 750}, Size{2436, 1125}}) {
        all.push_back({"prepositions", screen, "char", "goodAnswer"});
        all.push_back({"vegetables", screen, "character", "kiss", "sign"});
        all.push_back({"travel", screen, "char", "goodAnswer", nullptr, true});
    }
    return all;
}

// Where it is painted among its siblings.
long paintedAt(const DisplayObject& object) {
    const auto& siblings = object.parent()->children();
    return std::ranges::find_if(siblings, [&](const auto& child) { return child.get() == &object; }) - siblings.begin();
}

bool cheers(const DisplayObject& object, const std::string& joy) {
    const auto* clip = dynamic_cast<const MovieClip*>(&object);
    if (clip && clip->currentLabel() == joy) return true;
    if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
        for (const auto& child : sprite->children()) {
            if (cheers(*child, joy)) return true;
        }
    }
    return false;
}

class CheeringOnScreenTest : public AppTest, public testing::WithParamInterface<Cheerer> {};

// However high the character jumps for joy, the head stays whole on the screen and clear of what hangs above it.
TEST_P(CheeringOnScreenTest, TheHeadStaysInSightAsTheCharacterCheers) {
    const Cheerer& scene = GetParam();
    launch({.machine = {.edition = "english", .size = scene.screen}});
    startGame(*app, scene.theme, "comp", 1);
    const ActivityView& view = *runningGame()->aview;
    int cheered = 0;
    for (const Seconds end = now() + 25s; now() < end && view.isPlaying();) {
        play(*app, Skill::perfect, Seconds(1.0 / 30));
        DisplayObject* character = Driver::find(scene.character);
        ASSERT_TRUE(character);
        if (!cheers(*character, scene.joy)) continue;
        ++cheered;
        if (scene.whole) {
            const Rect box = character->stageBounds();
            ASSERT_GE(box.x, 0) << "cut at the left at " << now().count() << " s";
            ASSERT_LE(box.right(), stage().size().width) << "cut at the right at " << now().count() << " s";
        }
        std::vector<DisplayObject*> heads, above;
        Misc::collectShown(*character, {"head"}, heads);
        if (scene.keptClearOf) Misc::collectShown(*view.activityView, {scene.keptClearOf}, above);
        for (const DisplayObject* head : heads) {
            const Rect box = head->stageBounds();
            ASSERT_GE(box.y, 0) << "the head is cut at the top at " << now().count() << " s: " << box.y << " "
                                << box.height << " " << head->parent()->name;
            for (const DisplayObject* thing : above) {
                if (!box.intersects(thing->stageBounds())) continue;
                // Over it, then: painted after it.
                ASSERT_GT(paintedAt(*character), paintedAt(*thing)) << "the head is under " << scene.keptClearOf;
            }
        }
    }
    EXPECT_GT(cheered, 0) << "no good answer was cheered";
}

INSTANTIATE_TEST_SUITE_P(Scenes, CheeringOnScreenTest, testing::ValuesIn(cheerers()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace kz
