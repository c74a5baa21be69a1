#include <algorithm>
#include <cmath>

#include "app/activities/KivoBubble.h"
#include "app/activities/nature/comp/NatureCompController.h"
#include "app/model/account/AccountManager.h"
#include "app/utils/Misc.h"
#include "drive/Driver.h"
#include "players/Players.h"
#include "runtime/core/Owner.h"
#include "runtime/display/Stage.h"
#include "support/AppTest.h"
#include "support/Marks.h"
#include "support/Reminders.h"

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

// At level 1 a child who does nothing is shown again every nine seconds or so how a sticker that has a silhouette on
// the poster is taken onto it: the hand carries a pale copy of it while the sticker itself stays in its slot, and
// nothing is counted. A drag puts the next showing off.
TEST_F(NatureCompTest, AtLevelOneTheHandShowsAWaitingChildASticker) {
    startGame(launch({.machine = {.edition = "english", .size = {1334, 750}}}), "nature", "comp", 1);
    auto& view = dynamic_cast<NatureCompView&>(*runningGame()->aview);
    const auto summary = [] { return AccountManager::currentAccountSelected->currentActivitySummary; };
    int wrong = 0;
    Owner counting;
    view.wrongAnswer.add(&counting, [&] { ++wrong; });
    HandWatch watch;
    int carriedFrames = 0;
    const auto checkCarried = [&](MovieClip* hand) {
        if (!hand || hand->currentLabel() != "down") return;
        const auto* copy = dynamic_cast<const MovieClip*>(Driver::find("carried"));
        ASSERT_NE(copy, nullptr) << "the hand carries nothing";
        if (!copy->isShown()) return;
        ++carriedFrames;
        EXPECT_LT(copy->alpha, 0.8) << "the copy is not pale";
        // A sticker of the poster, whose own sticker stays in its slot.
        EXPECT_NE(shownNamed(view, "shadow_" + copy->currentLabel()), nullptr) << copy->currentLabel();
        const DisplayObject* own = shownNamed(view, copy->currentLabel());
        ASSERT_NE(own, nullptr);
        EXPECT_GT(own->alpha, 0.9);
    };
    watch(*app, 24s, checkCarried);
    expectRemindedEveryNineSeconds(watch.came, 2);
    EXPECT_GT(carriedFrames, 0);
    EXPECT_EQ(summary()->goodAnswers(), 0);
    EXPECT_EQ(summary()->errors(), 0);
    EXPECT_EQ(wrong, 0);
    // A sticker taken and let go off the poster puts the next showing off for as long again.
    app->wait(500ms);
    watch = {};
    ASSERT_TRUE(app->grab(view.things.front()));
    app->glideTo({80, 700}, 200ms);
    app->release();
    watch(*app, 7s, checkCarried);
    EXPECT_TRUE(watch.came.empty());
}

class NatureStarTest : public AppTest, public testing::WithParamInterface<Size> {};

const DisplayObject* shownStar(const ActivityView& view) {
    for (const auto& mark : view.activityInterface->get<Sprite>("marks").children()) {
        if (mark->name == "GoodAnswerUI" && mark->alpha > 0.3) return mark.get();
    }
    return nullptr;
}

// The star of a good drop bursts on the sticker just placed, not pushed off past its neighbours or over the poster's
// edge, and never on the eagle's head, crest and beak included, while it shows.
TEST_P(NatureStarTest, TheStarOfAGoodDropIsByTheStickerPlacedAndOffTheEaglesHead) {
    startGame(launch({.machine = {.edition = "english", .size = GetParam()}}), "nature", "comp", 3);
    auto& view = dynamic_cast<NatureCompView&>(*runningGame()->aview);
    ASSERT_TRUE(app->waitUntil([&] { return !view.target().empty(); }));
    const std::string key = view.target();
    const DisplayObject* outline = shownNamed(view, "shadow_" + key);
    ASSERT_NE(outline, nullptr);
    const Rect silhouette = outline->stageBounds();
    DisplayObject* eagle = shownNamed(view, "eagle");
    ASSERT_NE(eagle, nullptr);
    play(*app, Skill::perfect, 100ms, true);
    ASSERT_TRUE(app->waitUntil([&] { return shownStar(view) != nullptr; }, 1s));
    // On the sticker placed: the star's middle within half a sticker's width of the sticker's middle.
    const DisplayObject* placed = shownNamed(view, "placed_" + key);
    ASSERT_NE(placed, nullptr);
    const Rect sticker = placed->stageBounds();
    const Point star = markMiddle(shownStar(view)->stageBounds()).center();
    EXPECT_LE(std::hypot(star.x - sticker.center().x, star.y - sticker.center().y), sticker.width / 2)
        << "the star is off the sticker placed";
    EXPECT_LE(std::hypot(star.x - silhouette.center().x, star.y - silhouette.center().y), silhouette.width / 2);
    int seen = 0;
    for (int frame = 0; frame < 12; ++frame) {
        const DisplayObject* star = shownStar(view);
        std::vector<DisplayObject*> heads;
        Misc::collectShown(*eagle, {"head"}, heads);
        if (!star || heads.empty()) break;
        ++seen;
        // The head as drawn, from the beak's tip to the back of the crest and from the crest's tip to under the beak,
        // in the space of the face, which hops with the eagle.
        const Point from = heads.front()->localToGlobal({-112, -100});
        const Point to = heads.front()->localToGlobal({60, 60});
        const Rect head{from.x, from.y, to.x - from.x, to.y - from.y};
        EXPECT_FALSE(markMiddle(star->stageBounds()).intersects(head)) << "frame " << frame;
        app->wait(50ms);
    }
    EXPECT_GT(seen, 3);
}

INSTANTIATE_TEST_SUITE_P(Screens, NatureStarTest, testing::Values(Size{1024, 768}, Size{1334, 750}, Size{2436, 1125}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

class NatureHintTest : public AppTest, public testing::WithParamInterface<Size> {};

// The level-3 hint stands beside the eagle's head, on the poster's side, with its tail coming in from the side to the
// beak: not hung below the branch with a long tail up to it. It covers neither the eagle's head, nor the poster's
// silhouettes, nor a sticker placed on it.
TEST_P(NatureHintTest, TheHintStandsBesideTheEaglesHead) {
    startGame(launch({.machine = {.edition = "english", .size = GetParam()}}), "nature", "comp", 3);
    auto& view = dynamic_cast<NatureCompView&>(*runningGame()->aview);
    ASSERT_TRUE(app->waitUntil([] { return !Driver::findAll<KivoBubble>().empty(); }, 15s)) << "no hint";
    app->wait(400ms);
    const KivoBubble& bubble = *Driver::findAll<KivoBubble>().front();
    const double radius = bubble.radius();
    const Point middle = bubble.middle();
    const Rect round{middle.x - radius, middle.y - radius, 2 * radius, 2 * radius};
    const DisplayObject* mouth = shownNamed(view, "mouth");
    const DisplayObject* head = shownNamed(view, "head");
    ASSERT_NE(mouth, nullptr);
    ASSERT_NE(head, nullptr);
    const Point beak = mouth->localToGlobal({});
    // Beside the head, on the poster's side: left of the beak, its middle no lower than a little under it.
    EXPECT_LT(middle.x, beak.x - radius) << "not on the poster's side of the eagle";
    EXPECT_LE(middle.y, beak.y + 0.3 * radius + 1) << "hung below the eagle's head";
    EXPECT_FALSE(round.intersects(head->stageBounds())) << "over the eagle's head";
    std::vector<DisplayObject*> offered;
    Misc::collectShown(
        *view.activityView,
        [](const DisplayObject& object) {
            return object.name.starts_with("shadow_") || object.name.starts_with("placed_");
        },
        offered);
    for (const DisplayObject* thing : offered) {
        EXPECT_FALSE(round.intersects(thing->stageBounds())) << "over " << thing->name;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, NatureHintTest, testing::Values(Size{1024, 768}, Size{1334, 750}, Size{2436, 1125}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace kz
