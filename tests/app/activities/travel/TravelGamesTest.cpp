#include <gmock/gmock.h>

#include <optional>
#include <set>

#include "app/activities/ActivityController.h"
#include "app/activities/KivoBubble.h"
#include "app/activities/travel/comp/TravelCompController.h"
#include "app/model/ActivityContent.h"
#include "app/model/account/AccountManager.h"
#include "players/Players.h"
#include "runtime/core/Runtime.h"
#include "support/AppTest.h"
#include "support/Mouths.h"
#include "support/RuntimeTest.h"
#include "support/Screens.h"

namespace kz {
namespace {

using testing::UnorderedElementsAreArray;

class TravelCompModelTest : public RuntimeTest {
protected:
    void start(int level) {
        AccountManager::currentThemeSelected = "travel";
        AccountManager::currentActivityLevel = level;
        model = make<TravelCompModel>();
        model->setMaps(europe, world);
        model->newCountrySet.add(
            this, [this](const std::vector<std::string>& set, bool europe) { sets.emplace_back(set, europe); });
        model->newItem.add(this, [this](const std::string& key) { targets.push_back(key); });
        model->init();
    }

    // Seven countries on one map and ten on the other, as in the scene.
    const std::vector<std::string> europe{"e1", "e2", "e3", "e4", "e5", "e6", "e7"};
    const std::vector<std::string> world{"w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9", "w10"};
    Ref<TravelCompModel> model;
    std::vector<std::pair<std::vector<std::string>, bool>> sets;
    std::vector<std::string> targets;
};

// The maps take turns from the first set on; a set is five different countries of its own map, and which of a map's
// countries are left out changes from one of its sets to the next.
TEST_F(TravelCompModelTest, SetsTakeTurnsBetweenTheMapsAndNeverMixThem) {
    start(1);
    std::set<std::set<std::string>> europeanSets;
    for (int set = 0; set < 40; ++set) model->createCountrySet();
    for (std::size_t set = 0; set < sets.size(); ++set) {
        const auto& [countries, europe] = sets[set];
        if (set > 0) {
            EXPECT_NE(europe, sets[set - 1].second) << set;
        }
        const auto& list = europe ? this->europe : world;
        const std::set<std::string> distinct(countries.begin(), countries.end());
        EXPECT_EQ(distinct.size(), 5U);
        for (const auto& key : countries) EXPECT_THAT(list, testing::Contains(key)) << set;
        if (europe) europeanSets.insert(distinct);
    }
    EXPECT_GT(europeanSets.size(), 1U);
}

// From level 2 each country of the set on show is named once, and no country of an earlier set.
TEST_F(TravelCompModelTest, EachCountryOfTheSetOnShowIsNamedOnce) {
    start(2);
    for (int set = 0; set < 2; ++set) {
        targets.clear();
        model->createCountrySet();
        for (int named = 0; named < 6; ++named) model->getNewItem();
        EXPECT_THAT(targets, UnorderedElementsAreArray(sets.back().first));
    }
}

class TravelGamesTest : public AppTest {
protected:
    TravelCompView& startComp(int level, Size screen = {1334, 750}) {
        startGame(launch({.machine = {.edition = "english", .size = screen}}), "travel", "comp", level);
        auto& view = dynamic_cast<TravelCompView&>(*runningGame()->aview);
        view.goodAnswer.add(&counting, [this] { ++good; });
        view.wrongAnswer.add(&counting, [this] { ++wrong; });
        EXPECT_TRUE(app->waitUntil([&] { return view.currentSet.size() == 5; }));
        app->wait(500ms);
        return view;
    }

    static MovieClip& vignette(const TravelCompView& view, const std::string& key) {
        return view.ui->child("itemContainer." + key);
    }
    static MovieClip& country(const TravelCompView& view, const std::string& key) {
        return view.ui->child("worldMap." + key);
    }
    void dropOn(const TravelCompView& view, const std::string& key, const std::string& on) {
        dropAt(view, key, country(view, on).child("hitZone").stageBounds().center());
    }
    void dropAt(const TravelCompView& view, const std::string& key, Point at) {
        ASSERT_TRUE(app->grab(Ref<DisplayObject>(vignette(view, key))));
        app->glideTo(at, 300ms);
        app->release();
        app->wait(700ms);
    }
    // The point painted red for that country, and for no other, that lies furthest from the middle of its box.
    std::optional<Point> edgeOf(const TravelCompView& view, const std::string& key) {
        const Pixels shot = app->machine().screenshot();
        const auto red = [&](Point at) {
            const std::uint32_t pixel =
                shot.argb.at(static_cast<std::size_t>(at.y) * shot.size.width + static_cast<std::size_t>(at.x));
            const int r = (pixel >> 16) & 0xff, g = (pixel >> 8) & 0xff, b = pixel & 0xff;
            return r > g + 80 && r > b + 80;
        };
        const MovieClip& shape = country(view, key);
        const Rect box = shape.stageBounds();
        const Point middle = box.center();
        std::optional<Point> furthest;
        for (double y = box.y + 1; y < box.bottom() - 1; y += 2) {
            for (double x = box.x + 1; x < box.right() - 1; x += 2) {
                const Point at{x, y};
                const bool alone = std::ranges::none_of(view.currentSet, [&](const std::string& other) {
                    return other != key && country(view, other).drawsAt(at);
                });
                if (!shape.drawsAt(at) || !alone || !red(at)) continue;
                if (!furthest || (at - middle).length() > (*furthest - middle).length()) furthest = at;
            }
        }
        return furthest;
    }

    Owner counting;
    int good = 0;
    int wrong = 0;
};

// What the shape was over belongs to its own drag: a postcard tapped after a wrong drop is no answer, neither wrong
// for the postcard dropped before nor right for the country that the last shape was over.
TEST_F(TravelGamesTest, ATapIsJudgedAgainstNoCountryOfAnEarlierDrag) {
    TravelCompView& view = startComp(1);
    const std::string first = view.currentSet[0];
    const std::string second = view.currentSet[1];
    dropOn(view, first, second);
    EXPECT_EQ(wrong, 1);
    EXPECT_EQ(country(view, second).currentLabel(), "red");
    for (const auto& key : {second, first}) {
        ASSERT_TRUE(app->touch(Ref<DisplayObject>(vignette(view, key))));
        app->wait(700ms);
    }
    EXPECT_EQ(good, 0);
    EXPECT_EQ(wrong, 1);
    EXPECT_TRUE(vignette(view, second).child("country").visible);
}

// A shape let go over a country already coloured, or over none, goes back to its postcard with no answer.
TEST_F(TravelGamesTest, AShapeOverNoRedCountryGoesBack) {
    TravelCompView& view = startComp(1);
    const std::string placed = view.currentSet[0];
    const std::string other = view.currentSet[1];
    const Ref<DisplayObject> postcard = vignette(view, placed);
    dropOn(view, placed, placed);
    EXPECT_EQ(good, 1);
    EXPECT_EQ(country(view, placed).currentLabel(), "colour");
    EXPECT_EQ(country(view, placed).child("flag").currentLabel(), placed);
    EXPECT_FALSE(postcard->parent());
    dropOn(view, other, placed);
    EXPECT_EQ(good, 1);
    EXPECT_EQ(wrong, 0);
    EXPECT_TRUE(vignette(view, other).child("country").visible);
    EXPECT_EQ(country(view, other).currentLabel(), "red");
}

// A shape let go with the finger on a red country, however far from its middle, is dropped on it: wrong on another
// country, right on its own.
TEST_F(TravelGamesTest, AShapeIsJudgedByTheCountryDrawnUnderTheFinger) {
    TravelCompView& view = startComp(1);
    const std::string first = view.currentSet[0];
    const std::string second = view.currentSet[1];
    const std::optional<Point> edge = edgeOf(view, first);
    ASSERT_TRUE(edge);
    const Rect middle = country(view, first).child("hitZone").stageBounds();
    EXPECT_GT((*edge - middle.center()).length(), middle.width * 1.5);
    dropAt(view, second, *edge);
    EXPECT_EQ(wrong, 1);
    dropAt(view, first, *edge);
    EXPECT_EQ(good, 1);
    EXPECT_EQ(country(view, first).currentLabel(), "colour");
}

// From level 2 only the country named counts: another country's shape on its own country is wrong, and stays.
TEST_F(TravelGamesTest, FromLevelTwoOnlyTheCountryNamedCounts) {
    TravelCompView& view = startComp(2);
    ASSERT_TRUE(app->waitUntil([&] { return !view.target().empty(); }));
    const std::string named = view.target();
    const std::string other = view.currentSet[0] == named ? view.currentSet[1] : view.currentSet[0];
    dropOn(view, other, other);
    EXPECT_EQ(wrong, 1);
    EXPECT_EQ(country(view, other).currentLabel(), "red");
    EXPECT_TRUE(vignette(view, other).visible);
    dropOn(view, named, named);
    EXPECT_EQ(good, 1);
    EXPECT_EQ(country(view, named).currentLabel(), "colour");
}

// The sets are dealt from the maps of the scene: every country of the theme is on one of them, and on one only.
TEST_F(TravelGamesTest, EachCountryIsOnOneMap) {
    TravelCompView& view = startComp(1);
    std::vector<std::string> onMaps = view.countriesOn("europe");
    EXPECT_EQ(onMaps.size(), 7U);
    std::ranges::copy(view.countriesOn("world"), std::back_inserter(onMaps));
    EXPECT_THAT(onMaps, UnorderedElementsAreArray(ActivityContent::getThemeVocabularyList("travel")));
}

class TravelHintTest : public TravelGamesTest, public testing::WithParamInterface<Size> {};

// The hint that opens from level 2 lies on no country of either map, nor under the bar.
TEST_P(TravelHintTest, TheHintHidesNoCountryOfEitherMap) {
    TravelCompView& view = startComp(2, GetParam());
    std::set<std::string> maps;
    for (int set = 0; set < 2; ++set) {
        ASSERT_TRUE(app->waitUntil([&] { return !Driver::findAll<KivoBubble>().empty(); }, 15s));
        const Rect hint = Driver::findAll<KivoBubble>().front()->stageBounds();
        EXPECT_THAT(hiddenParts(hint, GetParam()), testing::IsEmpty());
        const std::string map = view.ui->child("worldMap.map").currentLabel();
        maps.insert(map);
        for (const auto& key : view.countriesOn(map)) {
            EXPECT_FALSE(hint.intersects(country(view, key).stageBounds())) << key;
        }
        // The set placed, the next comes on the other map.
        for (std::size_t placed = 0; placed < TravelCompModel::setSize; ++placed) {
            ASSERT_TRUE(app->waitUntil([&] { return !view.target().empty(); }));
            const std::string named = view.target();
            dropOn(view, named, named);
        }
    }
    EXPECT_EQ(maps.size(), 2U);
}

INSTANTIATE_TEST_SUITE_P(Shapes, TravelHintTest, testing::ValuesIn(screenShapes), screenName);

class TravelEachGameTest : public AppTest, public testing::WithParamInterface<std::string> {
protected:
    void start() { startGame(launch({.machine = {.edition = "english"}}), "travel", GetParam(), 1); }
};

// The art that play waits for: Judy rests, with her face free, after each of her animations, and in the speaking game
// her hand sets the globe turning, which says when it stops. Every country has its frames in every clip.
TEST_P(TravelEachGameTest, TheArtSendsWhatPlayWaitsFor) {
    start();
    const bool speaking = GetParam() == "exp";
    const auto decor = ActivityView::getClip("decor");
    stage().addChild(decor);
    MovieClip& judy = decor->child("char");
    std::vector<std::string> heard;
    Owner listening;
    for (const char* event : {"complete", "startRotation"}) {
        judy.on(event).add(&listening, [&heard, event] { heard.emplace_back(event); });
    }
    std::vector<const char*> labels = {"goodAnswer", "wrongAnswer"};
    if (speaking) labels.push_back("globe_tourne");
    for (const char* label : labels) {
        heard.clear();
        judy.gotoAndPlay(label);
        EXPECT_TRUE(app->waitUntil([&] { return !heard.empty() && heard.back() == "complete"; }, 1500ms)) << label;
        EXPECT_EQ(std::ranges::count(heard, "startRotation"), std::string(label) == "globe_tourne" ? 1 : 0) << label;
    }
    const auto& keys = ActivityContent::getThemeVocabularyList("travel");
    if (speaking) {
        MovieClip& globe = decor->child("globe");
        bool stopped = false;
        globe.on("rotationComplete").add(&listening, [&] { stopped = true; });
        globe.gotoAndPlay("globe_tourne");
        EXPECT_TRUE(app->waitUntil([&] { return stopped; }, 1500ms));
        for (const auto& key : keys) EXPECT_TRUE(globe.hasLabel(key + "_color")) << key;
    } else {
        for (const auto& key : keys) {
            MovieClip& country = decor->child("worldMap." + key);
            for (const char* label : {"red", "border", "colour"}) EXPECT_TRUE(country.hasLabel(label)) << key;
            country.gotoAndStop("colour");
            EXPECT_TRUE(country.child("flag").hasLabel(key)) << key;
            EXPECT_TRUE(ActivityView::getClip("country_color")->hasLabel(key)) << key;
            EXPECT_TRUE(ActivityView::getClip("vignette")->child("country").hasLabel(key)) << key;
        }
    }
    decor->removeFromParent();
}

// Each time Judy comes back to rest, the one mouth is put back on her face.
TEST_P(TravelEachGameTest, OneMouthHoweverOftenJudyRests) {
    start();
    const PlayResult played = play(*app, Skill::perfect, 20s);
    ASSERT_GE(played.good, 3);
    play(*app, Skill::idle, 10s);
    EXPECT_EQ(mouthsOf(*runningGame()->aview).size(), 1U);
}

INSTANTIATE_TEST_SUITE_P(Both, TravelEachGameTest, testing::Values("comp", "exp"));

class TravelSkipTest : public AppTest {};

// While Judy is sorry the globe spins off the country nobody named, and the next country is on it as she reaches for
// it: she never points at the skipped one. The turn ends on the next country, and the globe never stands still on
// none, which a child would read as a blank globe.
TEST_F(TravelSkipTest, TheSkippedCountryLeavesTheGlobeBeforeTheNextComes) {
    startGame(launch({.machine = {.edition = "english"}}), "travel", "exp", 1);
    const Ref<ActivityView> view = runningGame()->aview;
    const MovieClip& globe = view->ui->child("globe");
    ASSERT_TRUE(app->waitUntil([&] { return !view->target().empty(); }));
    const std::string skipped = view->target();
    ASSERT_TRUE(app->waitUntil([&] { return view->target().empty(); }, 25s));
    app->wait(100ms);
    EXPECT_NE(globe.currentLabel(), skipped + "_color");
    int stillOnNone = 0;
    Owner watch;
    Runtime::current().enterFrame.add(&watch, [&] {
        if (view->target().empty() && !globe.isPlaying()) ++stillOnNone;
    });
    ASSERT_TRUE(app->waitUntil([&] { return !view->target().empty(); }, 5s));
    EXPECT_EQ(stillOnNone, 0) << "the globe stood still on no country";
    EXPECT_EQ(globe.currentLabel(), view->target() + "_color");
}

}  // namespace
}  // namespace kz
