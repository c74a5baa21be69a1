#include <algorithm>
#include <ostream>

#include "app/activities/ActivityController.h"
#include "app/activities/numbers020/comp/Numbers020CompView.h"
#include "app/utils/Misc.h"
#include "players/Players.h"
#include "runtime/core/Runtime.h"
#include "support/AppTest.h"

namespace kz {
namespace {

struct Shape {
    Size screen;
    int level;
};

void PrintTo(const Shape& shape, std::ostream* out) {
    *out << shape.screen.width << "_level" << shape.level;
}

// How solid it is drawn, with all that holds it.
double opacity(const DisplayObject& thing) {
    double alpha = 1;
    for (const DisplayObject* object = &thing; object; object = object->parent()) {
        if (!object->visible) return 0;
        alpha *= object->alpha;
    }
    return alpha;
}

class Numbers020CompTest : public AppTest, public testing::WithParamInterface<Shape> {
protected:
    Numbers020CompView& start() {
        launch({.machine = {.edition = "english", .size = GetParam().screen}});
        startGame(*app, "numbers020", "comp", GetParam().level);
        return dynamic_cast<Numbers020CompView&>(*runningGame()->aview);
    }
};

// When the countdown ends, every chest is closed under its numbered flag and the ship with its captain is there,
// solid, to be steered: at level 1 the chests' insides were shown under the countdown.
TEST_P(Numbers020CompTest, ChestsAndShipAreReadyWhenTheCountdownEnds) {
    Numbers020CompView& view = start();
    ASSERT_TRUE(view.isPlaying());
    ASSERT_EQ(view.chestSet().size(), 7U);
    for (const auto& chest : view.chestSet()) {
        EXPECT_EQ(chest.clip->currentLabel(), "closed") << chest.key;
        EXPECT_GT(opacity(*chest.clip), 0.99) << chest.key;
        EXPECT_GT(opacity(chest.clip->child("flag")), 0.99) << chest.key;
    }
    EXPECT_GT(opacity(*view.ship), 0.99);
    EXPECT_TRUE(view.takesRoute() || GetParam().level > 1);
}

// A wrong route sinks the ship for a moment: the ship and captain stay solid all the while, and the chest chosen keeps
// its numbered flag, so that the child still sees which number was picked.
TEST_P(Numbers020CompTest, AWrongChestKeepsItsFlagAndTheShipStaysSolid) {
    Numbers020CompView& view = start();
    double faintest = 1;
    int flagless = 0;
    Owner watch;
    Runtime::current().enterFrame.add(&watch, [&] {
        std::vector<DisplayObject*> parts{view.ship.get()};
        Misc::collectShown(*view.ship, {"head", "body"}, parts);
        for (const DisplayObject* part : parts) faintest = std::min(faintest, opacity(*part));
        for (const auto& chest : view.chestSet()) {
            if (chest.clip->currentLabel() == "bad" && !chest.clip->child("flag").visible) ++flagless;
        }
    });
    EXPECT_GT(play(*app, Skill::wrong, 8s).wrong, 0);
    EXPECT_GT(faintest, 0.99);
    EXPECT_EQ(flagless, 0);
}

INSTANTIATE_TEST_SUITE_P(Every, Numbers020CompTest,
                         testing::Values(Shape{{1024, 768}, 1}, Shape{{1334, 750}, 1}, Shape{{2436, 1125}, 1},
                                         Shape{{1024, 768}, 3}, Shape{{1334, 750}, 3}, Shape{{2436, 1125}, 3}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace kz
