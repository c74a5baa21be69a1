#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "app/activities/ActivityController.h"
#include "app/activities/KivoBubble.h"
#include "app/activities/winterClothes/comp/WinterClothesCompController.h"
#include "drive/Places.h"
#include "players/Players.h"
#include "support/AppTest.h"
#include "support/Marks.h"

namespace kz {
namespace {

class WinterClothesCompTest : public AppTest {};

// How far a point is from a box, nothing inside it.
double distanceTo(Point point, Rect box) {
    const double dx = std::max({box.x - point.x, 0.0, point.x - box.right()});
    const double dy = std::max({box.y - point.y, 0.0, point.y - box.bottom()});
    return std::hypot(dx, dy);
}

int hittable(const WinterClothesCompView& view) {
    int count = 0;
    for (int index = 0; index < WinterClothesCompView::snowmanCount; ++index) count += view.canBeHit(index) ? 1 : 0;
    return count;
}

// Shows `look` every snowman at the start of each frame, for as long as `watching` lives.
void watchSnowmen(Owner& watching, const WinterClothesCompView& view, std::function<void(int, const MovieClip&)> look) {
    Runtime::current().enterFrame.add(&watching, [&view, look = std::move(look)] {
        for (int index = 0; index < WinterClothesCompView::snowmanCount; ++index) look(index, view.snowman(index));
    });
}

// At level 1 every snowman stands dressed when the countdown ends, and only then do they begin to come and go, each in
// its own time: some have gone a few seconds later, never all of them at once for long.
TEST_F(WinterClothesCompTest, AtTheFirstLevelEverySnowmanIsThereWhenPlayStartsAndThenComesAndGoes) {
    startGame(launch({}), "winterClothes", "comp", 1);
    const auto& view = dynamic_cast<const WinterClothesCompView&>(*runningGame()->aview);
    EXPECT_EQ(hittable(view), WinterClothesCompView::snowmanCount);
    play(*app, Skill::idle, 1500ms);
    EXPECT_EQ(hittable(view), WinterClothesCompView::snowmanCount) << "gone before its first stay is over";
    int fewest = WinterClothesCompView::snowmanCount;
    for (const Seconds end = now() + 6s; now() < end;) {
        play(*app, Skill::idle, 100ms);
        fewest = std::min(fewest, hittable(view));
    }
    EXPECT_LT(fewest, WinterClothesCompView::snowmanCount) << "they no longer come and go";
}

// A snowman that comes or goes fades as one picture with what it wears: drawn apart, a garment would show nearly whole
// over a see-through body. What it wears is not faded apart from it while it does, but for a good hit's garment.
TEST_F(WinterClothesCompTest, AComingOrGoingSnowmanFadesAsOneWithItsClothes) {
    startGame(launch({.machine = {.edition = "english"}}), "winterClothes", "comp", 1);
    const auto& view = dynamic_cast<const WinterClothesCompView&>(*runningGame()->aview);
    int fadingFrames = 0;
    std::vector<std::string> apart;
    Owner watching;
    watchSnowmen(watching, view, [&](int index, const MovieClip& snowman) {
        if (!snowman.visible || snowman.alpha <= 0 || snowman.alpha >= 1) return;
        ++fadingFrames;
        if (!snowman.cacheAsBitmap) apart.push_back("snowman " + std::to_string(index) + " drawn apart");
    });
    play(*app, Skill::idle, 12s);
    EXPECT_GT(fadingFrames, 0);
    EXPECT_EQ(apart, std::vector<std::string>{});
    for (int index = 0; index < WinterClothesCompView::snowmanCount; ++index) {
        if (view.snowman(index).alpha < 1) continue;
        EXPECT_FALSE(view.snowman(index).cacheAsBitmap) << index << " left composed";
    }
}

// From level 2 a snowman hit right is dressed anew while unseen, so that the painter draws what it wears ahead rather
// than in the frame in which it comes back; meanwhile no snowball strikes it, and it comes back whole.
TEST_F(WinterClothesCompTest, ASnowmanDressedAnewIsDrawnAheadUnseenAndCannotBeHitUntilItShows) {
    startGame(launch({.machine = {.edition = "english"}}), "winterClothes", "comp", 2);
    const auto& view = dynamic_cast<const WinterClothesCompView&>(*runningGame()->aview);
    int unseenFrames = 0;
    std::set<std::string> faults;
    Owner watching;
    watchSnowmen(watching, view, [&](int index, const MovieClip& snowman) {
        if (!snowman.drawnAhead) return;
        ++unseenFrames;
        if (snowman.alpha > 0) faults.insert("seen while drawn ahead");
        if (!snowman.visible) faults.insert("left out of the scene, where nothing is drawn ahead");
        if (view.canBeHit(index)) faults.insert("can be hit unseen");
    });
    const PlayResult played = play(*app, Skill::perfect, 12s);
    EXPECT_GE(played.good, 3);
    EXPECT_GT(unseenFrames, 0);
    EXPECT_EQ(faults, std::set<std::string>{});
    // A hit's snowman is back in a little over two seconds.
    play(*app, Skill::idle, 3s);
    for (int index = 0; index < WinterClothesCompView::snowmanCount; ++index) {
        EXPECT_EQ(view.snowman(index).alpha, 1) << index;
        EXPECT_FALSE(view.snowman(index).drawnAhead) << index;
        EXPECT_FALSE(view.snowman(index).cacheAsBitmap) << index << " left composed";
    }
}

// Whatever it wears, a snowman is one whole body: with boots, shoes or socks all of it stands higher on its feet, its
// belly as big as a bare one's, and its face, the place a snowball strikes and the snow it leaves go up with it.
TEST_F(WinterClothesCompTest, ASnowmanOnFeetIsLiftedWholeAndNotShrunk) {
    startGame(launch({.machine = {.edition = "english"}}), "winterClothes", "comp", 3);
    auto& view = dynamic_cast<WinterClothesCompView&>(*runningGame()->aview);
    const MovieClip& snowman = view.snowman(0);
    const auto measure = [&](const std::string& key) {
        view.updateSnowman(0, key);
        const Rect top = snowman.child("top").stageBounds();
        const auto above = [&](const char* part) { return top.y - snowman.child(part).stageBounds().y; };
        return std::tuple{snowman.child("base").stageBounds().width, top.y, above("face"), above("middle"),
                          above("splat")};
    };
    const auto [bareWidth, bareTop, face, middle, splat] = measure("scarf");
    for (const std::string key : {"boots", "shoes", "socks"}) {
        const auto [width, top, faceHere, middleHere, splatHere] = measure(key);
        EXPECT_NEAR(width, bareWidth, 0.5) << key << ": belly shrunk";
        EXPECT_LT(top, bareTop - 20) << key << ": not lifted onto its feet";
        EXPECT_NEAR(faceHere, face, 0.5) << key << ": face left behind";
        EXPECT_NEAR(middleHere, middle, 0.5) << key << ": where it is struck left behind";
        EXPECT_NEAR(splatHere, splat, 0.5) << key << ": snow left behind";
    }
}

// The level-3 hint, said by the girl, opens beside her head but never over the snowball that she holds up beside it.
class WinterClothesHintTest : public AppTest, public testing::WithParamInterface<Size> {};

TEST_P(WinterClothesHintTest, TheHintLeavesHerSnowballInSight) {
    startGame(launch({.machine = {.edition = "english", .size = GetParam()}}), "winterClothes", "comp", 3);
    const auto& view = dynamic_cast<const WinterClothesCompView&>(*runningGame()->aview);
    ASSERT_TRUE(app->waitUntil([] { return !Driver::findAll<KivoBubble>().empty(); }, 20s));
    app->wait(300ms);
    const KivoBubble& bubble = *Driver::findAll<KivoBubble>().front();
    const double radius = bubble.radius();
    const Rect round{bubble.middle().x - radius, bubble.middle().y - radius, 2 * radius, 2 * radius};
    const Rect ball = view.thrower->child("arm").stageBounds();
    ASSERT_FALSE(ball.isEmpty());
    EXPECT_FALSE(round.intersects(ball)) << "the hint at " << round.x << "," << round.y << " covers her snowball at "
                                         << ball.x << "," << ball.y;
}

INSTANTIATE_TEST_SUITE_P(Screens, WinterClothesHintTest,
                         testing::Values(Size{1024, 768}, Size{1334, 750}, Size{2436, 1125}),
                         [](const testing::TestParamInfo<Size>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

// Played as the drive plays it, a quarter of a second at a time, the perfect player hits a snowman that wears what is
// asked and the wrong player one that doesn't, at every level, however the moves fall across the calls.
class WinterClothesCompLevelTest : public AppTest, public testing::WithParamInterface<int> {};

TEST_P(WinterClothesCompLevelTest, PlayedInShortStepsThePerfectPlayerHitsTheRightSnowmanAndTheWrongPlayerAWrongOne) {
    // The good answers and the wrong ones that play brought before the first answer came.
    const auto untilAnswered = [&](Skill skill) {
        const int goodBefore = play(*app, Skill::idle, 0s).good;
        PlayResult total;
        for (int step = 0; step < 160 && total.good + total.wrong == 0; ++step) {
            const PlayResult played = play(*app, skill, 250ms, true);
            total.good = played.good - goodBefore;
            total.wrong += played.wrong;
        }
        return total;
    };
    startGame(launch({}), "winterClothes", "comp", GetParam());
    const PlayResult good = untilAnswered(Skill::perfect);
    EXPECT_GT(good.good, 0);
    EXPECT_EQ(good.wrong, 0);
    play(*app, Skill::idle, 1500ms);
    const PlayResult wrong = untilAnswered(Skill::wrong);
    EXPECT_GT(wrong.wrong, 0);
    EXPECT_EQ(wrong.good, 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, WinterClothesCompLevelTest, testing::Values(1, 2, 3));

// She does not look as if she could be dragged: a hand takes her by her coat and slides sideways along her path at the
// start, and at level 1 again while the child leaves her standing, until the child drags her.
class WinterClothesDragHandTest : public AppTest, public testing::WithParamInterface<int> {};

TEST_P(WinterClothesDragHandTest, AHandShowsSheIsDraggedAlongHerPath) {
    const int level = GetParam();
    startGame(launch({.machine = {.edition = "english", .size = Size{1334, 750}}}), "winterClothes", "comp", level);
    const auto& view = dynamic_cast<const WinterClothesCompView&>(*runningGame()->aview);
    app->wait(300ms);
    const auto* hand = Driver::find("dragHint");
    ASSERT_TRUE(hand) << "at the start of play";
    EXPECT_TRUE(view.thrower->stageBounds().intersects(hand->stageBounds())) << "the hand presses on her";
    const Point pressed = hand->localToGlobal({});
    app->wait(900ms);
    ASSERT_EQ(Driver::find("dragHint"), hand);
    const Point slid = hand->localToGlobal({});
    EXPECT_GT(std::abs(slid.x - pressed.x), 100) << "along her path";
    EXPECT_LT(std::abs(slid.y - pressed.y), 2) << "sideways only";
    app->wait(5s);
    ASSERT_FALSE(Driver::find("dragHint")) << "the first hand has gone by itself";
    const bool again = app->waitUntil([] { return Driver::find("dragHint") != nullptr; }, 5s);
    if (level > 1) {
        EXPECT_FALSE(again) << "only the first level reminds";
        return;
    }
    ASSERT_TRUE(again) << "none while she is left standing";
    play(*app, Skill::perfect, 2s, true);
    EXPECT_FALSE(Driver::find("dragHint")) << "once the child drags her";
}

INSTANTIATE_TEST_SUITE_P(Levels, WinterClothesDragHandTest, testing::Values(1, 3));

// The star of a good answer bursts over the snowman hit: its middle is nearer that snowman's column, from its head to
// its feet, than any other's, and off the thrower's face, at each shape of screen, with snowmen coming and going
// (level 1) and with every one dressed (level 3). Nearer another, it would tell the child that one was right.
class WinterClothesStarTest : public AppTest, public testing::WithParamInterface<std::tuple<Size, int>> {};

TEST_P(WinterClothesStarTest, TheStarBurstsOverTheSnowmanHitAndOffHerFace) {
    const auto [size, level] = GetParam();
    startGame(launch({.machine = {.edition = "english", .size = size}}), "winterClothes", "comp", level);
    const auto& view = dynamic_cast<const WinterClothesCompView&>(*runningGame()->aview);
    const auto column = [&](int index) {
        const MovieClip& snowman = view.snowman(index);
        const Rect face = snowman.child("face").stageBounds();
        return Rect{face.x, face.y, face.width, snowman.localToGlobal({}).y - face.y};
    };
    // The snowman hit is the one that the snowball splats on as its star comes; the next throw comes later.
    std::map<const DisplayObject*, int> hitOf;
    int stars = 0;
    std::vector<std::string> faults;
    Owner watching;
    Runtime::current().enterFrame.add(&watching, [&] {
        const auto shown = view.activityInterface->get<Sprite>("marks").children();
        // A new mark may take the place in memory of one gone.
        std::erase_if(hitOf, [&](const auto& judged) {
            return std::ranges::none_of(shown, [&](const auto& mark) { return mark.get() == judged.first; });
        });
        for (const auto& mark : shown) {
            if (mark->name != "GoodAnswerUI" || mark->alpha <= 0) continue;
            if (!hitOf.contains(mark.get())) {
                int splat = -1;
                for (int index = 0; index < WinterClothesCompView::snowmanCount; ++index) {
                    if (view.snowman(index).child("splat").currentLabel() == "hit") splat = splat < 0 ? index : -2;
                }
                hitOf[mark.get()] = splat;
                if (splat >= 0) ++stars;
            }
            const int hit = hitOf[mark.get()];
            if (hit < 0 || mark->alpha < 0.3) continue;
            const Rect star = markMiddle(mark->stageBounds());
            std::ostringstream where;
            where << "star at " << star.center().x << "," << star.center().y << " for snowman " << hit;
            for (int index = 0; index < WinterClothesCompView::snowmanCount; ++index) {
                const Rect c = column(index);
                where << " [" << c.x << "," << c.y << " " << c.width << "x" << c.height << "]";
            }
            const Rect m = view.lastMarked();
            where << " marked " << m.x << "," << m.y;
            if (star.intersects(view.thrower->child("face").stageBounds()))
                faults.push_back(where.str() + " on her face");
            const double own = distanceTo(star.center(), column(hit));
            for (int index = 0; index < WinterClothesCompView::snowmanCount; ++index) {
                if (index != hit && distanceTo(star.center(), column(index)) <= own)
                    faults.push_back(where.str() + " nearer snowman " + std::to_string(index));
                if (!faults.empty()) break;
            }
        }
    });
    EXPECT_GT(play(*app, Skill::perfect, 25s).good, 2);
    EXPECT_GT(stars, 0);
    EXPECT_EQ(faults, std::vector<std::string>{});
}

std::string screenAndLevel(const testing::TestParamInfo<std::tuple<Size, int>>& info) {
    const Size size = std::get<0>(info.param);
    return std::to_string(size.width) + "x" + std::to_string(size.height) + "_level" +
           std::to_string(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Screens, WinterClothesStarTest,
                         testing::Combine(testing::Values(Size{1024, 768}, Size{1334, 750}, Size{2436, 1125}),
                                          testing::Values(1, 3)),
                         screenAndLevel);

}  // namespace
}  // namespace kz
