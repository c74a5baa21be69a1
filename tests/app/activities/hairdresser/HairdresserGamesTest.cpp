#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "app/activities/ActivityController.h"
#include "app/activities/hairdresser/comp/HairdresserCompController.h"
#include "app/activities/hairdresser/exp/HairdresserExpView.h"
#include "app/controller/KivoSREngineManager.h"
#include "app/model/ActivityContent.h"
#include "app/model/account/AccountManager.h"
#include "catalogue/Catalogue.h"
#include "players/Players.h"
#include "runtime/core/Text.h"
#include "runtime/display/Bitmap.h"
#include "support/AppTest.h"
#include "support/Mouths.h"

namespace kz {
namespace {

[[nodiscard]] const ActivitySummary& summary() {
    return *AccountManager::currentAccountSelected->currentActivitySummary;
}

// The hairstyles of the salon's art, as the game reads them.
std::vector<std::string> hairstyles() {
    std::vector<std::string> styles;
    for (const std::string& label : ActivityView::getClip("icons")->labels()) styles.push_back(label);
    return styles;
}

class HairdresserCompTest : public AppTest {
protected:
    HairdresserCompView& start(int level) {
        startGame(launch({.machine = {.edition = "english"}}), "hairdresser", "comp", level);
        view = runningGame()->aview.as<HairdresserCompView>();
        return *view;
    }

    [[nodiscard]] std::vector<Ref<MovieClip>> faceUp(bool wanted) const {
        std::vector<Ref<MovieClip>> found;
        for (const auto& child : view->ui->get<Sprite>("cards").children()) {
            const auto card = child.as<MovieClip>();
            if (card->child("turning.containerIllu").visible && view->isWanted(*card) == wanted) found.push_back(card);
        }
        return found;
    }

    Ref<HairdresserCompView> view;
};

// Whatever kind of hair is asked for, three customers of the twelve have it: a colour's only three, three of a
// texture's eight or of a length's twelve.
TEST_F(HairdresserCompTest, EveryDealHoldsExactlyThreeFacesWithTheKindOfHairAsked) {
    start(2);
    const std::vector<std::string> styles = hairstyles();
    ASSERT_EQ(styles.size(), 24U);
    for (const auto& [key, having] : {std::pair{"red_hair", 3},
                                      {"curly_hair", 8},
                                      {"wavy_hair", 8},
                                      {"long_hair", 12},
                                      {"short_hair", 12},
                                      {"gray_hair", 3},
                                      {"white_hair", 3}}) {
        const std::string feature = HairdresserCompView::featureOf(key);
        EXPECT_EQ(
            std::ranges::count_if(styles, [&](const auto& s) { return HairdresserCompView::hasFeature(s, feature); }),
            having)
            << key;
        for (int round = 0; round < 20; ++round) {
            const std::vector<std::string> dealt = HairdresserCompView::deal(styles, feature);
            ASSERT_EQ(dealt.size(), 12U);
            EXPECT_EQ(std::ranges::count_if(dealt,
                                            [&](const auto& s) { return HairdresserCompView::hasFeature(s, feature); }),
                      3)
                << key;
            EXPECT_EQ(std::set<std::string>(dealt.begin(), dealt.end()).size(), 12U);
        }
    }
    EXPECT_FALSE(HairdresserCompView::hasFeature("blond_straight_long", "long_hair"));
    EXPECT_FALSE(HairdresserCompView::hasFeature("gray_wavy_long", "white"));
}

// The salon's three customers have the kind of hair asked for and nothing else in common, whatever the word: three
// long-haired ones that were all straight too would ask for two words at once. Nor do two of them have the same
// colour, unless the colour is asked: two grey heads of three would be named "grey".
TEST_F(HairdresserCompTest, TheThreeCustomersShareOnlyTheKindOfHairAsked) {
    start(2);
    const std::vector<std::string> styles = hairstyles();
    const auto parts = [](const std::string& style) {
        const std::size_t first = style.find('_'), second = style.find('_', first + 1);
        return std::array{style.substr(0, first), style.substr(first + 1, second - first - 1),
                          style.substr(second + 1)};
    };
    for (const std::string& key : ActivityContent::themeWords()) {
        const std::string feature = HairdresserCompView::featureOf(key);
        for (int round = 0; round < 20; ++round) {
            const std::vector<std::string> three = HairdresserCompView::sharingOnly(styles, feature);
            ASSERT_EQ(three.size(), 3U) << key;
            int shared = 0;
            for (std::size_t part = 0; part < 3; ++part) {
                const std::string each = parts(three[0])[part];
                if (parts(three[1])[part] == each && parts(three[2])[part] == each) {
                    ++shared;
                    EXPECT_EQ(each, feature) << key;
                }
            }
            EXPECT_EQ(shared, 1) << key << ": " << three[0] << " " << three[1] << " " << three[2];
            if (parts(three[0])[0] != feature) {
                const std::set colours{parts(three[0])[0], parts(three[1])[0], parts(three[2])[0]};
                EXPECT_EQ(colours.size(), 3U) << key << ": " << three[0] << " " << three[1] << " " << three[2];
            }
        }
    }
}

// A face without it shakes and is a mistake, and stays, its cross on that card but off every customer's face; one with
// it turns over and takes no more touches; the third is the good answer, and the next kind of hair comes 1.5 s after
// it.
TEST_F(HairdresserCompTest, TheThirdFaceFoundIsTheGoodAnswerAndAWrongOneShakesAndStays) {
    start(3);
    app->wait(500ms);
    const std::string target = view->target();
    ASSERT_FALSE(target.empty());
    const Ref<MovieClip> wrong = faceUp(false).front();
    const double home = wrong->x;
    const Rect touched = wrong->stageBounds();
    ASSERT_TRUE(app->touch(wrong));
    EXPECT_EQ(summary().errors(), 1);
    app->wait(100ms);
    const auto& marks = view->activityInterface->get<Sprite>("marks");
    ASSERT_THAT(marks.children(), testing::SizeIs(1));
    const Rect cross = marks.children().front()->stageBounds();
    EXPECT_TRUE(touched.contains(cross.center())) << cross.x << "," << cross.y << " beside the card";
    for (const auto& card : view->ui->get<Sprite>("cards").children()) {
        const auto& icon = dynamic_cast<const Sprite&>(card.as<MovieClip>()->child("turning.containerIllu").childAt(0));
        const Rect face = icon.get<DisplayObject>("portrait").stageBounds();
        EXPECT_FALSE(face.contains(cross.center())) << "on a face";
    }
    app->wait(200ms);
    EXPECT_EQ(wrong->x, home);
    EXPECT_TRUE(wrong->child("turning.containerIllu").visible);

    const Ref<MovieClip> first = faceUp(true).front();
    ASSERT_TRUE(app->touch(first));
    EXPECT_EQ(first->child("turning.imageCard").currentLabel(), "verso");
    EXPECT_FALSE(first->child("turning.containerIllu").visible);
    ASSERT_TRUE(app->touch(first));
    EXPECT_EQ(faceUp(true).size(), 2U) << "a found face counts once";
    for (int found = 0; found < 2; ++found) ASSERT_TRUE(app->touch(faceUp(true).front()));
    EXPECT_EQ(summary().goodAnswers(), 1);
    EXPECT_EQ(summary().errors(), 1);
    ASSERT_TRUE(app->waitUntil([&] { return !view->target().empty(); }, 2s));
    EXPECT_EQ(faceUp(true).size(), 3U);
}

// Level 1 is the memory game on cards whose faces are the word book's pictures: dealt face down, turned to their
// face and back.
TEST_F(HairdresserCompTest, AtLevelOneTheCardsArePairsOfWordPicturesTurnedFromTheirBacks) {
    startGame(launch({.machine = {.edition = "spanish"}}), "hairdresser", "comp", 1);
    auto* memory = dynamic_cast<MemoryView*>(runningGame()->aview.get());
    ASSERT_TRUE(memory);
    const auto cards = Driver::findAll<MemoryCard>(*memory);
    ASSERT_EQ(cards.size(), 12U);
    // The card's art, turning inside it.
    const auto art = [](const MemoryCard& card, const char* part) -> MovieClip& {
        return dynamic_cast<MovieClip&>(card.childAt(0)).child(std::string("turning.") + part);
    };
    for (const auto& card : cards) {
        EXPECT_FALSE(card->isSoundCard);
        EXPECT_EQ(art(*card, "imageCard").currentLabel(), "verso");
        EXPECT_FALSE(art(*card, "containerIllu").visible);
        const MovieClip& face = art(*card, "containerIllu");
        ASSERT_EQ(face.numChildren(), 1);
        EXPECT_TRUE(dynamic_cast<const Bitmap*>(&face.childAt(0))) << "the word book's picture";
    }
    app->wait(500ms);
    ASSERT_TRUE(app->touch(cards.front()));
    app->wait(300ms);
    EXPECT_EQ(art(*cards.front(), "imageCard").currentLabel(), "recto");
    EXPECT_TRUE(art(*cards.front(), "containerIllu").visible);
}

class HairdresserExpTest : public AppTest {
protected:
    static std::string phrase(const std::string& key) {
        const auto& words = Catalogue::find(Language::english, "hairdresser")->words;
        return Text::lower(std::ranges::find(words, key, &Catalogue::Word::key)->phrase);
    }
    // A recognition that comes all the same, as from a button pressed just before the answer or the skip.
    static void hear(const std::string& key) { KivoSREngineManager::resultReceived.dispatch({phrase(key)}); }
};

// From a good answer or a skip until the next customers, nothing is judged: the button is greyed, and the kind of
// hair heard again counts neither twice nor as a mistake.
TEST_F(HairdresserExpTest, NothingIsJudgedFromAGoodAnswerOrASkipUntilTheNextCustomers) {
    startGame(launch({.machine = {.edition = "english"}}), "hairdresser", "exp", 2);
    auto& view = dynamic_cast<HairdresserExpView&>(*runningGame()->aview);
    const std::string named = view.target();
    while (summary().goodAnswers() == 0) play(*app, Skill::perfect, 100ms);
    EXPECT_FALSE(view.soundTool->takesTaps());
    EXPECT_EQ(view.ui->child("character").currentLabel(), "onGoodAnswer");
    hear(named);
    app->wait(300ms);
    EXPECT_EQ(summary().goodAnswers(), 1);
    EXPECT_EQ(summary().errors(), 0);
    ASSERT_TRUE(app->waitUntil([&] { return !view.target().empty(); }, 1500ms));
    // The button comes back once the next customers have sat down.
    EXPECT_TRUE(app->waitUntil([&] { return view.soundTool->takesTaps(); }, 3s));

    const std::string skipped = view.target();
    ASSERT_TRUE(app->waitUntil([&] { return view.target().empty(); }, 21s)) << "skipped";
    EXPECT_EQ(view.ui->child("character").currentLabel(), "onBadAnswer");
    hear(skipped);
    app->wait(300ms);
    EXPECT_EQ(summary().goodAnswers(), 1);
    EXPECT_EQ(summary().errors(), 0);
    ASSERT_TRUE(app->waitUntil([&] { return !view.target().empty(); }, 2s));
    EXPECT_THAT(view.customers(), testing::SizeIs(3));
}

// At a skip the cut goes wrong: a tuft sticks up on each customer's head, seen from behind as in the mirror, where
// they look surprised, the glad face replaced whole in one frame so that no face shows two mouths. Then they stand
// up and walk off to the side, out of the screen and out of the mirrors' glass, before the next ones come; none sinks
// through its chair.
TEST_F(HairdresserExpTest, AtASkipTheCutGoesWrongOnTheHeadsThenTheCustomersWalkOffToTheSide) {
    startGame(launch({.machine = {.edition = "english"}}), "hairdresser", "exp", 1);
    auto& view = dynamic_cast<HairdresserExpView&>(*runningGame()->aview);
    const auto customer = [&](const char* where, int index) -> MovieClip& {
        return view.ui->child(where + std::to_string(index));
    };
    // Which of the two drawings of a customer shows: as cut, or gone wrong.
    const auto wrongCut = [](const MovieClip& shown) {
        const auto* glad = shown.find<DisplayObject>("glad");
        const auto* oops = shown.find<DisplayObject>("oops");
        EXPECT_TRUE(glad && oops);
        if (!glad || !oops) return false;
        EXPECT_NE(glad->visible, oops->visible) << "both faces or none";
        return oops->visible;
    };
    for (int index = 0; index < 3; ++index) {
        EXPECT_FALSE(wrongCut(customer("mirrors.mirror", index))) << index;
        EXPECT_FALSE(wrongCut(customer("back", index))) << index;
    }
    ASSERT_TRUE(app->waitUntil([&] { return view.target().empty(); }, 21s)) << "skipped";
    std::vector<double> seatedY;
    for (int index = 0; index < 3; ++index) seatedY.push_back(customer("back", index).y);
    for (Seconds waited = 0s; waited < 1400ms; waited += Seconds(1.0 / framesPerSecond)) {
        for (int index = 0; index < 3; ++index) {
            EXPECT_TRUE(wrongCut(customer("mirrors.mirror", index))) << index << " in the mirror";
            EXPECT_TRUE(wrongCut(customer("back", index))) << index << " on the head";
            EXPECT_LE(customer("back", index).y, seatedY[index] + 0.5) << "sinks " << index;
        }
        // Olivia's sorry face has a mouth of its own: the lip-sync one stays away until it ends.
        if (view.ui->child("character").currentLabel() == "onBadAnswer") {
            for (const auto& mouth : mouthsOf(view)) EXPECT_FALSE(mouth->isShown()) << "two mouths";
        }
        app->wait(Seconds(1.0 / framesPerSecond));
    }
    ASSERT_TRUE(view.target().empty());
    for (int index = 0; index < 3; ++index) {
        const std::string number = std::to_string(index);
        EXPECT_LE(view.ui->child("back" + number).stageBounds().right(), 0) << index;
        EXPECT_FALSE(view.ui->child("mirrors.mirror" + number)
                         .stageBounds()
                         .intersects(view.ui->child("mirrors.glass" + number).stageBounds()))
            << index;
    }
    ASSERT_TRUE(app->waitUntil([&] { return !view.target().empty(); }, 1s));
}

}  // namespace
}  // namespace kz
