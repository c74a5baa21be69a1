/*
 * Fills the opening page with a carousel, its index, a button to create an account and a link to
 * log in. Button and link only call the host, which picks the next screen.
 */
#include "app/view/onboarding/PresentationScreen.h"

#include "app/kzlayout/extensions/components/PresentationSlide.h"
#include "app/kzlayout/extensions/elements/CarouselIndexElement.h"
#include "app/kzlayout/styles.h"
#include "app/model/constants/Constants.h"
#include "app/utils/global.h"

namespace kz {

PresentationScreen::PresentationScreen() {
    canGoBack = false;
    // Widens the limit inherited from the base class instead of replacing it.
    constrainWidth += 100 * Constants::SCREEN_RATIO_FACTOR;
}

void PresentationScreen::buildContent() {
    const auto carousel = scrollContainer->addCustomElement(make<CarouselElement>());
    carousel->name = "carousel";
    carousel->fixedHeight = true;
    // The number completes a picture name and two text keys: "2" gives "PresImg2",
    // "Onboarding.slider_title2" and "Onboarding.slider_text2". Another slide needs all three.
    for (const std::string number : {"1", "2", "3"}) {
        const auto picture = global::getMCMenu("PresImg" + number);
        // Only the first picture is set to a frame by language: 2 for Spanish, 3 for French and 1
        // for the rest. Spanish is tested first and wins if both are set.
        if (number == "1") picture->gotoAndStop(Constants::KIVO_ZAM_SPANISH ? 2 : Constants::KIVO_ZAM_FRENCH ? 3 : 1);
        carousel->addPage(make<PresentationSlide>(picture, global::getText("Onboarding.slider_title" + number),
                                                  global::getText("Onboarding.slider_text" + number)));
    }
    scrollContainer->addExpandable();
    scrollContainer->addCustomElement(make<CarouselIndexElement>(carousel));

    const auto create = scrollContainer->addFormButton(
        FormButtonElement::STATE_BLUE, global::getText("Onboarding.slider_btn"), [this] { host().onCreateBtn(); });
    create->name = "btn_create";
    create->margins.setTopBottom(15);

    const std::string link =
        "<b><a href='event:login'>" + global::getText("Onboarding.slider_account_btn") + "</a></b>";
    scrollContainer->addText(styles::legalTextFormat, global::getText("Onboarding.slider_account_text") + "<br>" + link)
        ->name = "loginText";
    scrollContainer->onLinkClicked.add(this, [this](const std::string& name) {
        if (name == "login") host().onLoginBtn();
    });
}

void PresentationScreen::preScrollContainerLayout() {
    BaseIntroFormScreen::preScrollContainerLayout();
    // Set after the base call, so that a spacing chosen there does not replace this one.
    scrollContainer->verticalLayout().spacing = 2;
}

}  // namespace kz
