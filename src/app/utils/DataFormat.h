#pragma once

#include <chrono>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

// Dates and accents, and the device record's way to the remote database and back.
namespace kz::DataFormat {

// Whole seconds of Unix time.
int currentTimestamp();

struct Date {
    std::chrono::year_month_day day{};
    std::chrono::hh_mm_ss<std::chrono::seconds> time;
};
// In the device's time zone.
Date timestampToDate(int timestamp);
// In English; 0 is January, and anything that is no month is December.
std::string getMonth(int month);
// "1st", "22nd", "11th".
std::string getDayString(int day);

// Also turns the first apostrophe into a blank. With `ignoreGn`, "ñ" stays a letter of its own.
std::string removeAccents(std::string_view text, bool ignoreGn = false);

// The device record as a document in MongoDB's extended JSON.
std::string toMongoFormat();

// Whether the web API's restore answer is a device record at all.
bool isDeviceRecord(const nlohmann::json& answer);
// Replaces this device's profiles and history by those of the answer, and saves. For an answer that is no device record
// it changes nothing and returns false.
bool restoreAccountData(const nlohmann::json& answer);

}  // namespace kz::DataFormat
