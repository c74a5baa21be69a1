#include "runtime/io/ObjectStore.h"

#include "runtime/core/Runtime.h"

namespace kz {
namespace {

constexpr const char* currentSuffix = ".json";
constexpr const char* previousSuffix = ".previous.json";

}  // namespace

ObjectStore::ObjectStore(std::string storeName, const Check& isSound) : name(std::move(storeName)) {
    try {
        claim();
    } catch (const std::system_error& error) {
        openingProblems.emplace_back(error.what());
    }
    if (!load(file(currentSuffix), isSound)) load(file(previousSuffix), isSound);
}

nlohmann::json ObjectStore::take(const std::string& key) {
    nlohmann::json entry = std::move(loaded[key]);
    loaded.erase(key);
    return entry;
}

std::string ObjectStore::set(const std::string& key, std::string jsonText) {
    loaded.erase(key);
    std::string& entry = entries[key];
    if (entry == jsonText) return jsonText;
    entry.swap(jsonText);
    changed = true;
    return jsonText;
}

void ObjectStore::clear() {
    loaded.clear();
    entries.clear();
    changed = true;
}

void ObjectStore::flush() {
    claim();
    if (!changed) return;
    // Should the process die between these two steps, the previous version is the last completed save.
    const File current = file(currentSuffix);
    if (current.exists()) current.moveTo(file(previousSuffix));
    current.write(text(), Durability::synced);
    changed = false;
}

void ObjectStore::claim() {
    if (!lock && !barred) {
        lock = platform().files->tryLock(file(".lock").path());
        // For good: once the other process has gone, what was read here is older than what it saved.
        if (!lock) {
            barred.emplace(std::make_error_code(std::errc::device_or_resource_busy),
                           "Another running instance uses " + file(currentSuffix).path().string());
        }
    }
    if (barred) throw std::system_error(*barred);
}

bool ObjectStore::load(const File& source, const Check& isSound) {
    if (!source.exists()) return false;
    Bytes text;
    try {
        text = source.read();
    } catch (const std::system_error& error) {
        // Not damage: the file may well be whole, and be readable again once its owner has seen to it.
        openingProblems.emplace_back(error.what());
        unreadableFiles.push_back(source);
        barred = error;
        return false;
    }
    nlohmann::json found = nlohmann::json::parse(text, nullptr, false);
    if (found.is_object() && isSound(found)) {
        loaded = std::move(found);
        return true;
    }
    openingProblems.push_back("Damaged file " + source.path().string());
    if (!barred) setAside(source);
    return false;
}

void ObjectStore::setAside(const File& damaged) {
    const auto place = [this](int number) { return file(".damaged-" + std::to_string(number) + ".json"); };
    int number = 1;
    while (place(number).exists()) ++number;
    try {
        damaged.moveTo(place(number));
        setAsideFiles.push_back(place(number));
    } catch (const std::system_error& error) {
        barred = error;
    }
}

const std::string& ObjectStore::text() {
    written.assign("{");
    const auto append = [this](const std::string& key, const std::string& value) {
        written.append(written.size() > 1 ? ",\n" : "\n").append(nlohmann::json(key).dump()).append(": ");
        // By doublings, since a record grows a little at most saves.
        const std::size_t needed = written.size() + value.size() + 8;
        if (needed > written.capacity()) written.reserve(std::max(needed, 2 * written.capacity()));
        written += value;
    };
    for (const auto& [key, value] : loaded.items()) append(key, value.dump());
    for (const auto& [key, value] : entries) append(key, value);
    written += "\n}\n";
    return written;
}

}  // namespace kz
