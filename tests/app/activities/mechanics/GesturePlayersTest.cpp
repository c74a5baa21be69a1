#include <gmock/gmock.h>

#include "app/activities/ActivityController.h"
#include "app/activities/adjectives/comp/AdjectivesCompController.h"
#include "app/activities/mechanics/LineTool.h"
#include "app/activities/mechanics/Scribble.h"
#include "app/model/ActivityContent.h"
#include "app/model/account/AccountManager.h"
#include "drive/Places.h"
#include "players/LineToolPlayer.h"
#include "players/Players.h"
#include "players/ScribblePlayer.h"
#include "runtime/display/Shape.h"
#include "support/AppTest.h"

namespace kz {
namespace {

// Two things named by words of the running game's theme, on its scene, and the first of them asked for.
class TwoThingsView : public ActivityView {
public:
    TwoThingsView() {
        const auto& words = ActivityContent::getThemeVocabularyList(AccountManager::currentThemeSelected);
        for (const auto& [thing, name, box] : {std::tuple{bee, words.at(0), Rect{500, 250, 140, 140}},
                                               std::tuple{ant, words.at(1), Rect{800, 250, 140, 140}}}) {
            thing->name = name;
            thing->add<Shape>()->beginFill(0x88AA44).drawRect(box).endFill();
            ui->addChild(thing);
        }
        currentTarget = bee->name;
    }

    const Ref<Sprite> bee = make<Sprite>();
    const Ref<Sprite> ant = make<Sprite>();
    std::vector<std::string> log;
};

class NetView : public TwoThingsView, public LineToolGame {
public:
    NetView() : net(ui->add<Sprite>()), line(ui->add<Shape>()), tool(*this, drag, *net, *line, {.home = {150, 300}}) {
        net->add<Shape>()->beginFill(0x331000).drawRect({-40, -40, 80, 80}).endFill();
        net->setPosition({300, 600});
        tool.wanted = [this](const DisplayObject& thing) { return thing.name == target(); };
        tool.caught = [this](DisplayObject& thing, bool good) {
            log.push_back(thing.name + (good ? " good" : " wrong"));
        };
        for (const auto& thing : {bee, ant}) tool.offer(thing);
    }

    [[nodiscard]] const LineTool& lineTool() const override { return tool; }

    const Ref<Sprite> net;
    const Ref<Shape> line;
    LineTool tool;
};

class RubView : public TwoThingsView, public ScribbleGame {
public:
    RubView() : ScribbleGame({.longerThan = 500ms}) {
        for (const auto& thing : {bee, ant}) {
            thing->on(Event::pointerDown).add(this, [this, pressed = thing.get()] { scribble.begin(*pressed, *ui); });
        }
        scribble.judged = [this](DisplayObject& thing) { log.push_back(thing.name); };
    }

    [[nodiscard]] std::vector<Ref<DisplayObject>> rubbable() const override { return {bee, ant}; }
    [[nodiscard]] bool isWanted(const DisplayObject& thing) const override { return thing.name == target(); }
};

// The players of the gestures that no finished game uses yet, on views of their own over a running game.
class GesturePlayersTest : public AppTest {
protected:
    template <class View>
    Ref<View> open() {
        startGame(launch(), "fruits", "comp", 2);
        auto view = make<View>();
        stage().addChild(view);
        EXPECT_TRUE(app->waitUntil([&] { return view->isPlaying(); }));
        return view;
    }
};

TEST_F(GesturePlayersTest, TheLineToolPlayerCatchesWhatItIsAskedTo) {
    const auto view = open<NetView>();
    view->tool.judging = true;
    for (const bool right : {true, false}) {
        view->log.clear();
        playLineTool(*app, *view, right);
        EXPECT_THAT(view->log, testing::ElementsAre(right ? view->bee->name + " good" : view->ant->name + " wrong"));
    }
    view->close();
    view->removeFromParent();
}

TEST_F(GesturePlayersTest, TheScribblePlayerRubsLongEnoughWhatItIsAskedTo) {
    const auto view = open<RubView>();
    for (const bool right : {true, false}) {
        view->log.clear();
        playScribbling(*app, *view, right);
        EXPECT_THAT(view->log, testing::ElementsAre(right ? view->bee->name : view->ant->name));
    }
    view->close();
    view->removeFromParent();
}

// The player knows the answer from the word it hears and the things it sees, not from the game's rule: a rule that
// wants the wrong thing is told so by a wrong answer, where a player that asked the rule would have earned a good one.
TEST_F(GesturePlayersTest, APlayerFollowsTheWordHeardAndNotTheGamesRule) {
    const auto view = open<NetView>();
    view->tool.judging = true;
    view->tool.wanted = [&](const DisplayObject& thing) { return thing.name != view->target(); };
    playLineTool(*app, *view, true);
    EXPECT_THAT(view->log, testing::ElementsAre(view->bee->name + " wrong"));
    view->close();
    view->removeFromParent();
}

// A whole game whose rule is broken, which asks for one fish and wants any other: the perfect player earns no star.
TEST_F(GesturePlayersTest, AGameWithAWrongRuleEarnsThePerfectPlayerNoStars) {
    startGame(launch(), "adjectives", "comp", 2);
    auto& view = dynamic_cast<AdjectivesCompView&>(*runningGame()->aview);
    const_cast<LineTool&>(view.lineTool()).wanted = [&](const DisplayObject& thing) {
        return !view.target().empty() && thing.name != view.target();
    };
    const PlayResult played = play(*app, Skill::perfect);
    EXPECT_TRUE(played.finished);
    EXPECT_EQ(played.stars, 0) << played.good << " good answers";
    EXPECT_GT(played.wrong, 10);
}

}  // namespace
}  // namespace kz
