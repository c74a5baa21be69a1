/*
 * Checks how texts are looked up by a dotted path in the language file, and what is shown when the
 * file or the text is missing. A test writes the files, loads French and compares the results.
 * Loading reports its completion once, whether or not a file could be read.
 */
#include "app/assets/XMLLangManager.h"

#include "app/assets/OwnContentTest.h"
#include "app/utils/Debugger.h"
#include "app/utils/global.h"

namespace kz {
namespace {

class XMLLangManagerTest : public OwnContentTest {
protected:
    static void ship(const std::string& language, const std::string& xml) {
        File::application("KivoZamSpanish/localAssets/lang/lang_" + language + ".xml").write(xml);
    }

    // Expects a single completion in every case, even with no file to load. A lookup before that
    // point returns the path behind an exclamation mark, with its parameters already filled in.
    void loadFrench() {
        int completions = 0;
        XMLLangManager::loadingCompleted.add(this, [&] { ++completions; });
        Constants::I18NLANGUAGE = "fr";
        XMLLangManager::loadXmls();
        EXPECT_EQ(global::getText("A.{x}", {{"x", "early"}}), "!A.early");
        waitForLoads();
        EXPECT_EQ(completions, 1);
    }
};

TEST_F(XMLLangManagerTest, LooksTextsUpByTheirPath) {
    ship("fr", R"(<root><top>été &gt;</top><A><lines> {br}Title{br}Line{br} </lines><blank> </blank><br>{br}</br>
        <twice>first</twice><deep><er>down</er></deep><mail>{email} and {email}   !</mail></A>
        <A><twice>second</twice><later>also</later></A></root>)");
    loadFrench();

    const std::pair<const char*, const char*> cases[] = {
        {"top", "été >"},       {"A.lines", "Title\nLine"}, {"A.deep.er", "down"}, {"A.later", "also"},
        {"A.blank", "A.blank"}, {"A.none", "A.none"},       {"A.br", "A.br"},      {"A.twice", "first"},
    };
    // A path without usable text gives the path itself. Text is trimmed at both ends after {br}
    // became a line break, and a repeated group is searched as well, so A.later is found in the
    // second A.
    for (const auto& [id, text] : cases) EXPECT_EQ(XMLLangManager::getText(id), text);
    EXPECT_THAT(Debugger::history(), testing::IsSupersetOf({testing::HasSubstr("No text for id A.none"),
                                                            testing::HasSubstr("More than one child for id A.twice")}));
    EXPECT_TRUE(XMLLangManager::hasText("A.br"));
    EXPECT_FALSE(XMLLangManager::hasText("A.blank"));
    // An inserted value is not searched for placeholders again. Keys work with or without braces,
    // and the last argument shortens the three spaces to two.
    EXPECT_EQ(global::getText("A.mail", {{"email", "<{email}>"}}), "<{email}> and <{email}>   !");
    EXPECT_EQ(global::getText("A.mail", {{"{email}", "me"}}, true), "me and me  !");
}

TEST_F(XMLLangManagerTest, FallsBackToEnglish) {
    // This file is cut off in the middle, so it must be dropped as a whole: even its complete
    // first text is not used.
    ship("fr", "<root><yes>Oui</yes><no>");
    ship("en", "<root><yes>Yes</yes></root>");
    loadFrench();
    EXPECT_EQ(XMLLangManager::getText("yes"), "Yes");
}

TEST_F(XMLLangManagerTest, LetsTheLaunchGoOnWithoutAnyTexts) {
    loadFrench();
    EXPECT_EQ(XMLLangManager::getText("A.yes"), "A.yes");
}

}  // namespace
}  // namespace kz
