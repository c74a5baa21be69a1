/*
 * Logs the visit and builds the help page from top to bottom in one pass. Texts come from the base
 * class by key, and its openWebSite handles the button, including the message when the page cannot
 * be opened.
 */
#include "app/view/parentsareaportrait/PAreaAide.h"

#include "app/kzlayout/extensions/elements/BoxVerticalCollapsibleElement.h"
#include "app/kzlayout/styles.h"
#include "app/model/analytics/AnalyticsManager.h"
#include "app/model/constants/Constants.h"
#include "app/model/dataschemes/UserData.h"

namespace kz {
namespace {

// Each question from 1 up to this number needs its own texts, such as "faq_title7" and
// "faq_text7", so the number and the texts change together.
constexpr int questionCount = 7;

}  // namespace

void PAreaAide::buildContent() {
    AnalyticsManager::logEvent("Parents Area: Support");
    BaseLayoutView& page = *scrollContainer;
    addParagraph(page, "support_text1");
    // A French interface opens "fr/aide/", any other "help/", both followed by "?info=" and the
    // user's id.
    addButton(page, FormButtonElement::STATE_OUTLINE, "support_btn",
              [this] { openWebSite("fr/aide/", "help/", "?info=" + UserData::stringID); });
    addTitle(page, "faq_tabTitle")->margins._top = 20;
    addParagraph(page, "faq_tabText");

    for (int question = 1; question <= questionCount; ++question) {
        const std::string number = std::to_string(question);
        const auto box = page.addCollapsibleBox();
        box->name = "question" + number;
        box->collapseGroup = "FaqGroup";
        box->view->addText(styles::header2TextFormat, sectionText("faq_title" + number))
            ->setHAlign(Alignment::HALIGN_LEFT);
        addParagraph(*box->view, "faq_text" + number)->setHAlign(Alignment::HALIGN_LEFT);
        // Collapsed once both texts are in, so the page starts with the answers folded away.
        box->setCollapsed(true);
    }
    page.addVSpacing(30);
    page.addText(styles::contentTextFormat,
                 "label " + Constants::APP_VERSION_LABEL + " | version " + Constants::APP_VERSION_NUMBER);
    page.addVSpacing(5);
}

}  // namespace kz
