#include <gmock/gmock.h>

#include "app/activities/ActivityController.h"
#include "app/activities/alphabet/comp/AlphabetCompController.h"
#include "app/activities/alphabet/exp/AlphabetExpView.h"
#include "app/activities/speaking/ExpView.h"
#include "app/model/ActivityContent.h"
#include "app/model/account/AccountManager.h"
#include "app/sound/SoundManager.h"
#include "app/utils/ResolutionTools.h"
#include "drive/Places.h"
#include "players/Players.h"
#include "runtime/core/Text.h"
#include "runtime/text/TextField.h"
#include "support/AppTest.h"
#include "support/Mouths.h"

namespace kz {
namespace {

class AlphabetGamesTest : public AppTest {
protected:
    static int errors() { return AccountManager::currentAccountSelected->currentActivitySummary->errors(); }

    // Drags the tile of that letter onto the bubble and lets it go.
    void dropLetter(ActivityView& view, const std::string& letter) {
        for (const auto& tile : view.ui->child("letterCont").children()) {
            if (dynamic_cast<Sprite&>(*tile).textField("letter").text() != letter) continue;
            ASSERT_TRUE(app->grab(tile));
            app->glideTo(view.ui->child("bubble.hitZone").stageBounds().center(), 300ms);
            return app->release();
        }
        FAIL() << "no tile shows " << letter;
    }
    // A letter on the board that is not the one asked.
    static std::string otherLetter(const ActivityView& view) {
        for (const auto& tile : view.ui->child("letterCont").children()) {
            const std::string letter = dynamic_cast<Sprite&>(*tile).textField("letter").text();
            if (letter != view.target()) return letter;
        }
        return {};
    }
};

struct Edition {
    const char* name;
    std::size_t words;
    const char* hardest;
};

void PrintTo(const Edition& edition, std::ostream* out) {
    *out << edition.name;
}

class AlphabetArtTest : public AlphabetGamesTest, public testing::WithParamInterface<Edition> {};

// The bubble's pictures hold the edition's words, every letter asked in them is one of the alphabet's, and the writer
// says when his face is free: at rest, and at the end of each reaction.
TEST_P(AlphabetArtTest, HoldsTheWordsOfTheEditionAndSendsWhatPlayWaitsFor) {
    const auto [edition, count, hardest] = GetParam();
    startGame(launch({.machine = {.edition = edition}}), "alphabet", "comp", 1);
    const auto decor = ActivityView::getClip("decor");
    const auto words = spelledWords(decor->child("bubble.completeWords"));
    EXPECT_EQ(words.size(), count);
    EXPECT_NE(std::ranges::find(words, std::string(hardest), &SpelledWord::word), words.end());
    for (const SpelledWord& spelled : words) {
        for (const int place : spelled.askable) {
            const std::string letter = Text::slice(spelled.word, place, 1);
            EXPECT_THAT(ActivityContent::themeWords(), testing::Contains(letter)) << spelled.word << place;
            EXPECT_EQ(Text::slice(spelled.word, 0, place).find(letter), std::string::npos)
                << spelled.word << ": the frame names the letter's first place";
        }
    }

    Owner listening;
    MovieClip& writer = decor->child("char");
    int free = 0;
    writer.on("complete").add(&listening, [&] { ++free; });
    stage().addChild(decor);
    app->wait(100ms);
    EXPECT_EQ(free, 1) << "at rest";
    for (const char* label : {"goodAnswer", "wrongAnswer"}) {
        free = 0;
        writer.gotoAndPlay(label);
        EXPECT_TRUE(app->waitUntil([&] { return free > 0; }, 1500ms)) << label;
    }
    decor->removeFromParent();
}

INSTANTIATE_TEST_SUITE_P(Every, AlphabetArtTest,
                         testing::Values(Edition{"english", 12, "twenty"}, Edition{"spanish", 10, "viña"},
                                         Edition{"french", 10, "joyeux"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A good letter fills the gap, the writer is glad with his mouth away until his face is free, and the next word comes
// 2.7 s after the drop. A wrong letter, at level 2 as at level 1, only makes him sorry: no mark, no sound but his,
// no mistake booked, and the word stays.
TEST_F(AlphabetGamesTest, AGoodLetterBringsTheNextWordAfterTheWritersReactionAndAWrongOneOnlySaddensHim) {
    startGame(launch({.machine = {.edition = "english"}}), "alphabet", "comp", 2);
    ActivityView& view = *runningGame()->aview;
    ASSERT_TRUE(
        app->waitUntil([&] { return view.ui->textField("bubble.word").text().find('_') != std::string::npos; }));
    app->wait(700ms);
    const std::string gapped = view.ui->textField("bubble.word").text();
    const std::string asked = view.target();
    const auto mouths = mouthsOf(view);
    ASSERT_EQ(mouths.size(), 1U);
    const auto& marks = view.activityInterface->get<Sprite>("marks");

    app->takeSounds();
    dropLetter(view, otherLetter(view));
    EXPECT_EQ(view.ui->child("char").currentLabel(), "wrongAnswer");
    app->wait(200ms);
    EXPECT_FALSE(mouths[0]->visible) << "his face is his own while he is sorry";
    EXPECT_EQ(marks.numChildren(), 0) << "a wrong letter shows no mark";
    const auto sounds = app->takeSounds();
    EXPECT_THAT(sounds, testing::Contains("writer_unhappy"));
    EXPECT_THAT(sounds, testing::Not(testing::Contains(SoundManager::wrongAnswerSound)));
    EXPECT_EQ(errors(), 0);
    EXPECT_TRUE(app->waitUntil([&] { return view.ui->child("char").currentLabel() == "idle"; }, 1500ms));
    app->wait(50ms);
    EXPECT_TRUE(mouths[0]->visible);
    app->wait(1000ms);
    EXPECT_EQ(view.ui->textField("bubble.word").text(), gapped);
    EXPECT_EQ(view.target(), asked);

    dropLetter(view, asked);
    const Seconds dropped = now();
    EXPECT_EQ(view.ui->child("char").currentLabel(), "goodAnswer");
    EXPECT_EQ(view.ui->textField("bubble.word").text().find('_'), std::string::npos) << "the gap is filled";
    app->wait(500ms);
    EXPECT_FALSE(mouths[0]->visible) << "his face is his own while he is glad";
    EXPECT_TRUE(app->waitUntil([&] { return view.ui->child("char").currentLabel() == "idle"; }, 1500ms));
    app->wait(50ms);
    EXPECT_TRUE(mouths[0]->visible);
    EXPECT_TRUE(app->waitUntil([&] { return !view.target().empty(); }, 3s));
    EXPECT_NEAR((now() - dropped).count(), 2.7, 0.1) << "the next word";
    EXPECT_EQ(errors(), 0);
}

// The books stand at their heights in turn and each arrives where the first did; a letter named puts one more in
// William's arms, and a skip makes him drop them all.
TEST_F(AlphabetGamesTest, BooksCycleTheirHeightsAndTheWriterCarriesWhatIsNamed) {
    startGame(launch({.machine = {.edition = "spanish"}}), "alphabet", "exp", 1);
    const Ref<ActivityView> view = runningGame()->aview;
    const MovieClip& books = view->ui->child(alphabetWalk.itemContainer);
    const auto carried = [&] {
        int shown = 0;
        for (const auto& book : view->ui->child(std::string("char.") + alphabetWalk.carriedGroup).children())
            shown += book->alpha > 0.5 ? 1 : 0;
        return shown;
    };
    for (int placed = 0; placed < 5; ++placed) {
        SCOPED_TRACE(placed);
        app->wait(2300ms);
        const auto& book = dynamic_cast<const MovieClip&>(*books.children().back());
        EXPECT_EQ(book.textField("letter").text(), view->target());
        EXPECT_EQ(book.y, ResolutionTools::posY(bookHeights[placed % 4]));
        EXPECT_NEAR(books.x + book.x, ResolutionTools::posX(686), 1);
        EXPECT_EQ(carried(), placed);
        ASSERT_FALSE(playToNextWord(*app, Skill::perfect).empty());
    }
    // A skip: he sets off at once, so that the next book, which comes in from beyond the edge, stands where the others
    // did within a second of its letter being asked, and the button is back.
    ASSERT_FALSE(playToNextWord(*app, Skill::idle).empty());
    const auto expView = view.as<ExpView>();
    ASSERT_TRUE(expView);
    EXPECT_TRUE(app->waitUntil([&] { return expView->soundTool->takesTaps(); }, 1200ms));
    const auto& next = dynamic_cast<const MovieClip&>(*books.children().back());
    EXPECT_EQ(next.textField("letter").text(), view->target());
    EXPECT_NEAR(books.x + next.x, ResolutionTools::posX(686), 1);
    app->wait(1200ms);
    EXPECT_EQ(carried(), 0);
}

}  // namespace
}  // namespace kz
