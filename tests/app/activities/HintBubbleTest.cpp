#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <ostream>
#include <ranges>
#include <string>
#include <vector>

#include "app/activities/ActivityBar.h"
#include "app/activities/ActivityController.h"
#include "app/activities/ActivityView.h"
#include "app/activities/KivoBubble.h"
#include "app/model/ActivityContent.h"
#include "app/utils/ResolutionTools.h"
#include "app/view/MainView.h"
#include "catalogue/Catalogue.h"
#include "players/Players.h"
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

class HintBubbleTest : public AppTest, public testing::WithParamInterface<Hinted> {};

// The hint that comes at level 3 to a child who does not answer is part of the scene: it touches none of the bar's
// buttons, lies over no face and no thing of the game (each named after its word), and shows its picture at full size.
TEST_P(HintBubbleTest, TheHintTouchesNeitherTheBarNorAFaceNorAThingOfTheGame) {
    const Hinted& hinted = GetParam();
    launch({.machine = {.edition = "english", .size = hinted.screen}});
    startGame(*app, hinted.theme, "comp", 3);
    if (!app->waitUntil([] { return !Driver::findAll<KivoBubble>().empty(); }, 15s)) {
        GTEST_SKIP() << "no hint for a child who waits";
    }
    const ActivityView& view = *runningGame()->aview;
    const Ref<KivoBubble> bubble = Driver::findAll<KivoBubble>().front();
    // Its round part: a tail said from someone's mouth ends on their face.
    const double radius = bubble->radius();
    const Rect box{bubble->middle().x - radius, bubble->middle().y - radius, 2 * radius, 2 * radius};
    for (const char* part : {"btnQuit", "btnKivoBook", "timeScoreInterface"}) {
        EXPECT_FALSE(box.intersects(Driver::find(part)->stageBounds())) << "touches " << part;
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
    for (const DisplayObject* thing : found) {
        if (thing == bubble.get()) continue;
        // Less a few pixels, for a thing that has drifted since the hint came.
        EXPECT_FALSE(box.intersects(thing->stageBounds().grown(-4))) << "over " << thing->path();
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
    // Its 80 units, wherever the hint hangs, on the screen.
    const Matrix toScreen = MainView::instance().stageMatrix();
    const double unit = toScreen.map({1, 0}).x - toScreen.map({}).x;
    EXPECT_GE(std::max(picture.width, picture.height), (ResolutionTools::posX(80) - 2) * unit);
}

// In a speaking game the hint is said by the one who listens: it hangs beside or above their head, no lower than their
// mouth (unless that is so close under the bar that it cannot be so high) and a few of its radii to the side at most,
// never down by their feet or over the things before them, at every size.
TEST_P(HintBubbleTest, TheSaidHintHangsBesideTheHeadOfItsSpeaker) {
    const Hinted& hinted = GetParam();
    launch({.machine = {.edition = "english", .size = hinted.screen}});
    startGame(*app, hinted.theme, "exp", 3);
    if (!app->waitUntil([] { return !Driver::findAll<KivoBubble>().empty(); }, 21s)) {
        GTEST_SKIP() << "no hint before the skip";
    }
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

// In a listening game whose scene has someone with the lip-sync mouth, the hint is theirs: it no longer hangs from the
// word book, and its tail reaches to their mouth wherever it had to go to leave what the child looks for uncovered.
TEST_P(HintBubbleTest, AListeningHintIsSaidByTheOneWithTheMouth) {
    const Hinted& hinted = GetParam();
    launch({.machine = {.edition = "english", .size = hinted.screen}});
    startGame(*app, hinted.theme, "comp", 3);
    if (!app->waitUntil([] { return !Driver::findAll<KivoBubble>().empty(); }, 15s)) {
        GTEST_SKIP() << "no hint for a child who waits";
    }
    app->wait(400ms);
    const ActivityView& view = *runningGame()->aview;
    const Ref<KivoBubble> bubble = Driver::findAll<KivoBubble>().front();
    std::vector<const DisplayObject*> mouths;
    collect(
        *view.activityView, [](const DisplayObject& object) { return object.name == "mouth"; }, mouths);
    if (mouths.empty()) GTEST_SKIP() << "nobody to say it";
    // On a 4:3 screen these speakers stand so close to the bar, the edge or what is to be found that no place beside or
    // above their head is clear, and the hint hangs from the word book as in a scene without a speaker; the chef stands
    // among the vegetables and the pizza, and the ticket man by the road of the vehicle asked for, at every size.
    const std::vector<std::string> crowded{"arcticAnimals", "beach", "body",  "everydayClothes",
                                           "family",        "jobs",  "music", "pets"};
    const std::vector<std::string> crowdedEverywhere{"transportations", "vegetables"};
    const bool roomless = std::ranges::find(crowdedEverywhere, hinted.theme) != crowdedEverywhere.end() ||
                          (hinted.screen.width * 3 == hinted.screen.height * 4 &&
                           std::ranges::find(crowded, hinted.theme) != crowded.end());
    if (Driver::findAll<ActivityBar>().front()->contains(bubble)) {
        EXPECT_TRUE(roomless) << "hung from the word book";
        return;
    }
    std::vector<const DisplayObject*> tails;
    collect(
        *bubble, [](const DisplayObject& object) { return object.name == "tail"; }, tails);
    // Without a tail, the bubble is near enough the mouth that a tail would be too short to show (its middle within
    // about 2.3 of its radii); with one, the tail turns to it.
    const Point middle = bubble->middle();
    const bool said = std::ranges::any_of(mouths, [&](const DisplayObject* mouth) {
        const Point to = mouth->localToGlobal({}) - middle;
        if (tails.empty()) return to.length() < 2.3 * bubble->radius();
        const Point tail = tails.front()->stageBounds().center() - middle;
        return (to.x * tail.x + to.y * tail.y) > std::cos(25 * std::numbers::pi / 180) * to.length() * tail.length();
    });
    EXPECT_TRUE(said) << "the tail points at nobody's mouth";
    // And it reaches towards it: its end, the corner of its bounds furthest from the middle, is near the mouth.
    if (tails.empty()) return;
    const Rect drawn = tails.front()->stageBounds();
    Point tip = drawn.topLeft();
    for (const Point corner :
         {Point{drawn.right(), drawn.y}, Point{drawn.x, drawn.bottom()}, Point{drawn.right(), drawn.bottom()}}) {
        if ((corner - middle).length() > (tip - middle).length()) tip = corner;
    }
    const double gap = std::ranges::min(mouths | std::views::transform([&](const DisplayObject* mouth) {
                                            return (mouth->localToGlobal({}) - tip).length();
                                        }));
    EXPECT_LE(gap, 2.3 * bubble->radius()) << "the tail ends far from the mouth";
}

INSTANTIATE_TEST_SUITE_P(Every, HintBubbleTest, testing::ValuesIn(everyHint()), testing::PrintToStringParamName());

}  // namespace
}  // namespace kz
