#include <algorithm>
#include <ostream>
#include <set>

#include "app/activities/ActivityController.h"
#include "app/activities/numbers020/comp/Numbers020CompView.h"
#include "app/utils/Misc.h"
#include "players/Players.h"
#include "runtime/core/Runtime.h"
#include "support/AppTest.h"
#include "support/Marks.h"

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

// Moored for a good chest, the ship lies beside that island and clear of every other island, flag and chest.
TEST_P(Numbers020CompTest, TheShipMoorsClearOfTheOtherIslands) {
    Numbers020CompView& view = start();
    int moorings = 0;
    std::set<std::string> overlaps;
    Owner watch;
    Runtime::current().enterFrame.add(&watch, [&] {
        const auto& chests = view.chestSet();
        for (std::size_t i = 0; i < chests.size(); ++i) {
            const auto& moored = chests[i];
            if (moored.clip->currentLabel() != "good" || view.ship->position() != moored.stop) continue;
            if (opacity(*view.ship) < 0.99) continue;
            ++moorings;
            const Rect ship = view.ship->stageBounds();
            for (std::size_t j = 0; j < chests.size(); ++j) {
                // A chest that the child's route passes over grows for a moment.
                if (j == i || chests[j].clip->currentLabel() == "over") continue;
                const Rect island = view.ui->child("island" + std::to_string(j)).stageBounds();
                if (ship.intersects(island) || ship.intersects(chests[j].clip->stageBounds())) {
                    overlaps.insert(moored.key + " over " + chests[j].key);
                }
            }
        }
    });
    EXPECT_GT(play(*app, Skill::perfect, 12s).good, 0);
    EXPECT_GT(moorings, 0);
    EXPECT_EQ(overlaps, std::set<std::string>{});
}

// The cross of a wrong chest leaves every number, the octopus and the captain's face to be seen.
TEST_P(Numbers020CompTest, TheCrossCoversNoNumberAndNoFace) {
    Numbers020CompView& view = start();
    int crosses = 0;
    std::vector<std::string> covered;
    Owner watch;
    Runtime::current().enterFrame.add(&watch, [&] {
        const DisplayObject* cross = shownCross(view);
        if (!cross || cross->alpha < 0.5) return;
        ++crosses;
        const Rect mark = markMiddle(cross->stageBounds());
        for (const auto& chest : view.chestSet()) {
            const auto& number = chest.clip->get<DisplayObject>("flag.flagNumber");
            if (opacity(number) > 0 && mark.intersects(number.stageBounds())) covered.push_back(chest.key);
        }
        std::vector<DisplayObject*> faces;
        Misc::collectShown(*view.ui, {"head", "face", "octopus"}, faces);
        for (const DisplayObject* face : faces) {
            if (mark.intersects(face->stageBounds())) covered.push_back(face->name);
        }
    });
    EXPECT_GT(play(*app, Skill::wrong, 8s).wrong, 0);
    EXPECT_GT(crosses, 0);
    EXPECT_EQ(covered, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Every, Numbers020CompTest,
                         testing::Values(Shape{{1024, 768}, 1}, Shape{{1334, 750}, 1}, Shape{{2436, 1125}, 1},
                                         Shape{{1024, 768}, 3}, Shape{{1334, 750}, 3}, Shape{{2436, 1125}, 3}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace kz
