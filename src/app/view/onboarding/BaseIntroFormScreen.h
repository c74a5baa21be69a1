#pragma once

#include <map>

#include "app/kzlayout/core/navigator/KZLayoutNavigatorScreen.h"
#include "app/kzlayout/extensions/elements/ClickableDOElement.h"
#include "app/view/onboarding/AccountFormHost.h"

namespace kz {

// The base of the presentation and the account forms. As a route screen it has the logo, a back button and the back
// key; as a pop-up it has none of them, and cannot be closed.
class BaseIntroFormScreen : public KZLayoutNavigatorScreen {
public:
    BaseIntroFormScreen();

    void relayout() override;

protected:
    void buildHeader() override;
    void handleAddedAndBuilt() override;
    void preScrollContainerLayout() override;

    [[nodiscard]] AccountFormHost& host() const;
    // Has back, or as a pop-up a close button, lead out of the password reset. Call it after handleAddedAndBuilt.
    void offerWayOutOfReset();

    // The parts of a form, by the keys of their texts.
    void addHeading(std::string_view titleKey, std::string_view textKey);
    Ref<InputTextElement> addEmailInput(const std::optional<std::string>& placeholder = {});
    Ref<InputTextElement> addPasswordInput();
    void addErrorText();
    // It is clickable, and blue, exactly while the form is complete.
    void addSubmitButton(std::string name, std::string_view labelKey, std::function<void()> submit);
    void addOutlineButton(std::string name, std::string_view labelKey, std::function<void()> onClick);

    // Waits for the server under the overlay; its failure shows in the error text.
    void beginFormRequest();
    void showError(std::string_view key, const std::map<std::string, std::string>& replacements = {});
    // Says why, when the accounts are on hold until the family's data can be read.
    bool refusesWhileDataUnreadable();

    static constexpr std::string_view genericError = "PopUps.apiGenericError";
    static constexpr std::string_view serviceMissing = "PopUps.service_missing";
    bool canGoBack = true;

private:
    void onBack() { onBackCallback(); }

    std::function<void()> onBackCallback;
    Ref<ClickableDOElement> btnBack;
    Ref<TextPElement> errorText;
};

}  // namespace kz
