#include <gmock/gmock.h>

#include "app/activities/ActivityController.h"
#include "app/activities/mechanics/LineTool.h"
#include "app/activities/mechanics/Scribble.h"
#include "drive/Places.h"
#include "players/LineToolPlayer.h"
#include "players/Players.h"
#include "players/ScribblePlayer.h"
#include "runtime/display/Shape.h"
#include "support/AppTest.h"

namespace kz {
namespace {

// Two things on a running game's scene: a wanted one and another.
class TwoThingsView : public ActivityView {
public:
    TwoThingsView() {
        for (const auto& [thing, name, box] :
             {std::tuple{bee, "bee", Rect{500, 250, 140, 140}}, std::tuple{ant, "ant", Rect{800, 250, 140, 140}}}) {
            thing->name = name;
            thing->add<Shape>()->beginFill(0x88AA44).drawRect(box).endFill();
            ui->addChild(thing);
        }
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
        tool.wanted = [](const DisplayObject& thing) { return thing.name == "bee"; };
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
    RubView() : scribble(rules) {
        for (const auto& thing : {bee, ant}) {
            thing->on(Event::pointerDown).add(this, [this, pressed = thing.get()] { scribble.begin(*pressed, *ui); });
        }
        scribble.judged = [this](DisplayObject& thing) { log.push_back(thing.name); };
    }

    [[nodiscard]] std::vector<Ref<DisplayObject>> rubbable() const override { return {bee, ant}; }
    [[nodiscard]] bool isWanted(const DisplayObject& thing) const override { return thing.name == "bee"; }
    [[nodiscard]] const ScribbleRules& scribbleRules() const override { return rules; }

    ScribbleRules rules{.longerThan = 500ms};
    Scribble scribble;
};

// The players of the gestures that no finished game uses yet, on views of their own over a running game.
class GesturePlayersTest : public AppTest {
protected:
    template <class View>
    Ref<View> open() {
        startGame(launch(), "fruits", "comp", 1);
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
        EXPECT_THAT(view->log, testing::ElementsAre(right ? "bee good" : "ant wrong"));
    }
    view->close();
    view->removeFromParent();
}

TEST_F(GesturePlayersTest, TheScribblePlayerRubsLongEnoughWhatItIsAskedTo) {
    const auto view = open<RubView>();
    for (const bool right : {true, false}) {
        view->log.clear();
        playScribbling(*app, *view, right);
        EXPECT_THAT(view->log, testing::ElementsAre(right ? "bee" : "ant"));
    }
    view->close();
    view->removeFromParent();
}

}  // namespace
}  // namespace kz
