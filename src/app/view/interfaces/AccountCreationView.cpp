/*
 * Walks a child through numbered pages, each of which replaces the one before, while avatarCode
 * and editingName carry the choices between them. Every page goes through showStep, which takes
 * down a story still open and sets both ways back. No profile is written until confirm, so leaving
 * earlier changes nothing. The story page may sit under a video overlay that hides the root view;
 * storyOpen records that this view opened the overlay and must remove it.
 */
#include "app/view/interfaces/AccountCreationView.h"

#include <algorithm>

#include "app/KivoZam.h"
#include "app/kzlayout/NativeText.h"
#include "app/model/DBManager.h"
#include "app/model/account/AccountManager.h"
#include "app/model/analytics/AnalyticsManager.h"
#include "app/model/constants/Constants.h"
#include "app/sprites/Button.h"
#include "app/sprites/InstructionsVideoContainer.h"
#include "app/utils/LayoutUtils.h"
#include "app/utils/global.h"
#include "app/view/MainView.h"
#include "runtime/core/Text.h"
#include "runtime/io/File.h"
#include "runtime/text/TextField.h"

namespace kz {
namespace {

constexpr int avatarCount = 10;
constexpr int avatarsPerRow = 5;
constexpr Point firstAvatar{357, 178};
constexpr Point avatarStep{193, 222};
constexpr int longestName = 11;
// Large letters, for children who are just learning theirs.
constexpr double nameZoom = 1.8;

// Pads to three digits, the form in which avatar codes are kept: 7 gives "007" and 10 gives "010".
// It holds for 1 to 99.
std::string codeOf(int avatar) {
    return (avatar < 10 ? "00" : "0") + std::to_string(avatar);
}

// As a phone's keyboard does for names.
void capitalizeWords(EditableField& field) {
    auto words = Text::split(field.text(), " ");
    for (std::string& word : words) word = Text::upper(Text::slice(word, 0, 1)) + Text::slice(word, 1);
    // Setting the text can move the caret, so its place is read first and restored after; a child
    // editing the middle of a name stays there.
    const int caret = field.selectionActiveIndex();
    field.setText(Text::join(words, " "));
    field.selectRange(caret, caret);
}

}  // namespace

AccountCreationView::AccountCreationView(bool onboarding, Ref<AccountData> account)
    : onboardingMode(onboarding), accountToEdit(std::move(account)) {
    if (accountToEdit) {
        avatarCode = accountToEdit->avatar;
        editingName = accountToEdit->username;
        showAccountEdition();
    } else {
        // The story photographs the stage, so it waits until this page can be in the picture.
        on(Event::addedToStage).addOnce(this, &AccountCreationView::showStory);
    }
}

bool AccountCreationView::isValidName(std::string_view name) {
    const auto isPlain = [](char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); };
    const auto isAllowed = [&](char32_t c) { return isPlain(c) || (c >= U'À' && c <= U'ÿ') || c == U'-' || c == U' '; };
    // Decoding first makes an accented letter one character: "José" passes, while "é" and "- -"
    // lack a plain letter. An empty name passes all_of but fails any_of.
    const std::u32string characters = Text::decode(name);
    return std::ranges::all_of(characters, isAllowed) && std::ranges::any_of(characters, isPlain);
}

void AccountCreationView::showStep(int step, std::function<void()> back) {
    closeStory();
    showPage("AccountCreationStep" + std::to_string(step) + "UI");
    // The welcome page comes first.
    const int pageNumber = step + 1;
    ui->child("progress").visible = onboardingMode;
    ui->child("progress").gotoAndStop(pageNumber);
    if (onboardingMode) AnalyticsManager::logEvent("Onboarding: step " + std::to_string(pageNumber));
    pinToCorner(ResolutionTools::LEFT, {"btnBack"});
    pinToCorner(ResolutionTools::RIGHT, {"btnNext"});
    // The button gets a copy and the back key takes the original, so the move comes last.
    onClick("btnBack", back);
    onBackKey(std::move(back));
}

void AccountCreationView::setStepHeading(std::string_view onboardingId, std::string_view descriptionId) {
    setHeading(accountToEdit ? "Account.accountEdition_title" : "Account.accountCreation_title",
               onboardingMode ? onboardingId : descriptionId);
}

void AccountCreationView::showStory() {
    const auto back = [this] {
        closeStory();
        leaveWith(backClicked);
    };
    // It needs no closeStory of its own, since showStep begins with one; back leaves without a new
    // step and must call it.
    const auto next = [this] { showAccountEdition(); };
    showStep(1, back);
    onClick("btnNext", next);

    const File story = File::application(Constants::APP_ID + "/localAssets/kivoStory.mp4");
    if (!Constants::STAGE_VIDEO_AVAILABLE || !story.exists()) return;
    // The page's own buttons vanish before the picture is taken, so they do not show frozen
    // beneath their twins on the overlay.
    const auto overlay = MainView::instance().addVideoInstructionView("AccountCreationMask", false, false, [this] {
        ui->child("btnBack").visible = ui->child("btnNext").visible = false;
    });
    storyOpen = true;
    overlay->startVideo(story.url());
    repeatOnOverlay(*overlay, ui->child("btnBack"), back);
    repeatOnOverlay(*overlay, ui->child("btnNext"), next);
}

// The overlay hides the root view, so it needs buttons of its own.
void AccountCreationView::repeatOnOverlay(Sprite& overlay, const MovieClip& button, std::function<void()> action) {
    const auto twin = global::getMCInterface(button.clipName()).as<Button>();
    twin->name = button.name;
    twin->disableEffect();
    twin->on(Event::click).add(&page, std::move(action));
    const auto place = [twin, &button] {
        // The twin lies outside the root view, so it takes that view's scale itself and the
        // button's origin in stage coordinates; place runs again on each relayout.
        twin->setScale(Constants::MAIN_VIEW_SCALE_FACTOR);
        twin->setPosition(button.localToGlobal({}));
    };
    place();
    KivoZam::getInstance().onRelayout.add(&page, place);
    overlay.addChild(twin);
}

void AccountCreationView::closeStory() {
    // The flag falls before the removal, and an overlay that this view did not open is left alone.
    if (std::exchange(storyOpen, false)) MainView::instance().removeVideoInstructionView();
}

void AccountCreationView::showAccountEdition() {
    showStep(2, [this] { accountToEdit ? leaveWith(accountEdited) : showStory(); });
    setStepHeading("Onboarding.step3_subtitle", "Account.accountCreation_subtitle");
    for (int index = 0; index < avatarCount; ++index) {
        const std::string code = codeOf(index + 1);
        const auto avatar = global::getMCInterface("AccountCreationAvatar");
        const int column = index % avatarsPerRow;
        const int line = index / avatarsPerRow;
        avatar->name = "avatar" + code;
        avatar->gotoAndStop(index + 1);
        avatar->setPosition(ResolutionTools::pos(firstAvatar + Point{column * avatarStep.x, line * avatarStep.y}));
        avatar->textField("nameTF").setText(Text::upper(MyKivoConstants::getKivoNameByCode(code)));
        avatar.as<Button>()->disableActiveZone();
        ui->addChild(avatar);
        onClick(avatar->name, [this, code] { selectAvatar(code); });
    }
    onClick("btnNext", [this] { showNameStep(); });
    // Coming back from the name step marks the earlier choice again; an empty code marks none and
    // keeps btnNext inactive.
    selectAvatar(avatarCode);
}

void AccountCreationView::selectAvatar(const std::string& code) {
    avatarCode = code;
    for (int number = 1; number <= avatarCount; ++number) {
        const MovieClip& avatar = ui->child("avatar" + codeOf(number));
        const bool selected = codeOf(number) == code;
        avatar.child("selection").visible = selected;
        avatar.textField("nameTF").setTextColor(selected ? selectedCaptionColor : captionColor);
    }
    ui->get<Button>("btnNext").setActivated(!code.empty());
}

void AccountCreationView::showNameStep() {
    showStep(3, [this] { showAccountEdition(); });
    setStepHeading("Onboarding.step3_subtitle2", "Account.accountCreation_subtitle2");
    setText("formLabelName", "Account.accountCreation_name");
    // std::stoi turns "007" into frame 7 and throws on an empty code, so a pet must have been
    // chosen.
    ui->child("avatar").gotoAndStop(std::stoi(avatarCode));
    pinToCorner(ResolutionTools::RIGHT, {"btnCreateAccount"});
    ui->child(onboardingMode ? "btnCreateAccount" : "btnNext").visible = false;
    onClick(onboardingMode ? "btnNext" : "btnCreateAccount", [this] { confirm(); });

    const auto nameTF = ui->add<NativeText>();
    nameTF->name = "nameTF";
    nameTF->setFontFamily("Trebuchet");
    nameTF->setFontSize(24);
    nameTF->setTextAlign(TextAlign::center);
    nameTF->setText(editingName);
    nameTF->setScale(nameZoom);
    LayoutUtils::placeNativeTextOn(*nameTF, ui->child("nameTF_placeholder"));
    EditableField& field = nameTF->field();
    field.setMaxChars(longestName);
    field.changed.add(&page, [this, &field] {
        // Capitals come first, so the name that is checked and kept is the one on screen.
        capitalizeWords(field);
        validateName(field.text());
    });
    field.assignFocus();
    validateName(editingName);
}

void AccountCreationView::validateName(const std::string& typed) {
    const bool valid = isValidName(typed);
    // After "Anna", typing "Anna3" keeps "Anna" in editingName but switches the buttons off, so
    // while they are on the two agree.
    if (valid) editingName = typed;
    ui->child("nameValidation").visible = !typed.empty();
    ui->child("nameValidation").gotoAndStop(valid ? "right" : "wrong");
    for (const char* button : {"btnNext", "btnCreateAccount"}) ui->get<Button>(button).setActivated(valid);
}

void AccountCreationView::confirm() {
    if (accountToEdit) {
        accountToEdit->avatar = avatarCode;
        accountToEdit->username = editingName;
        DBManager::getInstance().flushToLocalDB();
        return leaveWith(accountEdited);
    }
    const std::string id = AccountManager::createAccount(editingName, avatarCode);
    if (!onboardingMode) AccountManager::startUsingAccount(id);
    leaveWith(accountCreated);
}

void AccountCreationView::onDispose() {
    ChildScreen::onDispose();
    // A view torn down during the story would otherwise leave the root view hidden.
    closeStory();
}

}  // namespace kz
