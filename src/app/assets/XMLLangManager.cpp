/*
 * Loads the interface texts into one shared document and looks them up by dotted id. The answer to
 * the request fills the document, sets loadingComplete and then dispatches loadingCompleted. Both
 * lookups go through select and contentOf, so a text that is blank counts as missing in each.
 * Before the load has finished, getText answers with a marker, while hasText searches the still
 * empty document and finds nothing.
 */
#include "app/assets/XMLLangManager.h"

#include <pugixml.hpp>

#include "app/model/constants/Constants.h"
#include "app/utils/Debugger.h"
#include "runtime/core/Text.h"
#include "runtime/io/File.h"
#include "runtime/io/UrlRequest.h"

namespace kz {
namespace {

constexpr const char* fallbackLanguage = "en";

pugi::xml_document document;

void load(const std::string& language) {
    const File file = File::application(Constants::APP_ID + "/localAssets/lang/lang_" + language + ".xml");
    UrlRequest::send(&Owner::forever(), {.url = file.url()}, [file, language](const HttpResponse& response) {
        if (!response.ok() || !document.load_buffer(response.body.data(), response.body.size())) {
            // A parse error can leave the part of the tree read so far. Dropping it keeps half a
            // language from being mixed with ids.
            document.reset();
            Debugger::log("XMLLangManager: cannot read " + file.path().string(), true);
            // Returning here leaves completion to the second load, so the signal goes out once. If
            // English itself fails, the code runs on and completes with an empty document.
            if (language != fallbackLanguage) return load(fallbackLanguage);
        }
        // Set before the signal, because a listener that calls getText would otherwise still get
        // the "!" marker.
        XMLLangManager::loadingComplete = true;
        XMLLangManager::loadingCompleted.dispatch();
    });
}

std::vector<pugi::xml_node> select(std::string_view id) {
    std::vector<pugi::xml_node> selection{document.document_element()};
    for (const std::string& name : Text::split(id, ".")) {
        // For "PopUps.lowMemory_title" the selection goes from the root to its PopUps children,
        // then to their lowMemory_title children. The exchange hands the old level to the loop
        // while the new one fills. A name without a match leaves the selection empty to the end.
        for (const pugi::xml_node parent : std::exchange(selection, {})) {
            for (const pugi::xml_node child : parent.children(name.c_str())) selection.push_back(child);
        }
    }
    return selection;
}

std::string contentOf(const std::vector<pugi::xml_node>& selection) {
    std::string content;
    if (selection.empty()) return content;
    // Joins the text and CDATA pieces directly under the first match. Elements have no value of
    // their own, so text nested in them is left out.
    for (const pugi::xml_node piece : selection.front().children()) content += piece.value();
    return content;
}

}  // namespace

void XMLLangManager::loadXmls() {
    load(Constants::I18NLANGUAGE);
}

std::string XMLLangManager::getText(std::string_view id) {
    if (!loadingComplete) return "!" + std::string(id);
    const auto selection = select(id);
    if (selection.size() > 1) Debugger::log("More than one child for id " + std::string(id));
    std::string text = Text::trimmed(Text::replaceAll(contentOf(selection), "{br}", "\n"));
    if (!text.empty()) return text;
    Debugger::log("No text for id " + std::string(id));
    return std::string(id);
}

bool XMLLangManager::hasText(std::string_view id) {
    return !Text::trimmed(contentOf(select(id))).empty();
}

}  // namespace kz
