#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "app/activities/ActivityController.h"
#include "app/activities/mechanics/DropView.h"
#include "app/model/account/AccountManager.h"
#include "players/Players.h"
#include "support/AppTest.h"
#include "support/Marks.h"

namespace kz {
namespace {

struct AwayCase {
    const char* theme;
    bool wrong;
};

void PrintTo(const AwayCase& away, std::ostream* out) {
    *out << away.theme;
}

// The robots count a thing let go anywhere but on them as a wrong answer; the painted faces and the friends dressed
// for the beach only have it go back to its place.
constexpr AwayCase awayCases[] = {{"body", true}, {"face", false}, {"summerClothes", false}};

class FittingOptionsTest : public AppTest, public testing::WithParamInterface<AwayCase> {};

TEST_P(FittingOptionsTest, AThingLetGoAwayFromTheFigure) {
    startGame(launch(), GetParam().theme, "comp", 2);
    auto& view = dynamic_cast<DropView&>(*runningGame()->aview);
    const ActivitySummary& summary = *AccountManager::currentAccountSelected->currentActivitySummary;
    int wrong = 0;
    Owner watch;
    view.wrongAnswer.add(&watch, [&] { ++wrong; });
    ASSERT_TRUE(app->waitUntil([&] { return view.takesDrops(); }));
    const Ref<DisplayObject> thing = view.things.front();
    const Point home = thing->position();
    ASSERT_TRUE(app->grab(thing));
    // The top left corner of the scene, under the bar, where no figure stands.
    app->glideTo({20, 160}, 300ms);
    app->release();
    app->wait(100ms);
    EXPECT_EQ(wrong, GetParam().wrong ? 1 : 0);
    // A wrong answer's cross lies on the thing, back in its place, for the child to see which was wrong.
    const auto& marks = view.activityInterface->get<Sprite>("marks");
    int crosses = 0;
    for (const auto& mark : marks.children()) {
        if (mark->name == "dragHint") continue;
        ++crosses;
        const Rect box = mark->stageBounds();
        const Rect middle = markMiddle(box);
        EXPECT_TRUE(middle.intersects(thing->stageBounds())) << "a cross away from the thing";
    }
    EXPECT_EQ(crosses, GetParam().wrong ? 1 : 0);
    EXPECT_EQ(summary.errors(), GetParam().wrong ? 1 : 0) << "an error on the word asked, above level 1";
    EXPECT_EQ(thing->position(), home) << "back in its place";
    EXPECT_EQ(summary.goodAnswers(), 0);
}

INSTANTIATE_TEST_SUITE_P(Every, FittingOptionsTest, testing::ValuesIn(awayCases), testing::PrintToStringParamName());

// Once a thing is on the figure, the place it stood in is bare: a touch there, or on the bare wall, does nothing. And a
// wrong thing dropped on the figure beside that place has its cross on itself, not over the bare place beside it.
TEST_P(FittingOptionsTest, ATouchOnNothingCountsNothingAndACrossStaysOnItsThing) {
    launch({.machine = {.size = {1024, 768}}});
    startGame(*app, GetParam().theme, "comp", 3);
    auto& view = dynamic_cast<DropView&>(*runningGame()->aview);
    const ActivitySummary& summary = *AccountManager::currentAccountSelected->currentActivitySummary;
    int wrong = 0;
    Owner watch;
    view.wrongAnswer.add(&watch, [&] { ++wrong; });
    ASSERT_TRUE(app->waitUntil([&] { return view.takesDrops() && !view.zones.empty(); }));
    const Ref<DisplayObject> figure = view.zones.front();
    const auto offered = [&](const std::string& name) {
        return std::ranges::find_if(view.things, [&](const auto& thing) { return thing->name == name; });
    };
    const auto asked = offered(view.target());
    ASSERT_NE(asked, view.things.end());
    const Ref<DisplayObject> fitted = *asked;
    const Rect bare = fitted->stageBounds();
    ASSERT_TRUE(app->carry(fitted, figure->stageBounds().center()));
    ASSERT_TRUE(app->waitUntil([&] { return summary.goodAnswers() == 1 && !view.target().empty(); }));
    for (const Point at : {bare.center(), Point{bare.center().x, bare.y + bare.height * 0.3}}) {
        app->tap(at);
        app->wait(300ms);
    }
    EXPECT_EQ(wrong, 0) << "a touch on the bare place counted as wrong";
    EXPECT_EQ(summary.errors(), 0);
    EXPECT_EQ(shownCross(view), nullptr);
    // A wrong thing beside the bare place, on the same board where there is one, which leaves room for its cross there.
    Ref<DisplayObject> beside;
    const auto distance = [&](const Ref<DisplayObject>& one) {
        const Point way = one->stageBounds().center() - bare.center();
        return std::abs(way.x) + 10 * std::abs(way.y);
    };
    for (const auto& thing : view.things) {
        if (thing->name != view.target() && (!beside || distance(thing) < distance(beside))) beside = thing;
    }
    ASSERT_TRUE(beside);
    ASSERT_TRUE(app->carry(beside, figure->stageBounds().center()));
    ASSERT_TRUE(app->waitUntil([&] { return shownCross(view) != nullptr; }, 1s));
    app->wait(100ms);
    const DisplayObject* cross = shownCross(view);
    ASSERT_TRUE(cross);
    const Rect middle = markMiddle(cross->stageBounds());
    EXPECT_TRUE(middle.intersects(beside->stageBounds())) << "the cross is off its thing";
}

// The things of the level 1 card that show a part of theirs, in alphabetical order.
std::vector<std::string> cardShowing(const MovieClip& card, const std::vector<std::string>& words, const char* part) {
    std::vector<std::string> shown;
    for (const std::string& word : words) {
        const auto* thing = card.find<MovieClip>(word);
        if (thing && thing->child(part).visible) shown.push_back(word);
    }
    std::ranges::sort(shown);
    return shown;
}

class FittingOrderCardTest : public AppTest, public testing::WithParamInterface<const char*> {};

// Any thing that the figure lacks fits at level 1, in any order: the card shows them all alike, so that none that it
// singles out is passed over for another, and ticks off each once it is on. A child brings another one than the word
// drawn, and is then asked only for those still lacking, never for one already on.
TEST_P(FittingOrderCardTest, ShowsEveryThingLackingAlikeAndTicksOffThoseFitted) {
    startGame(launch(), GetParam(), "comp", 1);
    auto& view = dynamic_cast<DropView&>(*runningGame()->aview);
    ASSERT_TRUE(app->waitUntil([&] { return view.takesDrops() && !view.zones.empty(); }));
    const MovieClip& card = view.ui->child("sign");
    ASSERT_TRUE(card.visible);
    const Ref<DisplayObject> figure = view.zones.front();
    std::vector<std::string> words, lacking;
    for (const auto& thing : view.things) words.push_back(thing->name);
    for (const std::string& word : words) {
        const auto* pictured = card.find<MovieClip>(word);
        if (pictured && pictured->visible) lacking.push_back(word);
    }
    const std::size_t wanted = lacking.size();
    ASSERT_GE(wanted, 2u);
    std::vector<std::string> fitted;
    while (!lacking.empty()) {
        ASSERT_TRUE(app->waitUntil([&] { return !view.target().empty(); })) << lacking.size() << " lacking, none asked";
        const std::string asked = view.target();
        ASSERT_TRUE(std::ranges::find(lacking, asked) != lacking.end()) << asked << " asked for, but already on";
        app->wait(300ms);
        for (const std::string& word : lacking) {
            const MovieClip& pictured = card.get<MovieClip>(word);
            EXPECT_DOUBLE_EQ(pictured.scaleX, 1) << word << " stands out on the card, or is shrunk as if fitted";
            EXPECT_DOUBLE_EQ(pictured.child("picture").alpha, 1) << word << " faded before it is on";
        }
        EXPECT_EQ(cardShowing(card, words, "done"), fitted);
        const std::string brought =
            lacking.size() > 1 ? (lacking.front() == asked ? lacking[1] : lacking.front()) : asked;
        const auto thing =
            std::ranges::find_if(view.things, [&](const auto& offered) { return offered->name == brought; });
        ASSERT_NE(thing, view.things.end()) << brought << " is on the card but not on offer";
        ASSERT_TRUE(app->carry(*thing, figure->stageBounds().center()));
        std::erase(lacking, brought);
        fitted.push_back(brought);
        std::ranges::sort(fitted);
        EXPECT_TRUE(app->waitUntil([&] { return cardShowing(card, words, "done") == fitted; }))
            << brought << " fitted but not ticked off";
    }
}

INSTANTIATE_TEST_SUITE_P(Every, FittingOrderCardTest, testing::Values("face", "summerClothes"));

// The hand that shows how to carry takes a thing to where the figure wears it, so that a child who copies it puts the
// shorts on the hips and the part in its gap, rather than over the middle of the figure, its face or its chest.
class FittingHandTest : public AppTest, public testing::WithParamInterface<const char*> {};

TEST_P(FittingHandTest, TheHandTakesAThingWhereItIsWorn) {
    startGame(launch(), GetParam(), "comp", 1);
    auto& view = dynamic_cast<DropView&>(*runningGame()->aview);
    ASSERT_TRUE(app->waitUntil([&] { return Driver::find("dragHint") != nullptr; }, 2s));
    const DisplayObject* hand = Driver::find("dragHint");
    // Where it presses, on a thing on offer, and where it rests at the end of its stroke.
    const Point from = hand->position();
    ASSERT_TRUE(app->waitUntil([&] { return !(hand->position() == from); }, 1s)) << "the hand did not move";
    Point rest = hand->position();
    for (int still = 0; still < 3 && hand->isOnStage();) {
        app->wait(Seconds(1.0 / 30));
        still = hand->position() == rest ? still + 1 : 0;
        rest = hand->position();
    }
    const auto pressed = std::ranges::min_element(view.things, {}, [&](const Ref<DisplayObject>& thing) {
        return (hand->parent()->globalToLocal(thing->stageBounds().center()) - from).length();
    });
    ASSERT_NE(pressed, view.things.end());
    const auto* figure = dynamic_cast<const Sprite*>(view.zones.front().get());
    ASSERT_TRUE(figure);
    const DisplayObject* place = figure->find((*pressed)->name);
    ASSERT_TRUE(place) << (*pressed)->name << " has no place on the figure";
    // On the stage, to a pixel or two, as the hand's way is reckoned in the scene's design units.
    const Point worn = place->stageBounds().center();
    const Point ends = hand->parent()->localToGlobal(rest);
    EXPECT_LT((ends - worn).length(), 2) << (*pressed)->name << " taken to " << ends.x << "," << ends.y
                                         << ", and worn at " << worn.x << "," << worn.y;
}

INSTANTIATE_TEST_SUITE_P(Every, FittingHandTest, testing::Values("summerClothes", "everydayClothes", "body", "face"));

}  // namespace
}  // namespace kz
