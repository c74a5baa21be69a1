#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/activities/ActivityBar.h"
#include "app/activities/ActivityController.h"
#include "app/activities/KivoBubble.h"
#include "app/activities/mechanics/CatchingGame.h"
#include "app/activities/mechanics/Scanner.h"
#include "app/model/ActivityContent.h"
#include "app/model/account/AccountManager.h"
#include "app/utils/ResolutionTools.h"
#include "drive/Places.h"
#include "players/Players.h"
#include "runtime/core/Runtime.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Stage.h"
#include "support/AppTest.h"

namespace kz {
namespace {

// A scanner of its own, on the scene of a running game.
class ScannerTest : public AppTest {};

// A scanner on the scene of the jam game: fruit crosses in front of the cauldron.
constexpr int jamLanes[] = {300, 420};
constexpr ScannerRules jamScanner{
    .stream = {.decoy = "rotten"},
    .catcher = "character",
    .hitZone = "cauldron",
    .lanes = jamLanes,
    .things = "fruits",
    .speed = 400,
};

class JamScanner : public ScannerView {
public:
    JamScanner() : ScannerView(jamScanner) {
        stream.left.add(this, [this](const std::string& name, bool caught) {
            log.push_back(name + (caught ? " caught" : " gone"));
        });
    }

    // A thing that will cross the cauldron.
    Ref<DisplayObject> send(const std::string& word) {
        addNewThing(word);
        Ref<DisplayObject> thing = stream.things.back();
        thing->y = hitZone().boundsIn(*ui).center().y - thing->height() / 2;
        return thing;
    }

    std::vector<std::string> log;

private:
    void celebrate(const std::string& thing) override { log.push_back("good " + thing); }
    void regret(const std::string& thing) override { log.push_back("wrong " + thing); }
};

TEST_F(ScannerTest, JudgesEachThingOnceAtItsFirstContactDuringPlay) {
    startGame(launch(), "fruits", "comp", 2);
    const auto& words = ActivityContent::getThemeVocabularyList("fruits");
    const auto view = make<JamScanner>();
    stage().addChild(view);
    ASSERT_TRUE(app->waitUntil([&] { return view->isPlaying(); }));
    view->startScanning();
    // Into reach: the jam scene keeps its character beyond the edge until its own game places it.
    MovieClip& catcher = view->catcher();
    const double scale = std::abs(view->ui->stageMatrix().a);
    catcher.x -= (catcher.stageBounds().x - 300) / scale;
    catcher.y -= (catcher.stageBounds().y - 100) / scale;

    // A catcher that nobody steers meets what runs into it, and judges none of it.
    view->send(words[0]);
    app->wait(6s);
    EXPECT_THAT(view->log, testing::ElementsAre(words[0] + " gone"));

    // No target yet: any contact is wrong, and the thing crosses on, judged once however long it touches.
    view->log.clear();
    ASSERT_TRUE(app->grab(view->catcher()));
    view->send(words[0]);
    app->wait(6s);
    EXPECT_THAT(view->log, testing::ElementsAre("wrong " + words[0], words[0] + " gone"));

    view->log.clear();
    view->updateNewItem(words[1]);
    // Asked for only while it is far enough off to be steered to or away from: a second of its flight, or more.
    const auto second = view->send(words[1]);
    second->x += ResolutionTools::posX(jamScanner.speed);
    app->wait(100ms);
    EXPECT_THAT(view->stillToCome(), testing::ElementsAre(words[1]));
    ASSERT_TRUE(app->waitUntil([&] { return view->stillToCome().empty(); }));
    EXPECT_GT(second->boundsIn(*second->parent()).x, view->hitZone().boundsIn(*second->parent()).right());
    app->wait(6s);
    EXPECT_THAT(view->stillToCome(), testing::IsEmpty());
    EXPECT_THAT(view->log, testing::ElementsAre("good " + words[1], words[1] + " caught"));

    // A pause holds the judgement and takes the catcher out of the child's hand; what still touches is judged once
    // the child takes it again.
    view->log.clear();
    view->updateNewItem(words[2]);
    view->pause();
    // Longer than a catcher just let go still counts.
    app->wait(1200ms);
    const auto third = view->send(words[2]);
    ASSERT_TRUE(app->waitUntil([&] { return third->hitTestObject(view->hitZone()); }));
    app->wait(50ms);
    view->resume();
    app->wait(100ms);
    EXPECT_THAT(view->log, testing::IsEmpty());
    app->release();
    ASSERT_TRUE(app->grab(view->catcher()));
    app->wait(100ms);
    EXPECT_THAT(view->log, testing::ElementsAre("good " + words[2]));

    // At the end every thing on its way leaves, once, uncaught.
    view->log.clear();
    view->send(words[3]);
    view->send(words[4]);
    view->superFinish();
    app->wait(6s);
    EXPECT_THAT(view->log, testing::UnorderedElementsAre(words[2] + " gone", words[3] + " gone", words[4] + " gone"));
    view->removeFromParent();
}

// The sea strips behind the swimmer keep scrolling, a whole pixel of the screen at a time.
TEST_F(ScannerTest, StripsScrollByWholePixels) {
    startGame(launch(), "beach", "comp", 2);
    auto& view = dynamic_cast<ScannerView&>(*runningGame()->aview);
    const Sprite& strips = view.ui->get<Sprite>("scrollingStrips");
    ASSERT_GT(strips.numChildren(), 0);
    const DisplayObject& strip = strips.childAt(0);
    const double pixels = std::abs(strip.parent()->stageMatrix().a);
    const double start = strip.x;
    for (int frame = 0; frame < 30; ++frame) {
        app->wait(20ms);
        EXPECT_NEAR(strip.x * pixels, std::round(strip.x * pixels), 1e-6) << "at frame " << frame;
    }
    EXPECT_LT(strip.x, start - 10 / pixels);
}

// What has passed the swimmer's zone without meeting it, and that he then swims level with, goes round him as well,
// rather than lying across his chest while he is steered.
TEST_F(ScannerTest, WhatTheSteeredCatcherComesLevelWithOncePastGoesRound) {
    startGame(launch({.machine = {.edition = "english"}}), "beach", "comp", 2);
    auto& view = dynamic_cast<ScannerView&>(*runningGame()->aview);
    ASSERT_TRUE(app->grab(view.catcher()));
    const auto body = [&] { return view.catcher().child("body").stageBounds(); };
    Ref<DisplayObject> passed;
    ASSERT_TRUE(app->waitUntil(
        [&] {
            const Rect zone = view.hitZone().stageBounds();
            for (const auto& thing : view.unjudged()) {
                const Rect box = thing->stageBounds();
                if (box.right() < zone.x && box.right() > body().center().x) passed = thing;
            }
            return passed != nullptr;
        },
        20s));
    const Point pointer = stage().pointerPosition();
    app->glideTo(pointer + Point{0, passed->stageBounds().center().y - view.hitZone().stageBounds().center().y}, 100ms);
    ASSERT_TRUE(passed->stageBounds().intersects(body()) || !passed->isOnStage())
        << "the rail keeps the swimmer from coming level with it";
    app->wait(300ms);
    EXPECT_FALSE(passed->isOnStage() && passed->stageBounds().intersects(body())) << passed->name << " lies on him";
}

// What a catcher nobody steers does not meet goes round it: never through the ship like a ghost, nor over the pilot's
// face, the swimmer's face or his chest; and the idle child earns nothing and is blamed for nothing.
class ScannerGameTest : public AppTest, public testing::WithParamInterface<const char*> {};

TEST_P(ScannerGameTest, WhatTheIdleCatcherDoesNotMeetGoesRoundIt) {
    launch({.machine = {.edition = "english"}});
    startGame(*app, GetParam(), "comp", 1);
    auto& view = dynamic_cast<ScannerView&>(*runningGame()->aview);
    // Where the catcher is drawn at rest, without the light of a scanner, which things may cross; counted over the
    // screen so that any box is summed at once.
    const Size size = stage().size();
    BitmapData drawing(size.width, size.height);
    MovieClip& catcher = view.catcher();
    const std::string label = catcher.currentLabel();
    catcher.gotoAndStop(1);
    drawing.draw(Ref<DisplayObject>(&catcher), catcher.stageMatrix());
    catcher.gotoAndPlay(label);
    std::vector<int> drawn((size.width + 1) * (size.height + 1), 0);
    const auto at = [&](int x, int y) -> int& { return drawn[y * (size.width + 1) + x]; };
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            const int opaque = (drawing.pixel(x, y) >> 24) > 40 ? 1 : 0;
            at(x + 1, y + 1) = opaque + at(x, y + 1) + at(x + 1, y) - at(x, y);
        }
    }
    const auto catcherIn = [&](const Rect& box) {
        const int left = std::clamp(static_cast<int>(box.x), 0, size.width);
        const int right = std::clamp(static_cast<int>(box.right()), 0, size.width);
        const int top = std::clamp(static_cast<int>(box.y), 0, size.height);
        const int bottom = std::clamp(static_cast<int>(box.bottom()), 0, size.height);
        return at(right, bottom) - at(left, bottom) - at(right, top) + at(left, top);
    };
    const Rect grip = view.catcher().child("grip").stageBounds();
    // The height at which each thing came in, and those that came in at the height of the part the child takes, and are
    // now beside it.
    std::vector<std::pair<Ref<DisplayObject>, double>> cameAt;
    std::vector<Ref<DisplayObject>> wentRound;
    app->waitUntil(
        [&] {
            for (const auto& thing : view.stream.things) {
                if (thing->alpha < 0.05) continue;
                const Rect box = thing->stageBounds();
                auto came = std::ranges::find(cameAt, thing, [](const auto& seen) { return seen.first; });
                if (came == cameAt.end()) came = cameAt.insert(came, {thing, box.center().y});
                const double height = came->second;
                EXPECT_EQ(catcherIn(box), 0) << thing->name << " goes over the catcher or behind it";
                if (height > grip.y && height < grip.bottom() && box.center().x < grip.right() &&
                    box.right() > grip.x && std::ranges::find(wentRound, thing) == wentRound.end())
                    wentRound.push_back(thing);
            }
            return ::testing::Test::HasFailure();
        },
        25s);
    EXPECT_GE(wentRound.size(), 3U);
    EXPECT_EQ(AccountManager::currentAccountSelected->currentActivitySummary->errors(), 0);
    EXPECT_EQ(AccountManager::currentAccountSelected->currentActivitySummary->goodAnswers(), 0);
}

// What a steered catcher meets wrong is held beside it with its cross, never across the ship or the swimmer, even when
// the catcher comes onto it from above or below (as this seed has both do).
TEST_P(ScannerGameTest, WhatIsMetWrongIsHeldOffTheCatcher) {
    launch({.machine = {.edition = "english", .seed = 5}});
    startGame(*app, GetParam(), "comp", 1);
    auto& view = dynamic_cast<ScannerView&>(*runningGame()->aview);
    std::vector<Ref<DisplayObject>> before;
    Owner watching;
    view.wrongAnswer.add(&watching, [&] {
        for (const auto& thing : before) {
            if (std::ranges::find(view.unjudged(), thing) != view.unjudged().end() || !thing->isOnStage()) continue;
            EXPECT_FALSE(thing->stageBounds().intersects(view.catcher().child("body").stageBounds()))
                << thing->name << " is held across the catcher";
        }
    });
    // After the scanner's own look at each frame.
    Runtime::current().enterFrame.add(&watching, [&] { before = view.unjudged(); });
    // Now right, now wrong, as a child does: the catcher is often near what it then meets wrong.
    int wrongs = 0;
    for (int turn = 0; turn < 12; ++turn) {
        play(*app, Skill::perfect, 2s);
        wrongs += play(*app, Skill::wrong, 3s).wrong;
    }
    EXPECT_GT(wrongs, 3);
}

// As the countdown ends, nothing that floats or flies in is cut by the screen's right edge: each is wholly on the
// screen or wholly beyond it. Then, all through idle play, a real thing is always on its way to the catcher, however
// many decoys come: one that has gone by the catcher is none to catch.
class ScannerStartTest : public AppTest, public testing::WithParamInterface<std::tuple<const char*, Size>> {};

TEST_P(ScannerStartTest, NothingIsCutAsPlayBeginsAndARealThingIsAlwaysOnItsWay) {
    const auto [theme, screen] = GetParam();
    launch({.machine = {.edition = "english", .size = screen}});
    startGame(*app, theme, "comp", 1);
    auto& view = dynamic_cast<ScannerView&>(*runningGame()->aview);
    const double width = stage().size().width;
    for (const auto& thing : view.stream.things) {
        const Rect box = thing->stageBounds();
        EXPECT_TRUE(box.right() <= width + 1 || box.x >= width - 1)
            << thing->name << " cut by the right edge at " << box.x << " of " << width;
    }
    const double zone = view.hitZone().stageBounds().right();
    const auto realOnItsWay = [&] {
        return std::ranges::any_of(view.unjudged(), [&](const auto& thing) {
            const Rect box = thing->stageBounds();
            return view.isWanted(thing->name) && box.x > zone && box.x < width;
        });
    };
    int without = 0;
    for (const Seconds end = now() + 30s; now() < end;) {
        app->wait(100ms);
        // A moment without, while the next comes onto the screen as the last goes by, is no gap.
        without = realOnItsWay() ? 0 : without + 1;
        ASSERT_LT(without, 10) << "nothing to catch at " << now().count() << " s";
    }
}

INSTANTIATE_TEST_SUITE_P(Scanners, ScannerStartTest,
                         testing::Combine(testing::Values("space", "beach"),
                                          testing::Values(Size{1024, 768}, Size{2436, 1125})),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param)) + "_" +
                                    std::to_string(std::get<1>(info.param).width);
                         });

INSTANTIATE_TEST_SUITE_P(GoingRound, ScannerGameTest, testing::Values("space", "beach"));

struct HintedGame {
    const char* theme;
    Size screen;
};

void PrintTo(const HintedGame& hinted, std::ostream* out) {
    *out << hinted.theme << '_' << hinted.screen.width << 'x' << hinted.screen.height;
}

// The games where the things on offer come and go: those that fly by and those that fall.
class ScannerHintTest : public AppTest, public testing::WithParamInterface<HintedGame> {
protected:
    // The things of the word asked that the child may still take: not yet past the scanner's catcher, or still falling.
    static std::vector<const DisplayObject*> asked() {
        std::vector<const DisplayObject*> found;
        const ActivityView& view = *runningGame()->aview;
        if (const auto* scanner = dynamic_cast<const ScannerView*>(&view)) {
            const double catcherEnd = scanner->hitZone().stageBounds().right();
            for (const Ref<DisplayObject>& thing : scanner->unjudged()) {
                if (thing->name == view.target() && thing->stageBounds().x > catcherEnd) found.push_back(thing.get());
            }
        } else {
            for (const Ref<MovieClip>& clip : dynamic_cast<const CatchingView&>(view).falling) {
                if (clip->name == view.target()) found.push_back(clip.get());
            }
        }
        return found;
    }
    static Rect screen() { return {0, 0, 1.0 * stage().size().width, 1.0 * stage().size().height}; }
    // Wholly on the screen, faded in, and under none of the bar's panels and buttons.
    static bool wholly(const DisplayObject& thing) {
        const Rect box = thing.stageBounds();
        const std::vector<Rect> bar = Driver::findAll<ActivityBar>().front()->covered();
        return thing.alpha > 0.99 && box.x >= 0 && box.y >= 0 && box.right() <= screen().right() &&
               box.bottom() <= screen().bottom() &&
               std::ranges::none_of(bar, [&](const Rect& part) { return part.intersects(box); });
    }
    static bool seen(const DisplayObject& thing) { return thing.alpha > 0 && thing.stageBounds().intersects(screen()); }
    static bool hinted() { return !Driver::findAll<KivoBubble>().empty(); }
};

// The hint that comes to a child who waits shows a thing that is there to be seen, on every shape of screen: whenever
// it opens, a thing asked is wholly in view, clear of the bar; and it is gone within a moment of the last one leaving
// the screen or the catcher's reach. In the falling games the word asked falls again, and its hint comes back with it.
TEST_P(ScannerHintTest, TheHintShowsOnlyAThingAskedInView) {
    launch({.machine = {.edition = "english", .size = GetParam().screen}});
    startGame(*app, GetParam().theme, "comp", 3);
    ASSERT_TRUE(app->waitUntil([] { return runningGame() && runningGame()->aview->isPlaying(); }, 8s));
    const bool falls = dynamic_cast<const CatchingView*>(runningGame()->aview.get()) != nullptr;
    ASSERT_TRUE(app->waitUntil(hinted, 20s)) << "no hint";
    const std::string word = runningGame()->aview->target();
    ASSERT_FALSE(word.empty());
    constexpr Seconds moment = 250ms;
    bool shown = false;
    int opened = 0, closed = 0;
    Seconds lastSeen = now();
    std::vector<std::string> faults;
    app->waitUntil(
        [&] {
            if (!runningGame() || runningGame()->aview->target() != word) return true;
            const std::vector<const DisplayObject*> things = asked();
            const bool open = hinted();
            if (open && !shown) {
                ++opened;
                if (std::ranges::none_of(things, [](const DisplayObject* thing) { return wholly(*thing); }))
                    faults.push_back("opened at " + std::to_string(now().count()) + " s with no " + word + " in view");
            }
            if (!open && shown) ++closed;
            shown = open;
            if (!shown || std::ranges::any_of(things, [](const DisplayObject* thing) { return seen(*thing); }))
                lastSeen = now();
            else if (now() - lastSeen > moment)
                faults.push_back("still shown at " + std::to_string(now().count()) + " s with no " + word + " left");
            return falls ? opened > 1 && closed > 1 : closed > 0;
        },
        16s);
    EXPECT_THAT(faults, testing::IsEmpty());
    EXPECT_GT(closed, 0) << "the hint of " << word << " never went";
    if (falls) {
        EXPECT_GT(opened, 1) << "the hint of " << word << " never came back as it fell again";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryShape, ScannerHintTest,
                         testing::Values(HintedGame{"beach", {1024, 768}}, HintedGame{"beach", {1334, 750}},
                                         HintedGame{"beach", {2436, 1125}}, HintedGame{"space", {1024, 768}},
                                         HintedGame{"space", {1334, 750}}, HintedGame{"space", {2436, 1125}},
                                         HintedGame{"fruits", {1024, 768}}, HintedGame{"fruits", {1334, 750}},
                                         HintedGame{"fruits", {2436, 1125}}, HintedGame{"toys", {1024, 768}},
                                         HintedGame{"toys", {1334, 750}}, HintedGame{"toys", {2436, 1125}}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace kz
