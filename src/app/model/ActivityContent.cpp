/*
 * Answers which themes the current edition teaches, when each one opens, and which word keys it
 * holds. Themes come from the catalogue of the taught language, while word lists come from the
 * English one. Release moments decide availability, which in turn filters and sorts the theme
 * lists. The lists are built on first use and then kept, and those returned by reference are
 * shared by all callers.
 */
#include "app/model/ActivityContent.h"

#include <algorithm>
#include <map>

#include "app/model/Theme.h"
#include "app/model/account/AccountManager.h"
#include "app/model/constants/Constants.h"
#include "app/utils/DataFormat.h"
#include "catalogue/Catalogue.h"
#include "runtime/core/Text.h"

namespace kz::ActivityContent {
namespace {

using Keys = std::vector<std::string>;

constexpr const char* fallbackCharacterName = "Kivo";

struct Release {
    std::string_view theme;
    // In Unix seconds. A negative moment announces the theme for that day and never opens it.
    int moment;
};

// The other editions have all their themes from the start.
constexpr Release englishReleases[] = {
    {Theme::shapes, 1448924400},         {Theme::sports, 1452812400},        {Theme::face, 1455490800},
    {Theme::wildAnimals, 1457996400},    {Theme::house, 1460671200},         {Theme::landscapes, 1463263200},
    {Theme::music, 1463263200},          {Theme::bedroom, 1468533600},       {Theme::farmAnimals, 1472680800},
    {Theme::jobs, 1475272800},           {Theme::alphabet, 1477954800},      {Theme::meals, 1480546800},
    {Theme::verbs, 1451655864},          {Theme::time, 1485903600},          {Theme::space, 1488322800},
    {Theme::nature, 1490997600},         {Theme::prepositions, 1493589600},  {Theme::breakfast, 1496268000},
    {Theme::bathroom, 1498860000},       {Theme::travel, 1504216800},        {Theme::costumes, 1512082800},
    {Theme::insects, 1517439600},        {Theme::camping, 1525125600},       {Theme::kitchen, 1533074400},
    {Theme::schoolSubjects, 1541026800}, {Theme::forestAnimals, 1546297200}, {Theme::hobbies, 1551394800},
    {Theme::hairdresser, 1559084400},    {Theme::beach, 1564614000},         {Theme::christmasCakes, 1572566400},
    {Theme::arcticAnimals, 1577836800},  {Theme::winterSports, 1585699200},  {Theme::supermarket, 1593561600},
    {Theme::livingRoom, -1601510400},
};

// Zero means open from the start. It is the answer for the other editions and for an English theme
// that has no entry in the table. The table is searched by key, so its order does not matter.
int releaseMoment(std::string_view theme) {
    if (taughtLanguage() != Language::english) return 0;
    const auto* release = std::ranges::find(englishReleases, theme, &Release::theme);
    return release == std::end(englishReleases) ? 0 : release->moment;
}

// Works for themes and words alike, as both have a `key`, and keeps their order.
template <class Item>
Keys keysOf(const std::vector<Item>& items) {
    Keys keys;
    for (const Item& item : items) keys.push_back(item.key);
    return keys;
}

// The English edition has every theme, and the others use its keys.
std::map<std::string, Keys>& vocabularyPerThemes() {
    // Built once, at the first call. The map is returned open to change because `handleSpanishGN`
    // replaces one of its lists.
    static auto vocabulary = [] {
        std::map<std::string, Keys> lists;
        for (const auto& topic : Catalogue::themes(Language::english)) lists[topic.key] = keysOf(topic.words);
        return lists;
    }();
    return vocabulary;
}

}  // namespace

Language taughtLanguage() {
    return languageOf(Constants::APP_ID);
}

const Keys& getThemeList() {
    // One list per language, so a change of edition does not return the wrong one. A map's entries
    // stay in place when others are added, which keeps returned references valid.
    static std::map<Language, Keys> themes;
    Keys& list = themes[taughtLanguage()];
    if (list.empty()) list = keysOf(Catalogue::themes(taughtLanguage()));
    return list;
}

// Built anew at each call, because a theme can open while the app is running.
Keys getThemesAvailableList() {
    Keys available;
    std::ranges::copy_if(getThemeList(), std::back_inserter(available), isThemeAvailable);
    return available;
}

bool isThemeAvailable(const std::string& theme) {
    // Outside the store version, themes with a future moment are open at once. A negative moment
    // still goes on to the check below, which never finds it available.
    if (!Constants::APP_STORE_VERSION && releaseMoment(theme) >= 0) return true;
    return getThemeAvailabilityDate(theme) == AVAILABLE;
}

// Returns either `AVAILABLE` or the day of opening in capitals. It goes by the clock alone,
// whatever the kind of build, and a theme opens in the very second of its moment.
std::string getThemeAvailabilityDate(const std::string& theme) {
    const int moment = releaseMoment(theme);
    if (moment == 0 || (moment > 0 && moment <= DataFormat::currentTimestamp())) return AVAILABLE;

    // The sign only marks a theme that stays closed, so it is dropped to get the day to announce.
    const auto date = DataFormat::timestampToDate(std::abs(moment)).day;
    const auto month = static_cast<int>(static_cast<unsigned>(date.month()));
    const auto day = static_cast<int>(static_cast<unsigned>(date.day()));
    // The calendar counts months from 1 and `getMonth` from 0, so October, month 10, is asked for
    // as 9.
    return Text::upper(DataFormat::getMonth(month - 1) + " " + DataFormat::getDayString(day));
}

std::vector<ThemeSelection> getThemeSelectionList() {
    std::vector<ThemeSelection> list;
    for (const std::string& theme : getThemeList()) list.push_back({theme, getThemeAvailabilityDate(theme)});
    // Open themes come first, and both groups keep the catalogue's order: with A open, B dated and
    // C open, the list becomes A, C, B. A plain partition could shuffle the groups.
    std::stable_partition(list.begin(), list.end(),
                          [](const ThemeSelection& entry) { return entry.label == AVAILABLE; });
    return list;
}

// A theme that the taught language's catalogue lacks gets the fallback name.
std::string getCharacterName(const std::string& theme) {
    const Catalogue::Topic* topic = Catalogue::find(taughtLanguage(), theme);
    return topic ? topic->character : fallbackCharacterName;
}

// The 24 keys keep the order written here, from "gingerbread" to "santa". They do not depend on
// the edition or the theme.
const Keys& getCalendarList() {
    static const Keys calendarContent{"gingerbread",
                                      "holly",
                                      "christmas_tree",
                                      "snowman",
                                      "present",
                                      "reindeer",
                                      "sleigh",
                                      "snowflake",
                                      "sack",
                                      "toys",
                                      "fireplace",
                                      "candle",
                                      "star",
                                      "bell",
                                      "tinsel",
                                      "bauble",
                                      "chocolate",
                                      "angel",
                                      "candy_cane",
                                      "christmas_stocking",
                                      "elf",
                                      "turkey",
                                      "bow",
                                      "santa"};
    return calendarContent;
}

const Keys& getThemeVocabularyList(const std::string& theme) {
    // Static, so that the reference returned for an unknown theme stays valid after the call.
    static const Keys none;
    const auto found = vocabularyPerThemes().find(theme);
    return found == vocabularyPerThemes().end() ? none : found->second;
}

// Follows the selection at the moment of the call. A reference kept from before stays with the
// earlier theme, so ask again after the selection changes.
const Keys& themeWords() {
    return getThemeVocabularyList(AccountManager::currentThemeSelected);
}

// Zero for an unknown theme, whose list is empty.
int getThemeWordsLength(const std::string& theme) {
    return static_cast<int>(getThemeVocabularyList(theme).size());
}

// Replaces the whole alphabet list with the Spanish one, for every later caller and for references
// already held. The other themes keep their English keys. The Spanish catalogue must have an
// alphabet topic. Calling this again gives the same result.
void handleSpanishGN() {
    vocabularyPerThemes()[Theme::alphabet] = keysOf(Catalogue::find(Language::spanish, Theme::alphabet)->words);
}

}  // namespace kz::ActivityContent
