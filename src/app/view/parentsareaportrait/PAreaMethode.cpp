/*
 * Builds the method page from illustrated points, a section on teaching and a single line that
 * lists the themes. The texts are looked up by key, except for that line, which themeTitles puts
 * together from the translated names in Theme::all.
 */
#include "app/view/parentsareaportrait/PAreaMethode.h"

#include "app/kzlayout/extensions/elements/BoxVerticalGroupElement.h"
#include "app/kzlayout/styles.h"
#include "app/model/Theme.h"
#include "app/model/analytics/AnalyticsManager.h"
#include "app/model/languages/TranslationManager.h"
#include "app/utils/global.h"
#include "runtime/core/Text.h"

namespace kz {
namespace {

std::string themeTitles() {
    std::vector<std::string> titles;
    titles.reserve(std::size(Theme::all));
    for (const char* theme : Theme::all) titles.push_back(TranslationManager::getThemeTranslation(theme));
    // Empty titles go before the join, or they would leave gaps: "A", "" and "B" give "A, B", not
    // "A, , B".
    std::erase(titles, "");
    return Text::escapeMarkup(Text::join(titles, ", "));
}

}  // namespace

void PAreaMethode::buildContent() {
    AnalyticsManager::logEvent("Parents Area: Method");
    BaseLayoutView& page = *scrollContainer;
    addParagraph(page, "method_text1");
    // The number completes an icon name and two keys: "2" gives "kivocon_methode_2",
    // "method_point2_title" and "method_point2_text".
    for (const std::string point : {"1", "2", "3", "4"}) {
        const auto box = page.addBox();
        box->setIcon(global::getBitmapMenu("kivocon_methode_" + point));
        addTitle(*box->view, "method_point" + point + "_title");
        addParagraph(*box->view, "method_point" + point + "_text");
    }
    page.addVSpacing(10);
    addTitle(page, "method_pedago_title");
    addParagraph(page, "method_pedago_text");
    page.addVSpacing(10);
    page.addText(styles::headerTextFormatBlue, "<b>" + sectionText("method_pedago_voc_title") + "</b>");
    page.addText(styles::contentTextFormat, themeTitles());
}

}  // namespace kz
