#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <tuple>

#include "app/activities/ActivityController.h"
#include "app/activities/ActivityView.h"
#include "app/activities/speaking/ExpView.h"
#include "app/model/dataschemes/UserData.h"
#include "app/sprites/Button.h"
#include "app/utils/Misc.h"
#include "app/utils/ResolutionTools.h"
#include "app/view/MainView.h"
#include "app/view/interfaces/HomeView.h"
#include "app/view/tutorials/BannerPlace.h"
#include "catalogue/Catalogue.h"
#include "players/Players.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Stage.h"
#include "support/MenuTest.h"

namespace kz {
namespace {

// A 1000 x 600 screen; the wide box 800 x 100, the narrow one 300 x 150; 10 of margin.
const Rect screen{0, 0, 1000, 600};
const std::vector<Rect> shapes{{0, 0, 800, 100}, {0, 0, 300, 150}};

TEST(BannerPlaceTest, TheBoxTakesTheFirstPlaceThatHidesNothingAndCoversWholeWhatItCannotAvoid) {
    const Rect logo{300, 40, 400, 90};
    const Rect playButton{450, 460, 100, 100};
    const struct {
        const char* what;
        std::vector<Rect> targets;
        std::vector<Rect> kept;
        std::size_t shape;
        Point at;
        std::vector<Rect> controls = {};
    } cases[] = {
        {"a free screen keeps the box on top", {playButton}, {}, 0, {100, 10}},
        {"what is kept on top sends it down", {}, {logo}, 0, {100, 490}},
        {"with the bottom middle taken too, it narrows into a corner", {playButton}, {logo}, 1, {10, 440}},
        {"a target in that corner sends it to the other", {playButton, {0, 400, 120, 200}}, {logo}, 1, {690, 440}},
        {"with no room at all it covers the kept box whole rather than cutting it",
         {{0, 200, 1000, 400}},
         {{300, 60, 400, 80}},
         0,
         {100, 50}},
        {"with buttons along the top and a kept box along the bottom, it takes a row between",
         {},
         {{0, 400, 1000, 200}},
         0,
         {100, 154},
         {{20, 20, 60, 60}, {250, 20, 60, 60}, {470, 20, 60, 60}, {700, 20, 60, 60}, {920, 20, 60, 60}}},
        {"buttons along the top count for more than a kept box",
         {},
         {{0, 150, 1000, 450}},
         0,
         {100, 490},
         {{20, 20, 60, 60}, {250, 20, 60, 60}, {470, 20, 60, 60}, {700, 20, 60, 60}, {920, 20, 60, 60}}},
        {"buttons in every corner and along the bottom send it between them",
         {},
         {logo},
         0,
         {100, 154},
         {{20, 20, 60, 60},
          {920, 20, 60, 60},
          {20, 520, 60, 60},
          {250, 520, 60, 60},
          {470, 520, 60, 60},
          {700, 520, 60, 60},
          {920, 520, 60, 60}}},
        {"with no room between them either, they send it over the kept box",
         {{0, 150, 1000, 340}},
         {logo},
         0,
         {100, 35},
         {{20, 20, 60, 60},
          {920, 20, 60, 60},
          {20, 520, 60, 60},
          {250, 520, 60, 60},
          {470, 520, 60, 60},
          {700, 520, 60, 60},
          {920, 520, 60, 60}}},
        {"a face that only just keeps it from the bottom middle sends it along the bottom",
         {{0, 400, 120, 200}, {880, 400, 120, 200}},
         {logo},
         1,
         {554, 440},
         {{380, 300, 100, 200}}},
        {"a target in a bottom corner, with the other one taken, sends it to the corner above the target",
         {{880, 440, 100, 150}},
         {{350, 40, 300, 90}, {400, 450, 200, 150}},
         1,
         {690, 10},
         {{20, 480, 100, 100}}},
        {"where it cannot help hiding a control, it still leaves the kept box in view",
         {},
         {logo},
         0,
         {100, 490},
         {{0, 0, 1000, 600}}},
    };
    for (const auto& [what, targets, kept, shape, at, controls] : cases) {
        const auto choice = BannerPlace::choose(screen, 10, shapes, targets, kept, controls);
        EXPECT_EQ(choice.shape, shape) << what;
        EXPECT_EQ(choice.at, at) << what;
    }
}

// What the child is to name stays in view where there is room besides the kept boxes, and gives way where there is
// none.
TEST(BannerPlaceTest, WhatIsAlsoToBeSeenGivesWayToTheKeptBoxes) {
    const Rect bar{0, 0, 1000, 130};
    const auto narrowCorner = BannerPlace::choose(screen, 10, shapes, {}, {bar}, {}, {{450, 460, 100, 100}});
    EXPECT_EQ(narrowCorner.shape, 1);
    EXPECT_EQ(narrowCorner.at, (Point{10, 440}));
    const auto between = BannerPlace::choose(screen, 10, shapes, {}, {bar}, {}, {{0, 300, 1000, 300}});
    EXPECT_EQ(between.shape, 0);
    EXPECT_EQ(between.at, (Point{100, 154}));
    const auto stillBelow = BannerPlace::choose(screen, 10, shapes, {}, {bar}, {}, {{0, 150, 1000, 450}});
    EXPECT_EQ(stillBelow.shape, 0);
    EXPECT_EQ(stillBelow.at, (Point{100, 490}));
    // Where no place leaves both in view, the one given last gives way.
    const Rect thing{450, 460, 100, 100};
    const Rect listener{0, 140, 1000, 300};
    const auto thingSeen = BannerPlace::choose(screen, 10, shapes, {}, {bar}, {}, {thing, listener});
    EXPECT_EQ(thingSeen.shape, 1);
    EXPECT_EQ(thingSeen.at, (Point{10, 440}));
    EXPECT_EQ(thingSeen.rank, 2);
    const auto listenerSeen = BannerPlace::choose(screen, 10, shapes, {}, {bar}, {}, {listener, thing});
    EXPECT_EQ(listenerSeen.shape, 0);
    EXPECT_EQ(listenerSeen.at, (Point{100, 490}));
    EXPECT_EQ(listenerSeen.rank, 2);
}

class TutorialBannerTest : public MenuTest, public testing::WithParamInterface<Size> {
protected:
    // The text box leaves each of these wholly in view.
    static void expectClear(const std::vector<std::string>& paths) {
        const Rect banner = shown<DisplayObject>("tutoTitle").stageBounds();
        const Rect screen{0, 0, 1.0 * GetParam().width, 1.0 * GetParam().height};
        EXPECT_EQ(banner.intersected(screen), banner) << "on the screen, at " << Driver::screen();
        for (const auto& path : paths) {
            EXPECT_FALSE(banner.intersects(shown<DisplayObject>(path).stageBounds()))
                << path << " at " << Driver::screen();
        }
    }
    // Nor any button of the screen behind it.
    static void expectClearOfButtons() {
        const Rect banner = shown<DisplayObject>("tutoTitle").stageBounds();
        const auto buttons = Driver::findAll<Button>();
        EXPECT_FALSE(buttons.empty());
        for (const auto& button : buttons) {
            if (!button->isShown()) continue;
            EXPECT_FALSE(banner.intersects(button->stageBounds())) << button->name << " at " << Driver::screen();
        }
    }
};

TEST_P(TutorialBannerTest, AtHomeTheTextLeavesTheButtonsInView) {
    launchWithProfiles(1, {.machine = {.edition = "english", .size = GetParam()}});
    UserData::tutorialCompletionList->clear();
    MainView::instance().addInterface(make<HomeView>());
    app->wait(1s);
    expectClear({"btnPlay"});
    expectClearOfButtons();
}

TEST_P(TutorialBannerTest, InTheMenusTheTextLeavesTheChoiceAndTheProfileInView) {
    launchWithProfiles(1, {.machine = {.edition = "english", .size = GetParam()}});
    openPlace(*app, "sections");
    app->tap("btnActivitySection");
    app->wait(2s);
    expectClear({"btnTutorialTheme", "accountInfo"});
    app->tap("btnTutorialTheme");
    app->waitForScreen("ActivitySelectionView");
    app->wait(2s);
    expectClear({"comp_1", "exp_1", "accountInfo"});
}

// The first speaking game: the text hides no button, nor the time and the score.
TEST_P(TutorialBannerTest, InTheFirstSpeakingGameTheTextLeavesTheBarInView) {
    launchWithProfiles(1, {.machine = {.edition = "english", .size = GetParam()}});
    startGame(*app, "meals", "exp", 1);
    expectClearOfButtons();
    expectClear({"timeScoreInterface"});
}

TEST_P(TutorialBannerTest, OnTheFirstScoresTheTextLeavesEveryButtonInView) {
    launchWithProfiles(1, {.machine = {.edition = "english", .size = GetParam()}});
    startGame(*app, "fruits", "comp", 1);
    play(*app, Skill::idle);
    ASSERT_TRUE(app->waitUntil([] { return Driver::find("tutoTitle") != nullptr; }, 20s));
    app->wait(1s);
    expectClearOfButtons();
}

// After a game won, the text leaves the stars won and the chilis in view as well.
TEST_P(TutorialBannerTest, OnTheFirstScoresWonTheTextLeavesTheStarsInView) {
    launchWithProfiles(1, {.machine = {.edition = "english", .size = GetParam()}});
    startGame(*app, "fruits", "comp", 1);
    play(*app, Skill::perfect);
    ASSERT_TRUE(app->waitUntil(
        [] { return Driver::find("tutoTitle") != nullptr && Driver::find("tutoTitle")->isShown(); }, 20s));
    app->wait(1s);
    expectClearOfButtons();
    expectClear({"star1", "star2", "star3", "chiliScore"});
}

INSTANTIATE_TEST_SUITE_P(Shapes, TutorialBannerTest,
                         testing::Values(Size{1024, 768}, Size{1334, 750}, Size{2436, 1125}), [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

// A case's name: its theme and its screen's shape.
std::string sceneAndShape(const testing::TestParamInfo<std::tuple<const char*, Size>>& info) {
    const Size size = std::get<1>(info.param);
    return std::string(std::get<0>(info.param)) + "_" + std::to_string(size.width) + "x" + std::to_string(size.height);
}

// Where an arrow is drawn as it bobs, wherever it is in its bob: from its tip back, and as far again as 22 design units
// at its size.
Rect bobbing(const DisplayObject& arrow) {
    Rect box = arrow.stageBounds();
    const Point tip = arrow.localToGlobal({});
    const double travel = ResolutionTools::posY(22) * arrow.scaleX;
    const bool down = tip.y >= box.bottom() - 1;
    const bool upright = down || tip.y <= box.y + 1;
    const bool right = tip.x >= box.right() - 1;
    box = box.united({tip.x, tip.y, 0.01, 0.01});
    if (upright) {
        box.height += travel;
        if (down) box.y -= travel;
    } else {
        box.width += travel;
        if (right) box.x -= travel;
    }
    return box;
}

// A profile's first speaking game in a scene, at a shape of the screen.
class FirstSpeakingScene : public MenuTest, public testing::WithParamInterface<std::tuple<const char*, Size>> {
protected:
    // Enters the game, to the end of its countdown, where the first help shows.
    const ActivityView& startFirstGame() {
        const auto [theme, size] = GetParam();
        launchWithProfiles(1, {.machine = {.edition = "english", .size = size}});
        startGame(*app, theme, "exp", 1);
        return *runningGame()->aview;
    }
};

// The first speaking game of a profile, whatever its scene: the thing to be named is as bright under the darkness as
// without it, and neither it nor anyone who listens lies under the text, nor it under the speech button or the arrow.
class FirstSpeakingHelpTest : public FirstSpeakingScene {};

TEST_P(FirstSpeakingHelpTest, WhatIsToBeNamedStaysBrightAndInView) {
    const ActivityView& view = startFirstGame();
    const Size size = std::get<1>(GetParam());
    const Rect screen{0, 0, 1.0 * size.width, 1.0 * size.height};
    const Rect banner = shown<DisplayObject>("tutoTitle").stageBounds();
    for (const auto& face : Driver::findAll<DisplayObject>(view.ui)) {
        const auto* thing = dynamic_cast<const Sprite*>(&view.presented());
        if (face->name != "gaze" || (thing && thing != view.ui.get() && thing->contains(face))) continue;
        const DisplayObject* listener = face.get();
        while (listener->parent() != view.ui.get()) listener = listener->parent();
        // One who stands in a room that the scene holds whole is to be seen by the face.
        const DisplayObject* seen = listener;
        if (listener->stageBounds().width > screen.width / 2) {
            seen = face.get();
            while (seen != listener && seen->name != "head" && seen->name != "face") seen = seen->parent();
            if (seen == listener) seen = face.get();
        }
        EXPECT_FALSE(banner.intersects(Misc::drawnBounds(*seen))) << "over " << listener->name;
    }
    // The arrow points at the microphone, which the child is to press, and not at the speaker beside it: its tip is
    // nearer the microphone than any other part of the speech button.
    auto& speech = *dynamic_cast<const ExpView&>(view).soundTool;
    const Rect microphone = speech.pressedBounds();
    std::vector<DisplayObject*> parts;
    Misc::collectShown(
        speech,
        [](const DisplayObject& part) {
            const auto* sprite = dynamic_cast<const Sprite*>(&part);
            return !sprite || sprite->numChildren() == 0;
        },
        parts);
    const auto away = [](const Rect& box, Point point) {
        const Point near = box.clamp(point);
        return std::hypot(point.x - near.x, point.y - near.y);
    };
    int arrows = 0;
    for (const auto& arrow : Driver::findAll<MovieClip>()) {
        if (arrow->clipName() != "tutorialArrow" || !arrow->isShown()) continue;
        ++arrows;
        const Point tip = arrow->localToGlobal({});
        for (const DisplayObject* part : parts) {
            const Rect drawn = Misc::drawnBounds(*part);
            if (drawn.isEmpty() || drawn.intersects(microphone)) continue;
            EXPECT_LT(away(microphone, tip), away(drawn, tip)) << "the arrow at the speaker, " << part->name;
        }
    }
    EXPECT_EQ(arrows, 1);
    // A scene that names no one thing has nothing more to keep in view.
    if (&view.presented() == view.ui.get()) return;
    // What is to be named, as much of it as is drawn on the screen.
    const Rect named = Misc::drawnBounds(view.presented()).intersected(screen);
    ASSERT_FALSE(named.isEmpty()) << "nothing to be named in view";
    EXPECT_FALSE(banner.intersects(named)) << "over what is to be named";
    // Nor do the speech button and its speaker, each part as it is drawn, and the arrow that points at them, as far as
    // it bobs, lie on a thing to be named; a place that the scene names, wider than half the screen, reaches into the
    // corner where they stand.
    if (named.width <= screen.width / 2) {
        std::vector<DisplayObject*> controls;
        Misc::collectShown(
            *dynamic_cast<const ExpView&>(view).soundTool,
            [](const DisplayObject& part) {
                const auto* sprite = dynamic_cast<const Sprite*>(&part);
                return !sprite || sprite->numChildren() == 0;
            },
            controls);
        for (const DisplayObject* part : controls)
            EXPECT_FALSE(Misc::drawnBounds(*part).intersects(named)) << "the speech button over what is to be named";
        for (const auto& arrow : Driver::findAll<MovieClip>()) {
            if (arrow->clipName() != "tutorialArrow" || !arrow->isShown()) continue;
            EXPECT_FALSE(bobbing(*arrow).intersects(named)) << "the arrow over what is to be named";
        }
    }
    // The screen drawn with and without the darkness, within the box of what is to be named.
    const auto draw = [&] {
        BitmapData drawing(size.width, size.height);
        drawing.draw(Ref<DisplayObject>(&stage()));
        return drawing;
    };
    // The darkness is the veil, or while a spot is lit the veil's shape with the spot cut out.
    std::vector<DisplayObject*> darkness{&shown<DisplayObject>("darkBG")};
    if (isShown("shade")) darkness.push_back(&shown<DisplayObject>("shade"));
    const BitmapData dark = draw();
    for (DisplayObject* part : darkness) part->visible = false;
    const BitmapData bright = draw();
    for (DisplayObject* part : darkness) part->visible = true;
    // The darkness drawn round a spot is the veil's own, as the veil cut by the spot would be drawn.
    if (darkness.size() > 1) {
        darkness[0]->alpha = 1;
        darkness[1]->visible = false;
        const BitmapData veiled = draw();
        darkness[0]->alpha = 0;
        darkness[1]->visible = true;
        const auto near = [](std::uint32_t one, std::uint32_t other) {
            for (int shift = 0; shift < 32; shift += 8) {
                if (std::abs(static_cast<int>((one >> shift) & 0xff) - static_cast<int>((other >> shift) & 0xff)) > 2)
                    return false;
            }
            return true;
        };
        int unlike = 0;
        int looked = 0;
        for (int y = 0; y < size.height; y += 8) {
            for (int x = 0; x < size.width; x += 8) {
                ++looked;
                // The veil under its mask is composed as a picture of its own, which may land a pixel off the
                // darkness drawn straight onto the screen: along a straight side of the spot, that is a row.
                bool alike = false;
                for (int dy = -1; dy <= 1 && !alike; ++dy) {
                    for (int dx = -1; dx <= 1 && !alike; ++dx) {
                        const int across = std::clamp(x + dx, 0, size.width - 1);
                        const int down = std::clamp(y + dy, 0, size.height - 1);
                        alike = near(dark.pixel(x, y), veiled.pixel(across, down));
                    }
                }
                unlike += !alike;
            }
        }
        EXPECT_LT(static_cast<double>(unlike) / looked, 0.005) << "not the veil's darkness";
    }
    int differing = 0;
    int counted = 0;
    const Rect within = named;
    for (int y = static_cast<int>(within.y); y < static_cast<int>(within.bottom()); y += 2) {
        for (int x = static_cast<int>(within.x); x < static_cast<int>(within.right()); x += 2) {
            ++counted;
            differing += dark.pixel(x, y) != bright.pixel(x, y);
        }
    }
    ASSERT_GT(counted, 0);
    EXPECT_LT(static_cast<double>(differing) / counted, 0.01) << "dimmed";
}

// Every finished theme's speaking scene, in the edition that lists the most of them.
std::vector<const char*> finishedScenes() {
    std::vector<const char*> themes;
    for (const Catalogue::Topic& theme : Catalogue::themes(Language::english)) {
        if (Catalogue::isFinished(theme.key)) themes.push_back(theme.key.c_str());
    }
    return themes;
}

INSTANTIATE_TEST_SUITE_P(Scenes, FirstSpeakingHelpTest,
                         testing::Combine(testing::ValuesIn(finishedScenes()),
                                          testing::Values(Size{1024, 768}, Size{1334, 750}, Size{2436, 1125})),
                         sceneAndShape);

// The darkness drawn round a lit spot, by itself: clear in the spot and the veil elsewhere, with nothing between but
// along the spot's rounded corners, and never a line where the pieces that it is drawn in meet; and the spot whole,
// its corners rounded, rather than cut by the screen's edge. Gives the box that the spot lights.
Rect expectCleanSpot(DisplayObject& shade, Size size, double at) {
    BitmapData darkness(size.width, size.height);
    darkness.draw(Ref<DisplayObject>(&shade), shade.stageMatrix());
    const auto alpha = [&](int x, int y) { return static_cast<int>(darkness.pixel(x, y) >> 24); };
    const auto clear = [&](int x, int y) { return alpha(x, y) < 6; };
    const auto between = [&](int x, int y) { return !clear(x, y) && std::abs(alpha(x, y) - 140) > 6; };
    // Longer than a rounded corner runs along a row or a column.
    constexpr int longestRun = 24;
    Rect lit;
    std::vector<int> down(size.width);
    int across = 0;
    for (int y = 0; y < size.height; ++y) {
        int run = 0;
        for (int x = 0; x < size.width; ++x) {
            if (clear(x, y)) lit = lit.united({1.0 * x, 1.0 * y, 1, 1});
            run = between(x, y) ? run + 1 : 0;
            down[x] = between(x, y) ? down[x] + 1 : 0;
            across = std::max({across, run, down[x]});
        }
    }
    EXPECT_LE(across, longestRun) << "a line in the darkness, " << at << " s in";
    if (lit.isEmpty()) return lit;
    const int left = static_cast<int>(lit.x);
    const int top = static_cast<int>(lit.y);
    const int right = static_cast<int>(lit.right()) - 1;
    const int bottom = static_cast<int>(lit.bottom()) - 1;
    EXPECT_FALSE(clear(left, top) || clear(right, top) || clear(left, bottom) || clear(right, bottom))
        << "the spot cut by the screen's edge, " << at << " s in";
    return lit;
}

// At the skip that comes when the child says nothing, what was to be named fades away in these scenes: the spot goes
// out as it fades rather than staying lit on the empty place where it was, and an arrow goes with the speech button
// that it points at. The next thing comes onto the screen and is lit once it is there, and every spot on the way is
// whole and clean; the screen's shape gives the darkness's pieces a fraction of a pixel to be put off by.
class FirstSpeakingSkipTest : public FirstSpeakingScene {};

TEST_P(FirstSpeakingSkipTest, TheSpotGoesOutWithWhatFadesAway) {
    const ActivityView& view = startFirstGame();
    const Size size = std::get<1>(GetParam());
    ASSERT_TRUE(isShown("shade")) << "no spot to begin with";
    // Drawn at less than half its strength, a thing is as good as gone.
    const auto gone = [](const DisplayObject& thing) { return Misc::shownOpacity(thing) < 0.5; };
    // The skip comes after some 20 s without a word; what goes takes a second or two.
    play(*app, Skill::idle, 17s);
    int faded = 0;
    for (int step = 0; step < 70; ++step) {
        app->wait(100ms);
        const double at = 17 + 0.1 * (step + 1);
        if (gone(view.presented())) {
            ++faded;
            EXPECT_FALSE(isShown("shade")) << "the spot lit where nothing is drawn, " << at << " s in";
        }
        if (isShown("shade")) expectCleanSpot(shown<DisplayObject>("shade"), size, at);
        // Nor does the arrow point at a speech button that has faded away as the scene moves on.
        if (!gone(*dynamic_cast<const ExpView&>(view).soundTool)) continue;
        for (const auto& arrow : Driver::findAll<MovieClip>()) {
            EXPECT_FALSE(arrow->clipName() == "tutorialArrow" && arrow->isShown())
                << "an arrow at a speech button that is gone, " << at << " s in";
        }
    }
    EXPECT_GT(faded, 0) << "nothing faded away at the skip";
}

INSTANTIATE_TEST_SUITE_P(Scenes, FirstSpeakingSkipTest,
                         testing::Combine(testing::Values("hobbies", "forestAnimals"),
                                          testing::Values(Size{1334, 750}, Size{1024, 768})),
                         sceneAndShape);

// At the skip in these scenes what was to be named goes off and the next comes on, driven, swum or carried: the spot
// lights a thing where it is drawn in each frame, and not where it was in the frame before, so that it is never
// partly in the dark as it moves.
class FirstSpeakingMoveTest : public FirstSpeakingScene {};

TEST_P(FirstSpeakingMoveTest, TheSpotKeepsUpWithWhatItLights) {
    const ActivityView& view = startFirstGame();
    const Size size = std::get<1>(GetParam());
    play(*app, Skill::idle, 17s);
    int lit = 0;
    for (int step = 0; step < 70; ++step) {
        app->wait(100ms);
        if (!isShown("shade") || Misc::shownOpacity(view.presented()) < 0.5) continue;
        const double at = 17 + 0.1 * (step + 1);
        const Rect spot = expectCleanSpot(shown<DisplayObject>("shade"), size, at);
        if (spot.isEmpty()) continue;
        ++lit;
        const Rect drawn = Misc::drawnBounds(view.presented()).grown(-1);
        EXPECT_TRUE(drawn.x >= spot.x && drawn.y >= spot.y && drawn.right() <= spot.right() &&
                    drawn.bottom() <= spot.bottom())
            << "the spot behind what it lights, " << at << " s in: lit from x " << spot.x << " to " << spot.right()
            << ", drawn from " << drawn.x << " to " << drawn.right();
    }
    EXPECT_GT(lit, 0) << "nothing lit after the skip";
}

INSTANTIATE_TEST_SUITE_P(Scenes, FirstSpeakingMoveTest,
                         testing::Combine(testing::Values("body", "city", "seaAnimals", "space", "transportations"),
                                          testing::Values(Size{1334, 750}, Size{1024, 768})),
                         sceneAndShape);

}  // namespace
}  // namespace kz
