#include <gmock/gmock.h>

#include <set>

#include "app/activities/ActivityController.h"
#include "app/activities/family/FamilyPaintings.h"
#include "app/activities/family/comp/FamilyCompController.h"
#include "app/activities/speaking/ExpView.h"
#include "app/model/account/AccountManager.h"
#include "players/Players.h"
#include "support/AppTest.h"
#include "support/RuntimeTest.h"
#include "support/Screens.h"

namespace kz {
namespace {

using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

// Each painting with one to four members of its own.
FamilyPaintings paintingsFixture() {
    FamilyPaintings paintings;
    for (const std::string& name : familyPaintingNames()) {
        auto& [painting, members] = paintings.emplace_back(name, std::vector<std::string>{});
        for (std::size_t member = 0; member <= paintings.size() % 4; ++member) {
            members.push_back(painting + "_" + std::to_string(member));
        }
    }
    return paintings;
}

class FamilyCompModelTest : public RuntimeTest {
protected:
    void start(int level) {
        AccountManager::currentThemeSelected = "family";
        AccountManager::currentActivityLevel = level;
        model = make<FamilyCompModel>(fixture);
        model->newPainting.add(this, [this](const std::string& name) { paintings.push_back(name); });
        model->newItem.add(this, [this](const std::string& key) { named.push_back(key); });
    }

    const FamilyPaintings fixture = paintingsFixture();
    Ref<FamilyCompModel> model;
    std::vector<std::string> paintings;
    std::vector<std::string> named;
};

// Every painting is hung once before any comes again; each member of a painting is named once, the first half a
// second after the painting is hung, and asking for one more member hangs the next painting.
TEST_F(FamilyCompModelTest, EachPaintingOnceAndEachOfItsMembersOnce) {
    start(2);
    model->getNewPainting();
    std::set<std::string> hung;
    for (int painting = 1; painting <= 11; ++painting) {
        ASSERT_EQ(std::ssize(paintings), painting);
        hung.insert(paintings.back());
        runFor(490ms);
        EXPECT_THAT(named, IsEmpty());
        runFor(20ms);
        ASSERT_EQ(named.size(), 1U);
        for (std::size_t more = 1; more < membersOf(fixture, paintings.back()).size(); ++more) model->getNewItem();
        EXPECT_THAT(named, UnorderedElementsAreArray(membersOf(fixture, paintings.back())));
        named.clear();
        model->getNewItem();
        EXPECT_THAT(named, IsEmpty());
    }
    EXPECT_EQ(hung.size(), 11U);
}

TEST_F(FamilyCompModelTest, AtLevelOneNobodyIsNamed) {
    start(1);
    model->getNewPainting();
    runFor(2s);
    EXPECT_THAT(named, IsEmpty());
    EXPECT_EQ(paintings.size(), 1U);
}

class FamilyCompViewTest : public AppTest {
protected:
    FamilyCompView& start(int level) {
        startGame(launch({.machine = {.edition = "english"}}), "family", "comp", level);
        view = runningGame()->aview.as<FamilyCompView>();
        view->goodAnswer.add(&counting, [this] { ++good; });
        view->wrongAnswer.add(&counting, [this] { ++wrong; });
        EXPECT_TRUE(app->waitUntil([&] { return view->painting() && view->painting()->alpha == 1; }));
        return *view;
    }

    // Hangs that painting in place of the one on the wall.
    void hang(const std::string& name) {
        view->updateNewPainting(name);
        app->wait(300ms);
        ASSERT_EQ(view->painting()->name, name);
    }

    [[nodiscard]] std::vector<std::string> pieceLabels() const {
        std::vector<std::string> labels;
        for (const auto& piece : view->things) labels.push_back(dynamic_cast<MovieClip&>(*piece).currentLabel());
        return labels;
    }

    [[nodiscard]] Ref<DisplayObject> piece(bool real) const {
        for (const auto& piece : view->things) {
            if (std::ranges::any_of(view->zones, [&](const auto& hole) { return view->fits(*piece, *hole); }) == real) {
                return piece;
            }
        }
        return nullptr;
    }

    // Carries the piece there and lets go.
    void drop(const Ref<DisplayObject>& piece, Point at) {
        ASSERT_TRUE(app->grab(piece));
        app->glideTo(at, 300ms);
        app->release();
        app->wait(100ms);
    }

    // Presses there, rubs to and fro for that long, and lets go wherever the finger then is.
    void rub(Point at, Seconds time, std::optional<Point> end = {}) {
        app->glideTo(at, 0s);
        app->press();
        double side = 20;
        for (Seconds rubbed = 0s; rubbed < time; rubbed += 100ms) {
            app->glideTo(at + Point{side, 0}, 100ms);
            side = -side;
        }
        if (end) app->glideTo(*end, 0s);
        app->release();
    }

    [[nodiscard]] Ref<DisplayObject> member(bool named) const {
        for (const auto& member : view->rubbable()) {
            if (view->isWanted(*member) == named) return member;
        }
        return nullptr;
    }

    Ref<FamilyCompView> view;
    Owner counting;
    int good = 0;
    int wrong = 0;
};

// A painting gets a hole and a piece for each member, and decoys up to four pieces, none from a painting whose name
// holds its own: "painting3" gets no piece of "painting3b" either.
TEST_F(FamilyCompViewTest, APaintingHasAPieceForEachHoleAndDecoysOfOtherPaintings) {
    start(1);
    for (const char* name : {"painting3", "painting3b", "painting1", "painting2", "painting6"}) {
        SCOPED_TRACE(name);
        hang(name);
        ASSERT_EQ(view->things.size(), 4U);
        EXPECT_EQ(view->zones.size(), membersOf(familyPaintings(), name).size());
        int own = 0;
        for (const std::string& label : pieceLabels()) {
            const bool ofThisPainting = label.starts_with(std::string(name) + "_");
            own += ofThisPainting;
            if (!ofThisPainting) {
                EXPECT_EQ(label.find(name), std::string::npos) << label;
            }
        }
        EXPECT_EQ(own, std::ssize(membersOf(familyPaintings(), name)));
    }
}

// Every hole of a jigsaw lies within the frame's gilt edge, which is 28 of its 600 by 440 units wide: the frame is
// drawn over the canvas, second.
TEST_F(FamilyCompViewTest, EveryHoleLiesInsideItsFrame) {
    start(1);
    for (const std::string& name : familyPaintingNames()) {
        SCOPED_TRACE(name);
        hang(name);
        const Rect frame = view->painting()->childAt(1).stageBounds();
        const double edgeX = frame.width * 28 / 600, edgeY = frame.height * 28 / 440;
        const Rect opening{frame.x + edgeX, frame.y + edgeY, frame.width - 2 * edgeX, frame.height - 2 * edgeY};
        for (const auto& hole : view->zones) {
            const Rect at = hole->stageBounds();
            EXPECT_TRUE(opening.contains({at.x, at.y}) && opening.contains({at.right(), at.bottom()}))
                << hole->name << " crosses the frame: " << at.x << ".." << at.right() << " in " << opening.x << ".."
                << opening.right();
        }
    }
}

// A piece fills its own hole; a decoy on any hole, or a piece let go away from the holes, is wrong and goes back.
TEST_F(FamilyCompViewTest, APieceFillsItsHoleAndAnythingElseGoesBack) {
    start(1);
    hang("painting3b");
    const Ref<DisplayObject> decoy = piece(false);
    const Ref<DisplayObject> real = piece(true);
    ASSERT_TRUE(decoy && real);
    auto& hole = dynamic_cast<MovieClip&>(view->painting()->child(real->name));
    for (const auto& [thing, at] : {std::pair{decoy, hole.stageBounds().center()}, std::pair{real, Point{60, 700}}}) {
        const Point home = thing->position();
        drop(thing, at);
        EXPECT_EQ(thing->position(), home);
        EXPECT_EQ(hole.currentFrame(), 2);
    }
    EXPECT_EQ(wrong, 2);
    EXPECT_EQ(view->ui->child("face").currentLabel(), "sad");

    drop(real, hole.stageBounds().center());
    app->wait(600ms);
    EXPECT_EQ(good, 1);
    EXPECT_EQ(hole.currentFrame(), 1);
    EXPECT_EQ(real->parent(), nullptr);
    EXPECT_EQ(view->ui->child("face").currentLabel(), "happy");
}

// After the last piece the decoys can still be carried until the next jigsaw, and dropping one is wrong.
TEST_F(FamilyCompViewTest, TheNextJigsawComesAfterTheLastPieceAndDecoysStayWrongMeanwhile) {
    start(1);
    hang("painting3");
    const Ref<MovieClip> restored = view->painting();
    while (const Ref<DisplayObject> real = piece(true)) drop(real, restored->child(real->name).stageBounds().center());
    drop(piece(false), restored->stageBounds().center());
    EXPECT_EQ(wrong, 1);
    app->wait(1s);
    EXPECT_NE(view->painting(), restored);
    EXPECT_EQ(restored->alpha, 0);
    EXPECT_EQ(view->things.size(), 4U);
}

// From level 2 only the press decides: one that starts on another member is wrong wherever it ends, and a member who
// is found takes no press while it fades, so that it is never judged twice.
TEST_F(FamilyCompViewTest, ThePressDecidesAndAFoundMemberTakesNoPress) {
    start(2);
    ASSERT_TRUE(app->waitUntil([&] { return member(true) && member(false); }));
    const Ref<DisplayObject> named = member(true);
    const Point on = *Driver::touchPoint(named);
    rub(*Driver::touchPoint(member(false)), 800ms, on);
    app->wait(100ms);
    EXPECT_EQ(std::tuple(good, wrong), std::tuple(0, 1));

    rub(on, 800ms);
    rub(on, 800ms);
    app->wait(600ms);
    EXPECT_EQ(std::tuple(good, wrong), std::tuple(1, 1));
    EXPECT_EQ(named->alpha, 0);
}

// Each member of a painting is named once; when the last is found the painting changes, and a member of the new one
// is named.
TEST_F(FamilyCompViewTest, AFinishedPaintingMakesWayForTheNext) {
    start(3);
    const Ref<MovieClip> first = view->painting();
    std::vector<std::string> found;
    while (view->painting() == first && view->isPlaying()) {
        if (const Ref<DisplayObject> named = member(true)) {
            found.push_back(named->name);
            rub(*Driver::touchPoint(named), 800ms);
        }
        app->wait(100ms);
    }
    EXPECT_THAT(found, UnorderedElementsAreArray(membersOf(familyPaintings(), first->name)));
    EXPECT_EQ(std::tuple(good, wrong), std::tuple(std::ssize(found), 0));
    ASSERT_TRUE(app->waitUntil([&] { return !view->target().empty(); }, 1s));
    EXPECT_THAT(membersOf(familyPaintings(), view->painting()->name), testing::Contains(view->target()));
}

class FamilyScreensTest : public AppTest, public testing::WithParamInterface<Size> {
protected:
    Ref<ActivityView> start(const char* game) {
        startGame(launch({.machine = {.edition = "english", .size = GetParam()}}), "family", game, 3);
        return runningGame()->aview;
    }
};

// The painting hangs on the wall beside the room's window, whose sill ends at x 553 of the decor, rather than over it,
// and the photographer stands clear of its frame, at every screen.
TEST_P(FamilyScreensTest, ThePaintingHangsClearOfTheWindowAndOfThePhotographer) {
    const auto view = start("comp").as<FamilyCompView>();
    ASSERT_TRUE(app->waitUntil([&] { return view->painting() && view->painting()->alpha == 1; }));
    const Rect painting = view->painting()->stageBounds();
    EXPECT_GE(view->ui->globalToLocal(painting.topLeft()).x, 553);
    EXPECT_FALSE(painting.intersects(view->ui->child("face").stageBounds()));
    EXPECT_THAT(hiddenParts(painting, GetParam()), IsEmpty());
}

// The speech buttons cover no part of the painting on the easel, which is all in view. The ring that pulses out from
// the microphone is no button, and fades before it reaches so far.
TEST_P(FamilyScreensTest, TheSpeechButtonsLeaveThePaintingOnTheEaselClear) {
    const auto view = start("exp").as<ExpView>();
    ASSERT_TRUE(app->waitUntil([&] { return view->soundTool->isShown(); }));
    const Rect painting = view->ui->child("paintingContainer").stageBounds();
    int buttons = 0;
    for (const auto& part : view->soundTool->children()) {
        const auto* clip = dynamic_cast<const MovieClip*>(part.get());
        if (clip && clip->clipName() == "SoundToolWave") continue;
        ++buttons;
        EXPECT_FALSE(painting.intersects(ExpView::drawnBounds(*part)));
    }
    EXPECT_GT(buttons, 0);
    EXPECT_THAT(hiddenParts(painting, GetParam()), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Shapes, FamilyScreensTest, testing::ValuesIn(screenShapes), screenName);

}  // namespace
}  // namespace kz
