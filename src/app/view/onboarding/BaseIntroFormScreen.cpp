/*
 * Supplies what the account forms share: the header, the inputs and buttons, the error line and
 * the start of a request. A form puts these parts together in its own `buildContent`. Going back
 * always runs `onBackCallback`, whether it comes from the button, the Android back key or, after
 * `offerWayOutOfReset`, the closing of the pop-up.
 */
#include "app/view/onboarding/BaseIntroFormScreen.h"

#include "app/kzlayout/styles.h"
#include "app/model/api/APIManager.h"
#include "app/model/constants/Constants.h"
#include "app/utils/AndroidHelper.h"
#include "app/utils/Misc.h"
#include "app/utils/global.h"
#include "app/view/NavigatorBaseView.h"
#include "runtime/core/Runtime.h"

namespace kz {
namespace {

constexpr int backClickMargin = 10;

}  // namespace

// Going up is the default. `onBack` looks the callback up at each press, so it can be replaced
// later without connecting the button or the key again.
BaseIntroFormScreen::BaseIntroFormScreen() : onBackCallback([this] { navigator().goUp(); }) {
    constrainWidth = Constants::REFERENCE_PORTRAIT_WIDTH;
}

// The parent view must be set and be an AccountFormHost; the cast throws `std::bad_cast` for any
// other view.
AccountFormHost& BaseIntroFormScreen::host() const {
    return dynamic_cast<AccountFormHost&>(*parentView);
}

void BaseIntroFormScreen::buildHeader() {
    if (isPopup) return;
    const auto logo = global::getMCMenu("LogoHead");
    // The header is twice as high as the logo, so a logo of 60 takes up 120. The back button gets
    // the same height.
    const double height = 2 * logo->height();
    scrollContainer->addDisplayObject(logo)->elementBounds.height = height;
    if (!canGoBack) return;

    // It scrolls with the logo, but stands outside the column.
    btnBack = scrollContainer->add<ClickableDOElement>(global::getMCMenu("MCBtnBack"), backClickMargin);
    btnBack->name = "btnBack";
    btnBack->isButton = true;
    btnBack->elementBounds.height = height;
    btnBack->setHAlign(Alignment::HALIGN_LEFT);
    btnBack->onClick.add(this, &BaseIntroFormScreen::onBack);
}

void BaseIntroFormScreen::handleAddedAndBuilt() {
    KZLayoutNavigatorScreen::handleAddedAndBuilt();
    if (!isPopup) return AndroidHelper::instance().onBackAndroid(this).add(this, &BaseIntroFormScreen::onBack);
    // A pop-up may have been opened without parameters, and `closable` needs a place to be stored.
    if (!popupParams) popupParams.emplace();
    popupParams->closable = false;
}

// Called before `handleAddedAndBuilt`, it could find `popupParams` empty, and `closable` would be
// set back to false afterwards.
void BaseIntroFormScreen::offerWayOutOfReset() {
    onBackCallback = [this] { host().onPasswordResetLeft(); };
    if (!isPopup) return;
    popupParams->closable = true;
    popupParams->closeCallback = onBackCallback;
}

void BaseIntroFormScreen::preScrollContainerLayout() {
    VerticalLayout& layout = scrollContainer->verticalLayout();
    layout.spacing = 10;
    layout.padding.set("10%", "10%", isPopup ? 40 : 0, isPopup ? 40 : 10);
}

// The column's layout does not place the back button, so it is measured and placed by hand once
// the base has laid out the rest. There is no button in a pop-up or when `canGoBack` is false.
void BaseIntroFormScreen::relayout() {
    KZLayoutNavigatorScreen::relayout();
    if (!btnBack) return;
    btnBack->prereflowCalc();
    btnBack->reflow();
    // The distance from the left edge shrinks from 10% to 5% of the width as the factor goes from
    // 0 to 1: on a width of 600, from 60 to 30.
    btnBack->x = screenPos.left() + screenPos.width() * Misc::Map(Constants::SCREEN_RATIO_FACTOR, 0, 1, 0.1, 0.05);
}

void BaseIntroFormScreen::addHeading(std::string_view titleKey, std::string_view textKey) {
    scrollContainer->addText(styles::headerTextFormat, global::getText(titleKey),
                             TextPElement::TEXT_ELEMENT_TYPE_HEADER);
    scrollContainer->addText(styles::contentTextFormat, global::getText(textKey));
}

Ref<InputTextElement> BaseIntroFormScreen::addEmailInput(const std::optional<std::string>& placeholder) {
    auto input = scrollContainer->addInput(InputText::TYPE_EMAIL, global::getText("PopUps.createAccount_form_email"),
                                           placeholder);
    input->name = "email";
    return input;
}

Ref<InputTextElement> BaseIntroFormScreen::addPasswordInput() {
    auto input =
        scrollContainer->addInput(InputText::TYPE_PASSWORD, global::getText("PopUps.createAccount_form_password"));
    input->name = "password";
    return input;
}

// Starts out empty and is filled by `showError`. A form must add it before anything can fail, as
// `errorText` is null until then.
void BaseIntroFormScreen::addErrorText() {
    errorText = scrollContainer->addText(styles::errorTextFormat, "");
    errorText->name = "errorText";
}

void BaseIntroFormScreen::addSubmitButton(std::string name, std::string_view labelKey, std::function<void()> submit) {
    const auto button = scrollContainer->addFormButton(FormButtonElement::STATE_LIGHTBLUE, global::getText(labelKey),
                                                       std::move(submit));
    button->name = std::move(name);
    // Whether the button can be clicked and its colour come from the same answer at each change of
    // the form, so they cannot disagree. The button is captured as a Ref, not as a reference to
    // the local variable.
    scrollContainer->onFormStatusChange.add(this, [this, button] {
        button->allowClick = scrollContainer->canTrySubmitForm();
        button->setState(button->allowClick ? FormButtonElement::STATE_BLUE : FormButtonElement::STATE_LIGHTBLUE);
    });
}

void BaseIntroFormScreen::addOutlineButton(std::string name, std::string_view labelKey, std::function<void()> onClick) {
    scrollContainer->addFormButton(FormButtonElement::STATE_OUTLINE, global::getText(labelKey), std::move(onClick))
        ->name = std::move(name);
}

// Covers only the failure of the request itself. An answer that says no has to be handled by the
// form.
void BaseIntroFormScreen::beginFormRequest() {
    beginRequest([this] { showError(genericError); });
}

void BaseIntroFormScreen::showError(std::string_view key, const global::Replacements& replacements) {
    errorText->setText(global::getText(key, replacements));
}

// On true the message is already showing and the caller must stop. Ask before `beginFormRequest`,
// so that no request is left open. The storage folder is put into the text in place of "folder".
bool BaseIntroFormScreen::refusesWhileDataUnreadable() {
    if (!APIManager::accountsOnHold()) return false;
    showError("PopUps.accountsUnreadable_text", {{"folder", platform().files->folder(Folder::storage).string()}});
    return true;
}

}  // namespace kz
