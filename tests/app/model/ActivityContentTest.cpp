/*
 * Checks which themes are on offer at a given time, how many words they hold and how words are
 * translated. The answers depend on global state: the app id and the store flag in Constants, the
 * machine's clock and the themes selected in AccountManager. Each test sets these in steps, so a
 * later expectation relies on the assignments above it.
 */
#include "app/model/ActivityContent.h"

#include "app/model/account/AccountManager.h"
#include "app/model/constants/Constants.h"
#include "app/model/languages/TranslationManager.h"
#include "support/RuntimeTest.h"

namespace kz {
namespace {

using namespace ActivityContent;
using namespace TranslationManager;

class ActivityContentTest : public RuntimeTest {};

TEST_F(ActivityContentTest, OnlyAnEnglishStoreBuildWaitsForARelease) {
    constexpr auto shapesRelease = 1448924400s;
    Constants::APP_ID = "KivoZamEnglish";
    Constants::APP_STORE_VERSION = true;
    machine.clock().setUnixTime(shapesRelease - 1s);
    // One second before the release it is 22:59:59 UTC on November 30th. An offset of one hour
    // moves the release itself to midnight, so the same theme is now announced for December 1st:
    // the date is shown in local time.
    EXPECT_EQ(getThemeAvailabilityDate("shapes"), "NOVEMBER 30TH");
    machine.clock().setUtcOffset(1h);
    EXPECT_EQ(getThemeAvailabilityDate("shapes"), "DECEMBER 1ST");
    EXPECT_EQ(getThemesAvailableList().size(), 18U);

    machine.clock().setUnixTime(shapesRelease);
    EXPECT_TRUE(isThemeAvailable("shapes"));
    machine.clock().setUnixTime(1451655864s);
    EXPECT_EQ(getThemeSelectionList().at(19).theme, "verbs") << "released themes come first";

    Constants::APP_STORE_VERSION = false;
    // Without the store flag a theme does not wait for its date. livingRoom stays unavailable even
    // so; its word list is empty, as the next test shows.
    EXPECT_TRUE(isThemeAvailable("beach"));
    EXPECT_FALSE(isThemeAvailable("livingRoom"));

    Constants::APP_ID = "KivoZamSpanish";
    EXPECT_EQ(getThemeAvailabilityDate("beach"), AVAILABLE);
}

TEST_F(ActivityContentTest, TheSpanishAlphabetGainsALetter) {
    EXPECT_EQ(getThemeWordsLength("alphabet"), 26);
    handleSpanishGN();
    EXPECT_EQ(getThemeWordsLength("alphabet"), 27);
    // Positions count from 0: a to n take 0 to 13, so the new letter comes right after n and moves
    // the rest up by one.
    EXPECT_EQ(getThemeVocabularyList("alphabet").at(14), "ñ");
    EXPECT_EQ(getThemeWordsLength("livingRoom"), 0);
}

TEST_F(ActivityContentTest, WordsAreTranslatedInThePetsThemeOrElseTheSelectedOne) {
    Constants::APP_ID = "KivoZamSpanish";
    EXPECT_EQ(getTranslation("hat"), "hat");
    AccountManager::currentThemeSelected = "winterClothes";
    EXPECT_EQ(getTranslation("hat"), "gorro");
    AccountManager::currentMyKivoThemeSelected = "everydayClothes";
    EXPECT_EQ(getTranslation("hat"), "sombrero");
    // The pet's theme has no such word, and the selected theme is not tried as a second choice,
    // although it does know "boots". The word comes back untranslated.
    EXPECT_EQ(getTranslation("boots"), "boots");

    EXPECT_EQ(getSpelling("winterClothes", "boots"), "las botas");
    EXPECT_EQ(getThemeTranslation("weather"), "El tiempo");
    EXPECT_EQ(getThemeTranslation("insects"), "");
}

}  // namespace
}  // namespace kz
