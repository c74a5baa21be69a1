/*
 * Lets the flash card show run in simulated time and compares the words written and spoken with
 * the theme's vocabulary. The other test closes the show early and follows the theme music, which
 * is paused during the show and fades back in afterwards. wordsHeard() empties the log of sounds,
 * so each call reports only what was played since the one before.
 */
#include <gmock/gmock.h>

#include "app/model/ActivityContent.h"
#include "app/sound/SoundManager.h"
#include "runtime/sound/SoundLibrary.h"
#include "support/MenuTest.h"

namespace kz {
namespace {

class FlashCardTest : public MenuTest {
protected:
    std::vector<std::string> wordsHeard() {
        std::vector<std::string> words;
        for (const std::string& id : app->takeSounds()) {
            // "kivobook-apple" gives "apple". The cut is at the first hyphen, so hyphens within
            // the word survive.
            if (id.starts_with("kivobook-")) words.push_back(id.substr(id.find('-') + 1));
        }
        return words;
    }
};

TEST_F(FlashCardTest, ShowsAndSaysEveryWordInOrderThenReplays) {
    openPlace(launch(), "flashcards", "pets");
    const auto& words = ActivityContent::getThemeVocabularyList("pets");
    const auto& card = dynamic_cast<MovieClip&>(dynamic_cast<Sprite&>(*Driver::topScreen()).childAt(1));
    std::vector<std::string> written;
    ASSERT_TRUE(app->waitUntil([] { return isShown("word"); }));
    // This moves the readings away from the moment the card changes; they then follow at the pace
    // of one word every 4730 ms.
    app->wait(1s);
    for (int background = 1; written.size() < words.size(); app->wait(4730ms)) {
        written.push_back(textOf("word"));
        // exchange returns the background of the previous word and stores the present one, so two
        // words in a row may not share a background.
        EXPECT_NE(std::exchange(background, card.currentFrame()), card.currentFrame());
        EXPECT_TRUE(soundLibrary().isPlaying("flashcard"));
    }
    EXPECT_EQ(wordsHeard(), words);
    EXPECT_THAT(written, testing::Contains("El gato"));
    EXPECT_FALSE(soundLibrary().isPlaying("flashcard"));

    app->tap("btnReplay");
    app->wait(6s);
    EXPECT_FALSE(isShown("btnReplay"));
    EXPECT_EQ(wordsHeard(), std::vector{words.front()});
    EXPECT_NEAR(soundLibrary().channel("flashcard")->volume(), 0.25, 0.001);
}

TEST_F(FlashCardTest, ClosingSilencesTheShowAndBringsTheThemeMusicBackInFull) {
    using SoundManager::themeSound;
    openPlace(launch(), "flashcards", "pets");
    EXPECT_TRUE(soundLibrary().isPaused(themeSound));
    // Just before the first word is spoken; the second press must not reach the menu.
    ASSERT_TRUE(app->waitUntil([] { return isShown("word"); }));
    app->back();
    app->back();
    app->wait(1500ms);
    EXPECT_EQ(Driver::screen(), "ActivitySelectionView");
    // Nothing may be spoken after closing, although the first word was about to be.
    EXPECT_THAT(wordsHeard(), testing::IsEmpty());
    EXPECT_FALSE(soundLibrary().isPlaying("flashcard"));
    EXPECT_LT(soundLibrary().channel(themeSound)->volume(), SoundManager::themeVolume / 2);

    // Opened again while the music is still rising.
    app->tap("btnFlashcard");
    app->tap("btnClose");
    // The second closing interrupts the first rise in volume; the music must still end up playing
    // at its full level.
    app->wait(4500ms);
    EXPECT_TRUE(soundLibrary().isPlaying(themeSound));
    EXPECT_NEAR(soundLibrary().channel(themeSound)->volume(), SoundManager::themeVolume, 0.001);
}

}  // namespace
}  // namespace kz
