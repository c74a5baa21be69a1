#include <gmock/gmock.h>

#include <algorithm>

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

// Any thing that the figure lacks fits at level 1, but the card singles one out from the start, and ticks off each
// once it is on, so that the child always knows which to bring.
TEST_P(FittingOrderCardTest, RingsTheThingToFitNowAndTicksOffThoseFitted) {
    startGame(launch(), GetParam(), "comp", 1);
    auto& view = dynamic_cast<DropView&>(*runningGame()->aview);
    ASSERT_TRUE(app->waitUntil([&] { return view.takesDrops() && !view.zones.empty(); }));
    const MovieClip& card = view.ui->child("sign");
    ASSERT_TRUE(card.visible);
    std::vector<std::string> words;
    for (const auto& thing : view.things) words.push_back(thing->name);
    std::vector<std::string> fitted;
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(app->waitUntil([&] { return cardShowing(card, words, "ring").size() == 1; }))
            << "one thing ringed, after " << round << " fitted";
        const std::string ringed = cardShowing(card, words, "ring").front();
        EXPECT_EQ(ringed, view.target()) << "the card rings another thing than the one whose word is said";
        EXPECT_EQ(cardShowing(card, words, "done"), fitted);
        const auto thing =
            std::ranges::find_if(view.things, [&](const auto& offered) { return offered->name == ringed; });
        ASSERT_NE(thing, view.things.end()) << ringed << " is on the card but not on offer";
        ASSERT_TRUE(app->carry(*thing, view.zones.front()->stageBounds().center()));
        fitted.push_back(ringed);
        ASSERT_TRUE(app->waitUntil([&] { return cardShowing(card, words, "done").size() == fitted.size(); }))
            << ringed << " fitted but not ticked off";
        EXPECT_TRUE(cardShowing(card, words, "ring").empty() || cardShowing(card, words, "ring").front() != ringed);
        std::ranges::sort(fitted);
    }
}

// A child who brings another thing the figure lacks than the one asked is right at level 1, and is then asked for a
// thing still lacking, ringed on the card, until the figure has them all; never for one already on.
TEST_P(FittingOrderCardTest, AfterAnotherThingThanTheOneAskedAsksOnlyForThoseStillLacking) {
    startGame(launch(), GetParam(), "comp", 1);
    auto& view = dynamic_cast<DropView&>(*runningGame()->aview);
    ASSERT_TRUE(app->waitUntil([&] { return view.takesDrops() && !view.zones.empty(); }));
    const MovieClip& card = view.ui->child("sign");
    const Ref<DisplayObject> figure = view.zones.front();
    std::vector<std::string> words, lacking;
    for (const auto& thing : view.things) words.push_back(thing->name);
    for (const std::string& word : words) {
        const auto* pictured = card.find<MovieClip>(word);
        if (pictured && pictured->visible) lacking.push_back(word);
    }
    const std::size_t wanted = lacking.size();
    ASSERT_GE(wanted, 2u);
    while (!lacking.empty()) {
        ASSERT_TRUE(app->waitUntil([&] { return !view.target().empty(); })) << lacking.size() << " lacking, none asked";
        ASSERT_EQ(cardShowing(card, words, "ring").size(), 1u);
        const std::string asked = view.target();
        ASSERT_TRUE(std::ranges::find(lacking, asked) != lacking.end()) << asked << " asked for, but already on";
        EXPECT_EQ(cardShowing(card, words, "ring").front(), asked);
        const std::string brought =
            lacking.size() > 1 ? (lacking.front() == asked ? lacking[1] : lacking.front()) : asked;
        const auto thing =
            std::ranges::find_if(view.things, [&](const auto& offered) { return offered->name == brought; });
        ASSERT_NE(thing, view.things.end());
        ASSERT_TRUE(app->carry(*thing, figure->stageBounds().center()));
        std::erase(lacking, brought);
        EXPECT_TRUE(app->waitUntil([&] { return cardShowing(card, words, "done").size() + lacking.size() == wanted; }))
            << brought << " fitted but not ticked off";
    }
}

INSTANTIATE_TEST_SUITE_P(Every, FittingOrderCardTest, testing::Values("face", "summerClothes"));

}  // namespace
}  // namespace kz
