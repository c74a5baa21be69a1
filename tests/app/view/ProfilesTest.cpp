/*
 * Covers the life of a child's profile: the rule for names, the wizard that makes one, the row of
 * cards that opens one, deleting and editing. The tests work through taps, swipes and typing, then
 * read the result from AccountManager, whose currentAccountSelected is empty until a profile is
 * opened. Profiles made by the launch have their numbers as ids, from "0" up, and those ids also
 * name the cards in the row.
 */
#include "app/kzlayout/NativeText.h"
#include "app/model/dataschemes/UserData.h"
#include "app/sprites/Button.h"
#include "app/view/interfaces/AccountCreationView.h"
#include "support/MenuTest.h"

namespace kz {
namespace {

using AccountManager::currentAccountSelected;
using ProfilesTest = MenuTest;

TEST(ProfileName, NeedsAPlainLetterAndAllowsOnlyLatinLettersHyphensAndBlanks) {
    for (const char* name : {"Zoé", "Jean-Éric", "Ana Luz", " a"})
        EXPECT_TRUE(AccountCreationView::isValidName(name)) << name;
    // An accented letter is allowed but does not count as the plain one that a name needs, so "éè"
    // fails where "Zoé" passes. Digits, apostrophes and the Polish Ł are refused wherever they
    // stand.
    for (const char* name : {"", "éè", "- -", "Bob2", "Łukasz", "O'Neil"})
        EXPECT_FALSE(AccountCreationView::isValidName(name)) << name;
}

TEST_F(ProfilesTest, TheWizardKeepsPetAndLastValidNameAcrossItsStepsAndOpensTheProfile) {
    launchWithProfiles(0);
    app->tap("btnPlay");
    app->back();
    app->waitForScreen("HomeView");
    EXPECT_TRUE(Driver::findAll<AccountCreationView>().empty());

    app->tap("btnPlay");
    app->tap("btnNext");
    EXPECT_FALSE(shown<Button>("btnNext").isActivated());
    app->tap("avatar009");
    app->tap("btnNext");
    // The 7 makes the name invalid and turns the button off. After a step back and forward the
    // field holds the last valid name, with its capitals put in: "Zoé Ann".
    app->type("zoé ann7");
    EXPECT_FALSE(shown<Button>("btnCreateAccount").isActivated());
    app->back();
    EXPECT_TRUE(isShown("avatar009.selection"));
    app->tap("btnNext");
    EXPECT_EQ(shown<NativeText>("nameTF").text(), "Zoé Ann");
    app->type("abelle");
    app->tap("btnCreateAccount");

    EXPECT_EQ(Driver::screen(), "SectionSelectionView");
    // Typing "abelle" after "Zoé Ann" would give 13 characters, but the name ends after 11.
    EXPECT_EQ(currentAccountSelected->username, "Zoé Annabel");
    EXPECT_EQ(shown("btnMyKivoSection.kivo.personalItems").currentLabel(), "pestu_normal");
    app->back();
    EXPECT_FALSE(currentAccountSelected);
}

TEST_F(ProfilesTest, ALongRowMovesOneCardASwipeAndATapOpensOnlyACard) {
    launchWithProfiles(4);
    openPlace(*app, "profiles");
    const Point middle = middleOf("avatarContainer.2");
    EXPECT_NEAR(middle.x, 667, 10);
    // Each swipe starts from where the last one ended. From card 2, -300 moves to 3 and no
    // further; -40 stays there, as 3 is the last; 40 is enough to return to 2; and 300 again moves
    // by just one, to 1.
    for (const auto& [move, centred] : {std::pair{-300.0, "3"}, {-40.0, "3"}, {40.0, "2"}, {300.0, "1"}}) {
        app->drag(middle, middle + Point{move, 0});
        app->wait(1100ms);
        EXPECT_NEAR(middleOf(std::string("avatarContainer.") + centred).x, middle.x, 1) << move;
    }
    app->tap(middleOf("title"));
    EXPECT_FALSE(currentAccountSelected);
    // A movement of 15 is still taken as a tap, so it opens card 1, which the last swipe left in
    // the middle.
    app->drag(middle, middle + Point{15, 0});
    EXPECT_EQ(currentAccountSelected->id, "1");
}

TEST_F(ProfilesTest, DeletingTakesAYesAndTheGateAndLeavesARowThatFits) {
    launchWithProfiles(4);
    openPlace(*app, "profiles");
    app->tap("btnDeleteMode");
    // The first two rounds stop at the question and at the parents' gate. The count at the start
    // of the next round shows that they deleted nothing.
    for (const auto& answers : {std::vector{"btnNo"}, {"btnYes", "wrong"}, {"btnYes", "good"}}) {
        EXPECT_EQ(AccountManager::getAccountDataList().size(), 4);
        app->tap("1.btnDelete");
        EXPECT_TRUE(textOf("desc").starts_with("KID 1 "));
        for (const char* answer : answers) app->tap(answer);
    }
    // The profile is only marked as deleted and can still be looked up by its id.
    EXPECT_TRUE(AccountManager::getAccount("1")->deleted);
    app->wait(300ms);
    // Profiles 0, 2 and 3 are left, so 2 is the middle card. Three fit on the screen, and the
    // swipe below must not move them.
    const Point middle = middleOf("avatarContainer.2");
    EXPECT_NEAR(middle.x, 667, 10);
    app->drag(middleOf("title"), middleOf("title") - Point{200, 0});
    app->wait(1s);
    EXPECT_EQ(middleOf("avatarContainer.2"), middle);
    app->tap("avatarContainer.3");
    EXPECT_EQ(currentAccountSelected->id, "3");
}

TEST_F(ProfilesTest, AnEditIsSavedOnlyWhenConfirmed) {
    launchWithProfiles(1);
    const auto profile = AccountManager::getAccount("0");
    profile->username = "Tom";
    profile->avatar = "none";
    openPlace(*app, "profiles");
    EXPECT_FALSE(shown<Button>("btnDeleteMode").isActivated());
    const auto pickAnotherPet = [&] {
        for (const char* button : {"btnEdit", "0.btnEdit", "avatar003"}) app->tap(button);
    };
    pickAnotherPet();
    app->back();
    // The pet picked before going back, 003, is dropped, and the unknown "none" has become 001.
    EXPECT_EQ(profile->avatar, "001");
    EXPECT_EQ(Driver::screen(), "AccountSelectionView");

    pickAnotherPet();
    app->tap("btnNext");
    // Added to the "Tom" already in the field; the card shows the result in capitals.
    app->type("my");
    app->tap("btnCreateAccount");
    EXPECT_EQ(textOf("0.username"), "TOMMY");
    EXPECT_EQ(shown("0.kivo.personalItems").currentLabel(), "gorbu");
    app->tap("avatarContainer.0");
    EXPECT_EQ(currentAccountSelected, profile);
}

}  // namespace
}  // namespace kz
