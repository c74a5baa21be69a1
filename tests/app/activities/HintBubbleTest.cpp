#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <ostream>
#include <ranges>
#include <string>
#include <vector>

#include "app/activities/ActivityBar.h"
#include "app/activities/ActivityController.h"
#include "app/activities/ActivityView.h"
#include "app/activities/KivoBubble.h"
#include "app/activities/mechanics/DropView.h"
#include "app/activities/mechanics/Scanner.h"
#include "app/model/ActivityContent.h"
#include "app/sprites/Button.h"
#include "app/utils/ResolutionTools.h"
#include "app/view/MainView.h"
#include "catalogue/Catalogue.h"
#include "players/Players.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Runtime.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "support/AppTest.h"

namespace kz {
namespace {

struct Hinted {
    std::string theme;
    Size screen;
};

std::vector<Hinted> everyHint() {
    std::vector<Hinted> hints;
    for (const Catalogue::Topic& theme : Catalogue::themes(Language::english)) {
        if (!Catalogue::isFinished(theme.key)) continue;
        for (const Size screen : {Size{1024, 768}, Size{1334, 750}, Size{2436, 1125}})
            hints.push_back({theme.key, screen});
    }
    return hints;
}

void PrintTo(const Hinted& hinted, std::ostream* out) {
    *out << hinted.theme << '_' << hinted.screen.width << 'x' << hinted.screen.height;
}

// The shown objects of the scene that the test must see, not looking inside them.
void collect(const DisplayObject& object, const std::function<bool(const DisplayObject&)>& wanted,
             std::vector<const DisplayObject*>& found) {
    if (!object.visible || object.alpha <= 0) return;
    if (wanted(object)) return found.push_back(&object);
    if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
        for (const auto& child : sprite->children()) collect(*child, wanted, found);
    }
}

// What is drawn of a button, without the wider zone round it that takes a finger which misses it.
Rect drawn(const DisplayObject& part) {
    const auto* button = dynamic_cast<const Button*>(&part);
    return button ? part.stageMatrix().mapBox(button->artBounds()) : part.stageBounds();
}

// The things on offer in a scene: named after a word of the theme, or showing one.
std::vector<const DisplayObject*> thingsOnOffer(const ActivityView& view, const std::string& theme,
                                                const DisplayObject& bubble) {
    const auto& words = ActivityContent::getThemeVocabularyList(theme);
    const auto isWord = [&](const std::string& name) { return std::ranges::find(words, name) != words.end(); };
    std::vector<const DisplayObject*> found;
    collect(
        *view.activityView,
        [&](const DisplayObject& object) {
            const auto* clip = dynamic_cast<const MovieClip*>(&object);
            // Faces are not on offer, even in a game that names their parts.
            if (object.name == "mouth" || object.name == "head" || object.name == "face") return false;
            return &object == &bubble || isWord(object.name) || (clip && isWord(clip->currentLabel()));
        },
        found);
    std::erase(found, &bubble);
    return found;
}

// What is drawn of a thing: for a head, the head as drawn, not the empty corners of its picture's square.
Rect drawnOf(const DisplayObject& thing) {
    if (thing.name == "head") {
        if (const auto* sprite = dynamic_cast<const Sprite*>(&thing)) {
            for (const auto& child : sprite->children()) {
                if (child->name == "drawnHead") return child->stageBounds();
            }
        }
    }
    return thing.stageBounds();
}

// Its round part on the stage, without the tail.
Rect roundOf(const KivoBubble& bubble) {
    const double radius = bubble.radius();
    return {bubble.middle().x - radius, bubble.middle().y - radius, 2 * radius, 2 * radius};
}

class HintBubbleTest : public AppTest, public testing::WithParamInterface<Hinted> {
protected:
    // Plays the theme's game of `type` at level 3 on this screen, and waits as a child who does not answer, until the
    // hint comes or `within` has passed; whether it came.
    bool hintComes(const char* type, Seconds within) {
        launch({.machine = {.edition = "english", .size = GetParam().screen}});
        startGame(*app, GetParam().theme, type, 3);
        // Where things fly by, the hint waits on for the thing asked to come into view, as long as one crossing.
        const auto more = [] { return dynamic_cast<const ScannerView*>(runningGame()->aview.get()) ? 8s : 0s; };
        return app->waitUntil([] { return !Driver::findAll<KivoBubble>().empty(); }, within) ||
               (runningGame() && more() > 0s &&
                app->waitUntil([] { return !Driver::findAll<KivoBubble>().empty(); }, more()));
    }
};

// The hint that comes at level 3 to a child who does not answer is part of the scene: it touches none of the bar's
// buttons, lies over no face and no thing of the game (each named after its word), and shows its picture as large as
// its ring holds.
TEST_P(HintBubbleTest, TheHintTouchesNeitherTheBarNorAFaceNorAThingOfTheGame) {
    const Hinted& hinted = GetParam();
    if (!hintComes("comp", 15s)) GTEST_SKIP() << "no hint for a child who waits";
    const ActivityView& view = *runningGame()->aview;
    const Ref<KivoBubble> bubble = Driver::findAll<KivoBubble>().front();
    // Its round part: a tail said from someone's mouth ends on their face.
    const Rect box = roundOf(*bubble);
    for (const char* part : {"btnQuit", "btnKivoBook", "timeScoreInterface"}) {
        EXPECT_FALSE(box.intersects(drawn(*Driver::find(part)))) << "touches " << part;
    }
    const auto& words = ActivityContent::getThemeVocabularyList(hinted.theme);
    std::vector<const DisplayObject*> found;
    collect(
        *view.activityView,
        [&](const DisplayObject& object) {
            return &object == bubble.get() || object.name == "head" || object.name == "face" ||
                   std::ranges::find(words, object.name) != words.end();
        },
        found);
    // What is drawn of what the child drags and of the places that take it (not a zone's empty corners), and the
    // customers' cards, which are named after their hairstyles.
    if (const auto* drops = dynamic_cast<const DropView*>(&view)) {
        for (const auto* shown : {&drops->zones, &drops->things}) {
            for (const auto& thing : *shown) {
                if (!thing->parent() || !thing->visible) continue;
                collect(
                    *thing, [](const DisplayObject& object) { return dynamic_cast<const Bitmap*>(&object) != nullptr; },
                    found);
            }
        }
    }
    if (const DisplayObject* cards = view.ui->find<Sprite>("cards")) {
        collect(
            *cards, [&](const DisplayObject& object) { return object.parent() == cards; }, found);
    }
    for (const DisplayObject* thing : found) {
        if (thing == bubble.get()) continue;
        // Less a few pixels, for a thing that has drifted since the hint came.
        const Rect over = box.intersected(drawnOf(*thing).grown(-4));
        EXPECT_TRUE(over.isEmpty()) << "over " << thing->path() << " by " << over.width << "x" << over.height;
    }
    // Nor over what a speaker holds: the gardener's bowl, Santa's sack with its star, the winter girl's arm held out
    // with her mitten, and her snowball.
    static const std::map<std::string, std::vector<std::string>> held{
        {"fruits", {"character.cauldron"}},
        {"toys", {"character.sack"}},
        {"winterClothes", {"character.body.throwingArm", "character.arm"}}};
    if (const auto parts = held.find(hinted.theme); parts != held.end()) {
        for (const std::string& part : parts->second) {
            const Rect over = box.intersected(view.ui->child(part).stageBounds().grown(-4));
            EXPECT_TRUE(over.isEmpty()) << "over " << part << " by " << over.width << "x" << over.height;
        }
    }
    // Nor does the answer come behind it while it is shown, falling or driving along its way.
    for (int look = 0; look < 20; ++look) {
        app->wait(100ms);
        std::vector<const DisplayObject*> answers;
        collect(
            *view.activityView,
            [&](const DisplayObject& object) { return &object != bubble.get() && object.name == bubble->name; },
            answers);
        for (const DisplayObject* answer : answers) {
            EXPECT_FALSE(box.intersects(answer->stageBounds().grown(-4))) << "the answer passes behind it";
        }
        if (testing::Test::HasFailure()) break;
    }
    std::vector<const DisplayObject*> holders;
    collect(
        *bubble, [](const DisplayObject& object) { return object.name == "illuContainer"; }, holders);
    ASSERT_EQ(holders.size(), 1U);
    const Rect picture = holders.front()->stageBounds();
    // Its 80 units, wherever the hint hangs, on the screen, as much of that as a bubble drawn smaller holds inside its
    // ring.
    const Matrix toScreen = MainView::instance().stageMatrix();
    const double unit = toScreen.map({1, 0}).x - toScreen.map({}).x;
    const double part = bubble->radius() / (ResolutionTools::posX(66) * unit);
    EXPECT_GE(std::max(picture.width, picture.height), (ResolutionTools::posX(80) - 2) * unit * part);
}

// In a speaking game the hint is said by the one who listens: it hangs beside or above their head, no lower than their
// mouth (unless that is so close under the bar that it cannot be so high) and a few of its radii to the side at most,
// never down by their feet or over the things before them, at every size.
TEST_P(HintBubbleTest, TheSaidHintHangsBesideTheHeadOfItsSpeaker) {
    if (!hintComes("exp", 21s)) GTEST_SKIP() << "no hint before the skip";
    app->wait(400ms);
    const auto bubbles = Driver::findAll<KivoBubble>();
    const DisplayObject* mouth = Driver::find("mouth");
    if (bubbles.empty() || !mouth) GTEST_SKIP() << "no hint said";
    const KivoBubble& bubble = *bubbles.front();
    double barBottom = 0;
    for (const char* part : {"btnQuit", "btnKivoBook", "timeScoreInterface"}) {
        barBottom = std::max(barBottom, Driver::find(part)->stageBounds().bottom());
    }
    const Point middle = bubble.middle(), said = mouth->stageBounds().center();
    EXPECT_LE(middle.y, std::max(said.y, barBottom + 2.5 * bubble.radius()) + 1) << "the hint hangs below the mouth";
    EXPECT_LE(std::abs(middle.x - said.x), 6 * bubble.radius()) << "the hint hangs far from the one who says it";
}

// In a listening game whose scene has someone with the lip-sync mouth, the hint is said by them at every size of
// screen, or, in a scene that asks for it, hung from the book at every size; said by them, its short tail ends by the
// corner of their mouth, not on their head, a hand or the ground, wherever it had to go to leave what the child looks
// for uncovered.
TEST_P(HintBubbleTest, AListeningHintIsSaidByTheOneWithTheMouth) {
    if (!hintComes("comp", 15s)) GTEST_SKIP() << "no hint for a child who waits";
    app->wait(400ms);
    const ActivityView& view = *runningGame()->aview;
    const Ref<KivoBubble> bubble = Driver::findAll<KivoBubble>().front();
    std::vector<const DisplayObject*> mouths;
    collect(
        *view.activityView, [](const DisplayObject& object) { return object.name == "mouth"; }, mouths);
    if (mouths.empty()) GTEST_SKIP() << "nobody to say it";
    // The same one says it at every shape of screen: the word book where the scene is too full by its speaker at some
    // shape, and asks for it, else the speaker.
    std::vector<const DisplayObject*> byBook;
    collect(
        *view.activityView, [](const DisplayObject& object) { return object.name == "hintFromBook"; }, byBook);
    const bool fromBook = Driver::findAll<ActivityBar>().front()->contains(bubble);
    ASSERT_EQ(fromBook, !byBook.empty()) << (fromBook ? "hung from the book, with a speaker"
                                                      : "said in a scene too full");
    if (fromBook) return;
    std::vector<const DisplayObject*> tails;
    collect(
        *bubble, [](const DisplayObject& object) { return object.name == "tail"; }, tails);
    // However near the mouth it hangs, its tail shows who says it, and turns to them.
    ASSERT_EQ(tails.size(), 1U) << "a hint said with no tail";
    const Point middle = bubble->middle();
    const bool said = std::ranges::any_of(mouths, [&](const DisplayObject* mouth) {
        const Point to = mouth->localToGlobal({}) - middle;
        const Point tail = tails.front()->stageBounds().center() - middle;
        return (to.x * tail.x + to.y * tail.y) > std::cos(25 * std::numbers::pi / 180) * to.length() * tail.length();
    });
    EXPECT_TRUE(said) << "the tail points at nobody's mouth";
    // And its tip, the far end of the part drawn longer or shorter on its middle line, is at the mouth of the one
    // who speaks, at the corner of their lips: not on their hair, brow, chin or hand, nor across their smile.
    std::vector<const DisplayObject*> reaches;
    collect(
        *bubble, [](const DisplayObject& object) { return object.name == "reach"; }, reaches);
    ASSERT_EQ(reaches.size(), 1U);
    const Rect local = reaches.front()->localBounds();
    const Point tip = reaches.front()->localToGlobal({local.right(), local.y + local.height / 2});
    const DisplayObject* speaker = *std::ranges::min_element(
        mouths, {}, [&](const DisplayObject* mouth) { return (mouth->localToGlobal({}) - tip).length(); });
    const Point mouth = speaker->localToGlobal({});
    const double radius = bubble->radius();
    const Rect lips = speaker->stageBounds();
    EXPECT_LE((lips.clamp(tip) - tip).length(), 0.15 * radius)
        << "the tail ends at " << tip.x << "," << tip.y << ", not at the mouth at " << mouth.x << "," << mouth.y;
    EXPECT_FALSE(lips.grown(-2).contains(tip)) << "the tail runs on over the lips to " << tip.x << "," << tip.y;
    // It comes in from beside the face or from under it, not down through the hair and across the eyes.
    const Point from = middle - mouth;
    EXPECT_LE(-from.y, std::tan(35 * std::numbers::pi / 180) * std::abs(from.x) + 1)
        << "the tail comes down onto the mouth from " << middle.x << "," << middle.y;
    // Nor does it hang under the face, on the speaker's own body with its tail up to their chin: every scene makes way
    // for it beside the face.
    EXPECT_LE(from.y, std::abs(from.x) + 1) << "the hint hangs under the mouth at " << middle.x << "," << middle.y;
}

// The tail of a listening game's hint says where it comes from: one hung from the word book has its tip on the
// button's rim, at every size; and no tail, to a mouth or to the book, runs across a thing on offer, which it would
// seem to point at. One hung from the book runs across no face either.
TEST_P(HintBubbleTest, ItsTailReachesTheBookOrTheMouthAcrossNothingOnOffer) {
    const Hinted& hinted = GetParam();
    if (!hintComes("comp", 15s)) GTEST_SKIP() << "no hint for a child who waits";
    // As it opens, once it shows: what drives by later may pass under its tail.
    app->wait(100ms);
    const ActivityView& view = *runningGame()->aview;
    const Ref<KivoBubble> bubble = Driver::findAll<KivoBubble>().front();
    const bool fromBook = Driver::findAll<ActivityBar>().front()->contains(bubble);
    std::vector<const DisplayObject*> reaches;
    collect(
        *bubble, [](const DisplayObject& object) { return object.name == "reach"; }, reaches);
    if (reaches.empty()) {
        EXPECT_FALSE(fromBook) << "a hint hung from the book with no tail";
        return;
    }
    // The tip: the far end of the part drawn longer or shorter, on its middle line.
    const DisplayObject& reach = *reaches.front();
    const Rect local = reach.localBounds();
    const Point tip = reach.localToGlobal({local.right(), local.y + local.height / 2});
    const Point middle = bubble->middle();
    // Every tail is a wedge no longer than the bubble's width beyond its edge, however far the one who says it is:
    // the bubble comes nearer instead, and only a scene too full for a place near the mouth has the longest.
    EXPECT_LE((tip - middle).length(), 3.7 * bubble->radius()) << "a long thin tail";
    if (fromBook) {
        const Rect book = drawn(*Driver::find("btnKivoBook"));
        const double rim = std::min(book.width, book.height) / 2;
        EXPECT_NEAR((tip - book.center()).length(), rim, 0.2 * rim) << "the tail does not reach the book";
    }
    // The pictures of what is on offer, not the empty corners of its box nor the zones that take touches for it.
    std::vector<const DisplayObject*> crossed;
    for (const DisplayObject* thing : thingsOnOffer(view, hinted.theme, *bubble)) {
        collect(
            *thing, [](const DisplayObject& object) { return dynamic_cast<const Bitmap*>(&object) != nullptr; },
            crossed);
    }
    if (fromBook) {
        collect(
            *view.activityView, [](const DisplayObject& object) { return object.name == "face"; }, crossed);
    }
    // A scene so full that the bubble itself had to lie over some of these leaves its tail no clear way either.
    const Rect round = roundOf(*bubble);
    if (std::ranges::any_of(
            crossed, [&](const DisplayObject* thing) { return round.intersects(thing->stageBounds().grown(-4)); })) {
        return;
    }
    const Point way = tip - middle;
    const double length = way.length();
    for (double at = bubble->radius(); at < length; at += 3) {
        const Point point = middle + way * (at / length);
        for (const DisplayObject* thing : crossed) {
            EXPECT_FALSE(thing->stageBounds().grown(-4).contains(point))
                << "the tail runs across " << thing->path() << " at " << point.x << "," << point.y << " from "
                << middle.x << "," << middle.y << " to " << tip.x << "," << tip.y;
        }
        if (testing::Test::HasFailure()) break;
    }
}

// The round part of a listening game's hint keeps a little off every edge of the screen, where it would look cut.
TEST_P(HintBubbleTest, TheListeningHintKeepsOffTheScreensEdges) {
    if (!hintComes("comp", 15s)) GTEST_SKIP() << "no hint for a child who waits";
    app->wait(400ms);
    const Rect round = roundOf(*Driver::findAll<KivoBubble>().front());
    const Size stage = Runtime::current().stage().size();
    const Matrix toScreen = MainView::instance().stageMatrix();
    const double edge = ResolutionTools::posX(12) * (toScreen.map({1, 0}).x - toScreen.map({}).x) - 0.5;
    EXPECT_GE(round.x, edge) << "by the left edge";
    EXPECT_GE(round.y, edge) << "by the top edge";
    EXPECT_GE(stage.width - round.right(), edge) << "by the right edge";
    EXPECT_GE(stage.height - round.bottom(), edge) << "by the bottom edge";
}

// Whatever a listening game's hint shows, for any of its words and at each size the bubble is drawn at, what is drawn
// of the picture reaches the same distance from the middle: inside the ring, a little off it, and close to it, so that
// a picture drawn small fills the inside as well as one drawn large.
TEST_P(HintBubbleTest, EveryHintPictureLiesInsideTheRing) {
    const Hinted& hinted = GetParam();
    launch({.machine = {.edition = "english", .size = hinted.screen}});
    startGame(*app, hinted.theme, "comp", 3);
    ASSERT_TRUE(app->waitUntil([] { return runningGame() && runningGame()->aview->isPlaying(); }, 8s));
    app->wait(4s);
    const ActivityView& view = *runningGame()->aview;
    const Matrix toScreen = MainView::instance().stageMatrix();
    const double unit = ResolutionTools::posX(1) * (toScreen.map({1, 0}).x - toScreen.map({}).x);
    for (const std::string& word : ActivityContent::getThemeVocabularyList(hinted.theme)) {
        // As large as a listening game draws it.
        const auto bubble = make<KivoBubble>(word, 3, true, view.hintPicture(word), 1.15);
        MainView::instance().addChild(bubble);
        bubble->setPosition(MainView::instance().globalToLocal({400, 400}));
        for (const double size : {1.0, 0.85, 0.85 / 1.15, 0.78 / 1.15}) {
            bubble->resize(size);
            const Ref<DisplayObject> art = bubble->children().front();
            Ref<DisplayObject> holder;
            for (const auto& child : dynamic_cast<Sprite&>(*art).children()) {
                if (child->name == "illuContainer") holder = child;
            }
            ASSERT_TRUE(holder);
            const Rect box = roundOf(*bubble);
            BitmapData pixels(toInt(std::ceil(box.width)), toInt(std::ceil(box.height)));
            pixels.draw(holder, holder->stageMatrix().then(Matrix::translation(box.topLeft() * -1)));
            const Point middle = bubble->middle() - box.topLeft();
            // How far what is clearly drawn reaches from the middle, and what is drawn with a soft edge's fringe, but
            // not its faintest.
            double reach = 0, fringe = 0;
            for (int y = 0; y < pixels.height(); ++y) {
                for (int x = 0; x < pixels.width(); ++x) {
                    const std::uint32_t alpha = pixels.pixel(x, y) >> 24;
                    const double distance = std::hypot(x + 0.5 - middle.x, y + 0.5 - middle.y);
                    if (alpha > 8) fringe = std::max(fringe, distance);
                    if (alpha > 24) reach = std::max(reach, distance);
                }
            }
            // The cream inside the ring, 59 of its 66 units; a unit of the art as drawn.
            const double part = bubble->radius() / (66 * unit);
            const double inside = bubble->radius() * 59 / 66;
            EXPECT_LE(reach, inside - unit * part) << word << " at " << size << " of its size runs onto the ring";
            // Within its margin of 2.5 units, and a few pixels for how a soft edge is drawn small.
            EXPECT_GE(fringe, inside - 2.5 * unit * part - 3)
                << word << " at " << size << " of its size is small in it";
        }
        bubble->dismiss();
    }
}

INSTANTIATE_TEST_SUITE_P(Every, HintBubbleTest, testing::ValuesIn(everyHint()), testing::PrintToStringParamName());

}  // namespace
}  // namespace kz
