/*
 * Serves two third-party picture sets by name, each as the bytes of an SVG. The noto set is a
 * single JSON file, parsed at the first request and then kept in a map under a mutex; a flag is a
 * file of its own, read again at each call.
 */
#include "pack/pictures/StockPictures.h"

#include <nlohmann/json.hpp>

#include "runtime/core/Text.h"

namespace kz::pack {

// Takes no lock itself: noto() calls it with `mutex` held, while the map is still empty.
void StockPictures::readNoto() const {
    const auto set = nlohmann::json::parse(readFile(nodeModules / "@iconify-json/noto/icons.json"));
    for (const auto& [name, icon] : set.at("icons").items()) {
        // An icon's own number comes first, then the set's, then 0.
        const auto side = [&set, &icon = icon](const char* key) {
            return Text::fromNumber(icon.value(key, set.value(key, 0.0))) + " ";
        };
        notoPictures[name] = std::make_shared<Bytes>("<svg viewBox=\"" + side("left") + side("top") + side("width") +
                                                     side("height") + "\">" + icon.value("body", "") + "</svg>");
    }
    // An alias shares the bytes of its parent. One whose parent isn't in the map at that moment is
    // passed over.
    for (const auto& [name, alias] : set.at("aliases").items()) {
        const auto parent = notoPictures.find(alias.value("parent", ""));
        if (parent != notoPictures.end()) notoPictures[name] = parent->second;
    }
}

Bytes StockPictures::noto(const std::string& name) const {
    const std::lock_guard lock(mutex);
    if (notoPictures.empty()) readNoto();
    if (const auto found = notoPictures.find(name); found != notoPictures.end()) return *found->second;

    // Suggests names that contain the whole of the one asked for, in the order of the map.
    constexpr std::size_t mostSuggestions = 6;
    std::vector<std::string> similar;
    for (const auto& [other, picture] : notoPictures) {
        if (similar.size() < mostSuggestions && Text::contains(other, name)) similar.push_back(other);
    }
    throw std::runtime_error("unknown picture 'noto:" + name + "'" +
                             (similar.empty() ? "" : "; there are " + Text::join(similar, ", ")));
}

Bytes StockPictures::flag(const std::string& code) const {
    const Path file = nodeModules / "flag-icons/flags/4x3" / (code + ".svg");
    if (!exists(file)) throw std::runtime_error("unknown picture 'flag:" + code + "'");
    return readFile(file);
}

}  // namespace kz::pack
