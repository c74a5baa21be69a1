/*
 * Looks words and themes up in the catalogue of the language that ActivityContent names at the
 * moment of the call, so nothing is kept here between calls. The word lookups go from theme to
 * topic to word, and a miss at either step falls back to the text that was passed in.
 */
#include "app/model/languages/TranslationManager.h"

#include "app/model/ActivityContent.h"
#include "app/model/account/AccountManager.h"
#include "catalogue/Catalogue.h"

namespace kz::TranslationManager {
namespace {

const Catalogue::Topic* findTopic(const std::string& theme) {
    return Catalogue::find(ActivityContent::taughtLanguage(), theme);
}

const Catalogue::Word* findWord(const std::string& theme, const std::string& key) {
    const Catalogue::Topic* topic = findTopic(theme);
    return topic ? topic->find(key) : nullptr;
}

}  // namespace

std::string getTranslation(const std::string& word) {
    const std::string& petTheme = AccountManager::currentMyKivoThemeSelected;
    // While a pet theme is set, a key that only the selected theme holds is not found and comes
    // back unchanged.
    const Catalogue::Word* found = findWord(petTheme.empty() ? AccountManager::currentThemeSelected : petTheme, word);
    return found ? found->target : word;
}

std::string getSpelling(const std::string& theme, const std::string& word) {
    const Catalogue::Word* found = findWord(theme, word);
    return found ? found->spelling : word;
}

std::string getThemeTranslation(const std::string& theme) {
    return Catalogue::title(ActivityContent::taughtLanguage(), theme);
}

std::string getSentenceTemplate(const std::string& theme) {
    const Catalogue::Topic* topic = findTopic(theme);
    return topic ? topic->pattern : std::string();
}

}  // namespace kz::TranslationManager
