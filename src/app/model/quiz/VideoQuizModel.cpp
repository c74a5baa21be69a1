/*
 * Keeps the quiz file as a parsed document and answers queries from it. loadXml fetches and
 * replaces the document, then sets the flag and sends the signal; before that, the lists are empty
 * and the version is not a number. Addresses are built from templates in the file's url element by
 * filling in type, theme and word, and all pass through resolved at the end.
 */
#include "app/model/quiz/VideoQuizModel.h"

#include <charconv>
#include <cmath>
#include <pugixml.hpp>

#include "app/KivoCredentials.h"
#include "app/model/constants/Constants.h"
#include "app/utils/Debugger.h"
#include "platform/WebAddress.h"
#include "runtime/core/Text.h"
#include "runtime/io/UrlRequest.h"

namespace kz::VideoQuizModel {
namespace {

constexpr const char* quizFile = "videosquiz/videosQuiz_en.xml";

pugi::xml_document xml;

// In pugixml a missing element is a null node with no children, so callers loop over nothing when
// the file has not been read or lacks the list.
auto themeElements() {
    return xml.document_element().child("themes").children("theme");
}

std::string urlTemplate(const char* kind) {
    return xml.document_element().child("url").attribute(kind).value();
}

std::string withType(const std::string& url) {
    return Text::replaceFirst(url, "::type::", Constants::RETINA_AVAILABLE ? "HD" : "SD");
}

// The file comes from outside, and must not get the app to read the device's own files.
std::string resolved(std::string url) {
    if (isWebAddress(url)) return url;
    const std::string store = KivoCredentials::fileStoreURL();
    // An address that starts with the store's root is cut down to its path, so it meets the same
    // test as a plain path.
    if (url.starts_with(store)) url.erase(0, store.size());
    // The added slashes let ".." be found at either end too. "../a", "a/.." and the encoded
    // "%2e%2e/a" are all refused, while "a..b/c" passes.
    const bool leavesStore = Text::contains(url, "://") || Text::contains('/' + Url::decode(url) + '/', "/../");
    return leavesStore ? "" : store + url;
}

std::vector<std::string> wordAddresses(const char* kind, const std::string& theme, bool hasType) {
    const std::string ofTheme = Text::replaceAll(urlTemplate(kind), "::theme::", theme);
    std::vector<std::string> addresses;
    for (const std::string& word : getWords(theme)) {
        // A word's spaces become underscores in the address only: "ice cream" is looked for as
        // "ice_cream" but keeps its space in getWords.
        const std::string url = Text::replaceFirst(ofTheme, "::word::", Text::replaceAll(word, " ", "_"));
        addresses.push_back(resolved(hasType ? withType(url) : url));
    }
    return addresses;
}

}  // namespace

void loadXml() {
    const std::string url = KivoCredentials::fileStoreURL() + quizFile;
    Debugger::log(url);
    // The request belongs to no screen, so the answer is handled even if whoever asked for it has
    // gone.
    UrlRequest::send(&Owner::forever(), {.url = url}, [](const HttpResponse& response) {
        // Parsing goes into a separate document, so a failed fetch or broken file leaves the
        // previous one in use.
        pugi::xml_document read;
        if (!response.ok() || !read.load_buffer(response.body.data(), response.body.size())) {
            return Debugger::log("[Video Quiz Model] no readable xml");
        }
        xml = std::move(read);
        // The document and the flag are set before the signal goes out, so listeners can query at
        // once.
        loadingComplete = true;
        Debugger::log("[Video Quiz Model] xml loaded");
        loadingCompleted.dispatch();
    });
}

double getVersion() {
    const std::string text = Text::trimmed(xml.document_element().attribute("version").value());
    // from_chars leaves its target alone when it finds no number, so NAN survives. It equals
    // nothing, not even itself. Text behind a number is ignored: "12 beta" gives 12.
    double version = NAN;
    std::from_chars(text.data(), text.data() + text.size(), version);
    return version;
}

std::vector<ThemeRecord> getThemes() {
    std::vector<ThemeRecord> themes;
    for (const pugi::xml_node theme : themeElements()) {
        const std::string id = theme.attribute("id").value();
        themes.push_back({theme.attribute("title").value(), id, getCover(id), theme.attribute("type").value()});
    }
    return themes;
}

std::vector<std::string> getWords(const std::string& theme) {
    std::vector<std::string> words;
    for (const pugi::xml_node element : themeElements()) {
        // There is no early exit: elements that share an id have their words joined in file order,
        // and an unknown theme gives an empty list.
        if (theme != element.attribute("id").value()) continue;
        for (const pugi::xml_node word : element.child("quiz").children("word")) {
            words.push_back(Text::trimmed(word.text().get()));
        }
    }
    return words;
}

std::vector<std::string> getSounds(const std::string& theme) {
    return wordAddresses("sound", theme, false);
}

std::vector<std::string> getVignettes(const std::string& theme) {
    return wordAddresses("quiz", theme, true);
}

std::string getVideo(const std::string& theme) {
    // Unlike the other templates this one has no placeholder filled in; the theme and the file
    // ending are appended to it.
    return resolved(urlTemplate("video") + theme + ".mp4");
}

std::string getCover(const std::string& theme) {
    return resolved(Text::replaceAll(withType(urlTemplate("cover")), "::theme::", theme));
}

}  // namespace kz::VideoQuizModel
