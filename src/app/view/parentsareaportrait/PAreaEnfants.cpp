/*
 * Walks UserData::accountList and gives each profile a box of its own. The report reads the
 * profile once, while the slider keeps hold of it and writes the chosen difficulty back. With an
 * empty list the page stays empty.
 */
#include "app/view/parentsareaportrait/PAreaEnfants.h"

#include "app/kzlayout/extensions/elements/BoxVerticalGroupElement.h"
#include "app/kzlayout/styles.h"
#include "app/model/analytics/AnalyticsManager.h"
#include "app/model/constants/Constants.h"
#include "app/model/dataschemes/UserData.h"
#include "app/utils/global.h"
#include "app/view/interfaces/PetBadge.h"
#include "app/view/parentsareaportrait/DifficultySliderElement.h"
#include "app/view/parentsareaportrait/KivoReportElement.h"
#include "runtime/core/Text.h"

namespace kz {
namespace {

Ref<Sprite> petIconOf(AccountData& profile) {
    const auto card = global::getMCInterface("BigAvatars");
    card->gotoAndStop(2);
    // The whole card is dressed, but only its "back" and "kivo" parts go into the icon, "back"
    // first so that it lies behind.
    PetBadge::dress(*card, profile);
    auto icon = make<Sprite>();
    icon->addChild(card->child("back"));
    icon->addChild(card->child("kivo"));
    return icon;
}

}  // namespace

void PAreaEnfants::buildContent() {
    AnalyticsManager::logEvent("Parents Area: Children");
    for (const auto& profile : UserData::accountList) {
        const auto box = scrollContainer->addBox();
        box->setIcon(petIconOf(*profile));
        BaseLayoutView& view = *box->view;
        // The name is user input and is escaped; an empty one is replaced, so the box still has a
        // heading.
        view.addText(styles::headerTextFormatBlue,
                     profile->username.empty() ? "[Undefined]" : Text::escapeMarkup(profile->username));
        addParagraph(view, "children_kivoreport_text");
        view.addCustomElement(make<KivoReportElement>(*profile));
        // Without speech scoring the box ends here, so whatever is meant for every profile belongs
        // above this line.
        if (!Constants::USE_SOAPBOX) continue;
        view.addVSpacing(0);
        addTitle(view, "children_speechReco_title");
        addParagraph(view, "children_speechReco_text");
        // The slider gets the shared reference, not the object as the report does, because it
        // changes the profile long after this method has returned.
        view.addCustomElement(make<DifficultySliderElement>(profile));
    }
}

}  // namespace kz
