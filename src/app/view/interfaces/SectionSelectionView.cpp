/*
 * Offers the sections of an open profile as buttons, with the pet's badge on one of them. A single
 * pointer listener on the whole screen tells the buttons apart by name and leaves with the
 * matching signal. The video quiz is the exception, as it first asks for a connection.
 */
#include "app/view/interfaces/SectionSelectionView.h"

#include "app/extensions/NetworkInfo_proxy.h"
#include "app/utils/global.h"
#include "app/view/MainView.h"
#include "app/view/interfaces/PetBadge.h"

namespace kz {

SectionSelectionView::SectionSelectionView(bool showVideos) : ChildScreen("SectionSelectionUI") {
    ui->gotoAndStop(showVideos ? 1 : 2);
    setHeading("Menus.sectionSelection_title", "Menus.sectionSelection_desc");
    for (const auto& [field, id] : {std::pair{"txt_activities", "Menus.item_activite"},
                                    {"txt_videos", "Menus.item_video"},
                                    {"txt_mykivo", "Menus.item__mykivo"}}) {
        // The frame chosen above decides which texts exist, so a field that isn't there is
        // skipped.
        if (ui->find(field)) setText(field, id);
    }
    PetBadge::show(ui->child("btnMyKivoSection"));
    pinToCorner(ResolutionTools::LEFT, {"btnBack"});
    on(Event::pointerDown).add(this, &SectionSelectionView::onPress);
    onBackKey([this] { leaveWith(backClicked); });
}

void SectionSelectionView::onPress(const Event& press) {
    // A press on anything with another name matches none of the tests and does nothing.
    const std::string& pressed = press.target->name;
    if (pressed == "btnActivitySection") leaveWith(activityClicked);
    if (pressed == "btnVideoSection") openVideoQuiz();
    if (pressed == "btnMyKivoSection") leaveWith(myKivoClicked, "sectionSelection");
    if (pressed == "btnBack") leaveWith(backClicked);
}

void SectionSelectionView::openVideoQuiz() {
    // Without a connection the menu stays open under the message, and no signal goes out.
    if (NetworkInfo_proxy::isConnectionAvailable()) return leaveWith(videoQuizClicked);
    MainView::instance().showMessage(global::getText("PopUps.noconnection_title"),
                                     global::getText("PopUps.noconnection_text"));
}

}  // namespace kz
