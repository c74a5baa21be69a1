/*
 * Gives the tabs of the parents area their common parts: texts by key, titles, paragraphs,
 * buttons, the offline notice and the opening of web pages. Titles, paragraphs and buttons all get
 * their text through sectionText, so callers pass only the part of the key after
 * "ParentsSection.".
 */
#include "app/view/parentsareaportrait/PAreaScreenBase.h"

#include "app/KivoCredentials.h"
#include "app/kzlayout/core/navigator/KZLayoutNavigator.h"
#include "app/model/constants/Constants.h"
#include "app/utils/global.h"
#include "app/view/parentsareaportrait/popups/PopupMessage.h"
#include "platform/Device.h"
#include "runtime/core/Runtime.h"

namespace kz {

// The new state is ignored, as a tab that depends on the network asks for it while it is rebuilt.
void PAreaScreenBase::onNetworkStatusChange(bool) {
    navigator().reload();
}

std::string PAreaScreenBase::sectionText(const std::string& key, bool cleanup) {
    return global::getText("ParentsSection." + key, {}, cleanup);
}

Ref<TextPElement> PAreaScreenBase::addTitle(BaseLayoutView& view, const std::string& key) {
    return view.addText(styles::headerTextFormat, sectionText(key));
}

Ref<TextPElement> PAreaScreenBase::addParagraph(BaseLayoutView& view, const std::string& key, bool cleanup) {
    return view.addText(styles::contentTextFormat, sectionText(key, cleanup));
}

void PAreaScreenBase::addButton(BaseLayoutView& view, FormButtonElement::State state, const std::string& key,
                                std::function<void()> onClick) {
    view.addFormButton(state, sectionText(key), std::move(onClick))->name = key;
}

void PAreaScreenBase::createNoNetworkText() {
    addTitle(*scrollContainer, "nonetwork_title");
    scrollContainer->addText(styles::contentTextFormat, "<b>" + sectionText("nonetwork_text") + "</b>");
}

void PAreaScreenBase::openWebSite(const std::string& frenchPath, const std::string& otherPath,
                                  const std::string& query) {
    const std::string site = KivoCredentials::websiteURL();
    // Only "fr" selects the first path; every other language shares the second.
    const std::string& path = Constants::I18NLANGUAGE == "fr" ? frenchPath : otherPath;
    // No site address means there is no service to offer, which gets a different message from a
    // page that the device fails to open.
    if (site.empty()) return PopupMessage::showServiceMissing(popups());
    // The parts are joined as they are. The tabs pass paths such as "help/" with no leading slash,
    // so the site address has to end in one.
    if (!platform().device->openWebPage(site + path + query)) PopupMessage::showServerIssue(popups());
}

}  // namespace kz
