/*
 * Holds conversions for dates, spelling and the device record. The date helpers work from the
 * platform clock, `removeAccents` from a fixed table, and the record functions hand over to
 * Records. Restoring an account checks the answer, loads it, patches it and then saves it locally,
 * in that order.
 */
#include "app/utils/DataFormat.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/model/DBManager.h"
#include "app/model/constants/Constants.h"
#include "app/model/dataschemes/RecordReader.h"
#include "app/model/dataschemes/RecordWriter.h"
#include "app/model/patchs/Patcher.h"
#include "platform/Clock.h"
#include "runtime/core/Runtime.h"
#include "runtime/core/Text.h"

namespace kz::DataFormat {
namespace {

// Each of `letters` is replaced by the whole of `plain`, which may be longer: æ gives ae.
struct Simplification {
    std::u32string_view letters;
    std::u32string_view plain;
};

// Not Unicode's decomposition: the recognition phrases are spelt by exactly this table.
constexpr Simplification simplifications[] = {
    {U"àáâãäå", U"a"},  {U"ÀÁÂÃÄÅ", U"A"},  {U"èéêë", U"e"}, {U"ÈÉÊË", U"E"}, {U"ìíîï", U"i"}, {U"ÌÍÎÏ", U"I"},
    {U"ðòóôõöø", U"o"}, {U"ÐÒÓÔÕÖØ", U"O"}, {U"ùúûü", U"u"}, {U"ÙÚÛÜ", U"U"}, {U"ýÿ", U"y"},   {U"ÝŸ", U"Y"},
    {U"ç", U"c"},       {U"Ç", U"C"},       {U"ñ", U"n"},    {U"Ñ", U"N"},    {U"š", U"s"},    {U"Š", U"S"},
    {U"ž", U"z"},       {U"Ž", U"Z"},       {U"æ", U"ae"},   {U"Æ", U"AE"},   {U"œ", U"oe"},   {U"Œ", U"OE"},
};

}  // namespace

int currentTimestamp() {
    return toInt(Seconds(platform().clock->unixTime()).count());
}

Date timestampToDate(int timestamp) {
    using namespace std::chrono;
    // The clock's offset is added before the split, so the day changes at local midnight.
    // Timestamp 82800 with an offset of two hours gives 90000: 2 January 1970, 01:00.
    const sys_seconds local{seconds(timestamp) + platform().clock->utcOffset()};
    const sys_days midnight = floor<days>(local);
    return {midnight, hh_mm_ss(local - midnight)};
}

// Months count from 0, and a number out of range gives December.
std::string getMonth(int month) {
    constexpr std::array names{"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};
    return month >= 0 && month < std::ssize(names) ? names[month] : names.back();
}

std::string getDayString(int day) {
    const std::string number = std::to_string(day);
    if (day == 1 || day == 21 || day == 31) return number + "st";
    if (day == 2 || day == 22) return number + "nd";
    // 11, 12 and 13 match none of the cases above and correctly get "th".
    return number + (day == 3 || day == 23 ? "rd" : "th");
}

std::string removeAccents(std::string_view text, bool ignoreGn) {
    std::u32string plain;
    for (const char32_t letter : Text::decode(text)) {
        const auto* rule = std::ranges::find_if(simplifications, [letter](const Simplification& one) {
            return one.letters.find(letter) != std::u32string_view::npos;
        });
        // Letters outside the table pass unchanged, as does ñ in either case when `ignoreGn` is
        // set.
        const bool stays = rule == std::end(simplifications) || (ignoreGn && (letter == U'ñ' || letter == U'Ñ'));
        plain += stays ? std::u32string_view(&letter, 1) : rule->plain;
    }
    // Replaces just the first apostrophe: "l'été d'or" becomes "l ete d'or".
    return Text::replaceFirst(Text::encode(plain), "'", " ");
}

std::string toMongoFormat() {
    return Records::writeDeviceRecord(Records::Destination::remoteDatabase);
}

bool isDeviceRecord(const nlohmann::json& answer) {
    return Records::isRemoteRecord(answer);
}

bool restoreAccountData(const nlohmann::json& answer) {
    // Checked before anything is read, so an answer of another kind leaves the account as it was.
    if (!isDeviceRecord(answer)) return false;
    Records::readRemoteRecord(answer);
    // Runs between the reading and the flush, so that what a patch changes is saved too. A record
    // without a version string is restored without this check.
    if (const auto version = answer.find("appVersion"); version != answer.end() && version->is_string()) {
        Patcher(Constants::APP_ID).checkForPatch(version->get<std::string>(), Constants::APP_VERSION_NUMBER);
    }
    DBManager::getInstance().flushToLocalDB();
    return true;
}

}  // namespace kz::DataFormat
