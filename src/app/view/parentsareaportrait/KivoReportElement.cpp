/*
 * Fills the progress artwork once, in the constructor. The account is not kept, so later progress
 * shows only in a newly made element.
 */
#include "app/view/parentsareaportrait/KivoReportElement.h"

#include "app/model/ActivityContent.h"
#include "app/model/dataschemes/AccountData.h"
#include "app/utils/Misc.h"
#include "app/utils/global.h"
#include "runtime/core/Text.h"
#include "runtime/text/TextField.h"

namespace kz {

KivoReportElement::KivoReportElement(const AccountData& account)
    : DisplayObjectElement(global::getMCMenu("MCChildProgress")) {
    const Ref<Sprite> art = object.as<Sprite>();
    // The row's name picks both the fields and the text key: "stars" puts its caption in
    // "title_stars" and its value in "stars".
    const auto fillRow = [art](const std::string& row, const std::string& value) {
        art->textField("title_" + row)
            .setText(Text::upper(global::getText("ParentsSection.children_kivoreport_row_" + row)));
        art->textField(row).setText(value);
    };
    const int stars = account.getTotalStarScore();
    // The total follows the list of available themes: if a theme gave 3 stars and there were 10
    // themes, 12 stars would read "12/30".
    const auto reachable = AccountData::starsPerTheme * ActivityContent::getThemesAvailableList().size();
    fillRow("stars", std::to_string(stars) + "/" + std::to_string(reachable));
    fillRow("words", std::to_string(account.getTotalValidatedWords()));
    art->textField("words_note").setText(global::getText("ParentsSection.children_kivoreport_words_note"));
    // The level is derived from the stars alone; words do not count towards it.
    fillRow("level", Misc::getLadderLevel(stars));
}

}  // namespace kz
