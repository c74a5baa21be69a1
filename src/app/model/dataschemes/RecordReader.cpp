/*
 * Turns JSON into UserData in two steps: a check that changes nothing there, then a conversion
 * that takes what it gets. Both walk the lists in RecordFields.h and pick an overload by each
 * field's type, going down through lists, maps and nested records. The stored record is held to
 * the exact shape that the writer produces, the remote one only to a few signs of a history and
 * readable profiles. Both readers end with checkProfiles, which brings ids and ranges in order
 * before the rest of the app uses them.
 */
#include "app/model/dataschemes/RecordReader.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>

#include "app/model/constants/Constants.h"
#include "app/model/dataschemes/RecordFields.h"
#include "app/utils/Debugger.h"
#include "runtime/core/Text.h"
#include "runtime/io/Hashes.h"

namespace kz::Records {
namespace {

using Json = nlohmann::json;

// As hexadecimal text, 24 digits.
constexpr std::size_t objectIdBytes = 12;

// Null for a key that is missing, and in anything but an object.
const Json& entry(const Json& object, const char* key) {
    // Static, since the caller gets a reference to it.
    static const Json none;
    const auto found = object.find(key);
    return found == object.end() ? none : *found;
}

// NaN stands for "no number": null, a list, an object or text that doesn't begin with one. That
// includes the object that the writer sends to the remote database for NaN. Text is read as far as
// it is a number, so "12" and "12x" both give 12.
double numberIn(const Json& value) {
    if (value.is_number()) return value.get<double>();
    if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
    double number = std::numeric_limits<double>::quiet_NaN();
    if (const auto* text = value.get_ptr<const std::string*>()) {
        std::from_chars(text->data(), text->data() + text->size(), number);
    }
    return number;
}

// The conversions of one JSON value to each type of field. Null gives the type's "nothing".
struct Reader {
    // The writer stores NaN as null, and null becomes NaN again here.
    static void read(const Json& value, double& field) { field = numberIn(value); }
    // A plain cast would be undefined for NaN and for numbers beyond the range of int, hence
    // toInt.
    static void read(const Json& value, int& field) { field = toInt(numberIn(value)); }
    // The text "true" needs its own test because it holds no number; a JSON true arrives as 1.
    static void read(const Json& value, bool& field) { field = value == "true" || toInt(numberIn(value)) != 0; }
    static void read(const Json& value, std::string& field) {
        // A number becomes its digits, 7 giving "7"; a list, an object, a boolean or null gives
        // empty text.
        field = value.is_string() ? value.get<std::string>() : value.is_number() ? value.dump() : "";
    }
    // Chosen for a constant that is listed so that it gets written; reading leaves it alone.
    static void read(const Json&, const std::string&) {}
    static void read(const Json& value, HexField& field) { field.bytes = Hashes::fromHex(as<std::string>(value)); }

    template <class Record>
    static void read(const Json& value, Ref<Record>& record) {
        // A new object, so fields missing from the JSON have their defaults and not the values of
        // an earlier record.
        record = make<Record>();
        read(value, *record);
    }

    template <class Field>
    static void read(const Json& value, std::optional<Field>& field) {
        field = value.is_null() ? std::nullopt : std::optional(as<Field>(value));
    }

    template <class Item>
    static void read(const Json& value, std::vector<Item>& list) {
        // Cleared before the test, so that anything but an array leaves the list empty. Each item
        // of an array yields one entry, which keeps positions equal to those in the JSON.
        list.clear();
        if (!value.is_array()) return;
        for (const Json& item : value) list.push_back(as<Item>(item));
    }

    template <class Item>
    static void read(const Json& value, std::map<std::string, Item>& map) {
        map.clear();
        if (!value.is_object()) return;
        for (const auto& [key, item] : value.items()) read(item, map[key]);
    }

    template <class Record>
    static void read(const Json& value, Record& record) {
        // Only keys that are present are read; the others keep what the record held. Anything but
        // an object has no keys and changes nothing.
        fields(record, [&value](const char* name, auto& field, Presence = {}) {
            if (const auto found = value.find(name); found != value.end()) read(*found, field);
        });
    }

    template <class Field>
    static Field as(const Json& value) {
        // The braces start a number at 0 and a record at its members' defaults, such as a
        // soapBoxDifficulty of 1.
        Field field{};
        read(value, field);
        return field;
    }
};

// Whether a value has the form in which the device writes a field of this type. A list, a map or a record is never
// written as null, nor a single value as a list or an object: a record that has them was not written by the app.
template <class Field>
struct Shape {};

struct AnyVisit {
    void operator()(const char*, auto&, Presence = {}) const {}
};

// Tells records from plain values: true for a type that has a `fields` overload, false for int or
// std::string.
template <class Type>
concept HasFields = requires(Type& record, AnyVisit visit) {
    fields(record, visit);
};

// The general case, defined last. The overloads between unwrap one layer each: a map of activity
// summaries goes from the map to the Ref, then to the record.
template <class Field>
bool fits(const Json& value, Shape<Field> shape);
template <class Record>
bool fits(const Json& value, Shape<Ref<Record>>) {
    return fits(value, Shape<Record>());
}
template <class Field>
bool fits(const Json& value, Shape<std::optional<Field>>) {
    return value.is_null() || fits(value, Shape<Field>());
}
template <class Item>
bool fits(const Json& value, Shape<std::vector<Item>>) {
    return value.is_array() && std::ranges::all_of(value, [](const Json& item) { return fits(item, Shape<Item>()); });
}
// Going through a JSON object yields its values, so the keys are not checked.
template <class Item>
bool fits(const Json& value, Shape<std::map<std::string, Item>>) {
    return value.is_object() && std::ranges::all_of(value, [](const Json& item) { return fits(item, Shape<Item>()); });
}

template <class Field>
bool fits(const Json& value, Shape<Field>) {
    if constexpr (HasFields<Field>) {
        if (!value.is_object()) return false;
        // Only for the types of its fields; never freed, as records may outlive the runtime.
        static Field& sample = *new Field();
        bool fitting = true;
        fields(sample, [&value, &fitting]<class Each>(const char* name, Each&, Presence = {}) {
            const auto found = value.find(name);
            // A missing key fits, since empty fields may be left out. After the first misfit the
            // remaining fields are no longer compared.
            fitting = fitting && (found == value.end() || fits(*found, Shape<std::remove_const_t<Each>>()));
        });
        return fitting;
    } else {
        // Null, text, numbers and booleans all pass for one another here, as Reader converts
        // between them.
        return value.is_primitive();
    }
}

// Ids and indices are used to look things up, so those that came from outside must be in range.
void checkProfiles() {
    constexpr int strictest = Constants::SOAPBOX_SCORE_DIFFICULTY_THRESHOLDS.size() - 1;
    // A star count picks entry `count - 1` of that table, so its size is the highest count.
    constexpr int mostStars = Constants::CHILI_SCORE_PER_STAR.size();
    int index = 0;
    for (const auto& account : UserData::accountList) {
        // The stored id is replaced by the position, deleted profiles included: "0", "1" and so
        // on.
        account->id = std::to_string(index++);
        account->soapBoxDifficulty = std::clamp(account->soapBoxDifficulty, 0, strictest);
        for (const auto& [key, summary] : account->activitySummaries) {
            summary->highestStarScore = std::clamp(summary->highestStarScore, 0, mostStars);
        }
        MyKivoData& pet = account->myKivoData;
        pet.xp = std::max(pet.xp, -1);
        // NaN fails the comparison and becomes 0, as negative values do; std::min alone could let
        // it through.
        for (double* gauge : {&pet.hunger, &pet.social})
            *gauge = *gauge > 0 ? std::min(*gauge, MyKivoData::fullGauge) : 0;
    }
}

bool hasReadableProfiles(const Json& data) {
    const Json& profiles = entry(data, "accountList");
    return profiles.is_null() ||
           (profiles.is_array() && std::ranges::all_of(profiles, [](const Json& one) { return one.is_object(); }));
}

// Compares the profile's own keys only, not those of the records inside it. The account serves for
// its field names and is not changed.
void logUnknownFields(const Json& profile, AccountData& account) {
    std::set<std::string> known;
    fields(account, [&known](const char* name, auto&, Presence = {}) { known.insert(name); });
    for (const auto& [key, value] : profile.items()) {
        if (!known.contains(key)) Debugger::log("Account data restore, couldn't restore field '" + key + "'");
    }
}

}  // namespace

bool isStoredRecord(const Json& data) {
    const Bytes id = Hashes::fromHex(Reader::as<std::string>(entry(data, "userID")));
    // The id is tested first, which spares walking the whole record when it has the wrong length.
    return id.size() == objectIdBytes && fits(data, Shape<DeviceRecord>());
}

void readStoredRecord(const Json& data) {
    // Holds nothing itself: reading it fills the static fields of UserData.
    DeviceRecord record;
    Reader::read(data, record);
    checkProfiles();
}

bool isRemoteRecord(const Json& data) {
    // Zero counts as a history too, and so does a number in text; only NaN does not.
    const bool hasHistory = !std::isnan(numberIn(entry(data, "firstSession")));
    return (hasHistory || entry(data, "accountList").is_array()) && hasReadableProfiles(data);
}

void readRemoteRecord(const Json& data) {
    // A missing key arrives as null and so resets its field, where Reader's own walk over a record
    // would skip it.
    restoredFields([&data](const char* name, auto& field, Presence = {}) { Reader::read(entry(data, name), field); });
    const auto email = Reader::as<std::string>(entry(data, "email"));
    if (!email.empty()) UserData::email = Text::lower(email);

    checkProfiles();
    std::size_t index = 0;
    for (const auto& account : UserData::accountList) {
        // The list was read one profile per array item, so the same index fits both. The lookup
        // needs an existing key, which holds because the loop runs only if the array had items.
        logUnknownFields(data["accountList"][index++], *account);
        account->myKivoSessionSummaries.clear();
        // The avatar names frames of the art.
        if (MyKivoConstants::getKivoNameByCode(account->avatar).empty()) account->avatar = "001";
    }
}

}  // namespace kz::Records
