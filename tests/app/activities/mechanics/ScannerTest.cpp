#include <gmock/gmock.h>

#include <cmath>

#include "app/activities/ActivityController.h"
#include "app/activities/mechanics/Scanner.h"
#include "app/model/ActivityContent.h"
#include "drive/Places.h"
#include "players/Players.h"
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
    view->send(words[1]);
    EXPECT_THAT(view->stillToCome(), testing::ElementsAre(words[1]));
    app->wait(6s);
    EXPECT_THAT(view->stillToCome(), testing::IsEmpty());
    EXPECT_THAT(view->log, testing::ElementsAre("good " + words[1], words[1] + " caught"));

    // A pause holds the judgement and takes the catcher out of the child's hand; what still touches is judged once
    // the child takes it again.
    view->log.clear();
    view->updateNewItem(words[2]);
    view->pause();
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

}  // namespace
}  // namespace kz
