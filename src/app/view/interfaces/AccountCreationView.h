#pragma once

#include "app/model/dataschemes/AccountData.h"
#include "app/view/interfaces/ChildScreen.h"

namespace kz {

// The name under a pet's picture.
inline constexpr Color captionColor = 0x004852;
inline constexpr Color selectedCaptionColor = 0xE2302F;

// Makes a profile in three steps: the story, the pet and the name. Given a profile, it edits that in the last two.
class AccountCreationView : public ChildScreen {
public:
    // While onboarding it counts its pages, and leaves the new profile closed.
    explicit AccountCreationView(bool onboarding = false, Ref<AccountData> account = nullptr);

    void showAccountEdition();

    // Latin letters, hyphens and blanks, with at least one letter that has no accent.
    static bool isValidName(std::string_view name);

    Signal<> backClicked, accountCreated;
    // Saved or cancelled.
    Signal<> accountEdited;

protected:
    void onDispose() override;

private:
    void showStep(int step, std::function<void()> back);
    void setStepHeading(std::string_view onboardingId, std::string_view descriptionId);
    void showStory();
    void repeatOnOverlay(Sprite& overlay, const MovieClip& button, std::function<void()> action);
    void closeStory();
    void selectAvatar(const std::string& code);
    void showNameStep();
    void validateName(const std::string& typed);
    void confirm();

    const bool onboardingMode;
    const Ref<AccountData> accountToEdit;
    // "001" to "010"; empty until one is chosen.
    std::string avatarCode;
    // The last valid name.
    std::string editingName;
    bool storyOpen = false;
};

}  // namespace kz
