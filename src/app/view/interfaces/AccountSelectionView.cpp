/*
 * Shows one card per profile in a row and lets the user pick, edit or delete one. Up to three
 * cards stand centred and answer clicks; with more, the row is dragged, and a short drag counts as
 * a tap. buildCards makes the row afresh after an edit or a deletion and returns to choosing. A
 * card's name is its profile's id, and the tap, the deletion and the slide into the new row all
 * rely on it.
 */
#include "app/view/interfaces/AccountSelectionView.h"

#include <algorithm>

#include "app/model/DBManager.h"
#include "app/model/account/AccountManager.h"
#include "app/model/constants/Constants.h"
#include "app/sound/SoundManager.h"
#include "app/sprites/Button.h"
#include "app/utils/Debugger.h"
#include "app/utils/global.h"
#include "app/view/interfaces/AccountCreationView.h"
#include "app/view/interfaces/PetBadge.h"
#include "app/view/popups/DeleteAccountPopUp.h"
#include "runtime/core/Text.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"

namespace kz {
namespace {

using ResolutionTools::posX;

constexpr int screenWidth = 1665;
constexpr int cardWidth = 250;
constexpr int cardGap = 24;
constexpr std::size_t cardsThatFit = 3;
// In clip units.
constexpr int longestTap = 42;

}  // namespace

AccountSelectionView::AccountSelectionView() : ChildScreen("AccountSelectionUI"), row(ui->child("avatarContainer")) {
    Debugger::log("Showing Account Selection");
    setHeading("Account.accountSelection_title", "Account.accountSelection_subtitle");
    pinToCorner(ResolutionTools::LEFT, {"btnBack"});
    pinToCorner(ResolutionTools::RIGHT, {"btnCreateNewAccount", "btnDeleteMode", "btnEdit"});
    pinToCorner(ResolutionTools::RIGHT, {"btnExitEditMode"});

    const auto back = [this] { leaveWith(backClicked); };
    onBackKey(back);
    onClick("btnBack", back);
    onClick("btnCreateNewAccount", [this] { leaveWith(createClicked); });
    onClick("btnEdit", [this] { setMode(Mode::editing); });
    onClick("btnDeleteMode", [this] { setMode(Mode::deleting); });
    onClick("btnExitEditMode", [this] { setMode(Mode::choosing); });
    ui->on(Event::pointerDown).add(this, &AccountSelectionView::startSwipe);
    buildCards();
}

void AccountSelectionView::buildCards() {
    row.removeChildren();
    avatarList.clear();
    for (const auto& profile : AccountManager::getAccountDataList()) {
        avatarList.push_back(makeCard(*profile));
        // The count is read before the card is added, so it is the card's index: the third stands
        // at twice posX(274).
        avatarList.back()->x = row.numChildren() * posX(cardWidth + cardGap);
        row.addChild(avatarList.back());
    }
    // The only profile cannot be deleted.
    if (avatarList.size() < 2) ui->get<Button>("btnDeleteMode").inactivate();
    swipePos = row.numChildren() / 2;
    // A swipe still running would go on moving the row after its place is set.
    killTweens(row);
    row.x = rowPosition();
    setMode(Mode::choosing);
}

Ref<Button> AccountSelectionView::makeCard(AccountData& profile) {
    // A pet without a known name is replaced in the profile itself, not just on the card.
    if (MyKivoConstants::getKivoNameByCode(profile.avatar).empty()) profile.avatar = "001";
    auto card = global::getMCInterface("BigAvatars").as<Button>();
    const std::string id = card->name = profile.id;
    card->textField("username").setText(Text::upper(profile.username));
    card->textField("counter").setText(std::to_string(profile.getTotalStarScore()));
    PetBadge::dress(*card, profile, true);
    card->disableActiveZone();
    card->touchChildren = true;

    card->on(Event::click).add(this, [this, id] {
        // When the row can be dragged, endSwipe handles the tap, and answering here too would
        // report it twice.
        if (!swipable()) leaveWith(accountSelected, id);
    });
    card->child("btnEdit").on(Event::click).add(this, [this, id] { edit(id); });
    card->child("btnDelete").on(Event::click).add(this, [this, shown = card.get()] { confirmDeletion(*shown); });
    return card;
}

void AccountSelectionView::setMode(Mode newMode) {
    mode = newMode;
    const bool choosing = mode == Mode::choosing;
    for (const char* button : {"btnEdit", "btnDeleteMode", "btnCreateNewAccount"}) ui->child(button).visible = choosing;
    ui->child("btnExitEditMode").visible = !choosing;
    for (const auto& card : avatarList) {
        choosing ? card->activate() : card->gotoLabel("1", true);
        card->child("selection").visible = !choosing;
        card->textField("username").setTextColor(choosing ? captionColor : selectedCaptionColor);
        card->child("btnEdit").visible = mode == Mode::editing;
        card->child("btnDelete").visible = mode == Mode::deleting;
    }
}

bool AccountSelectionView::swipable() const {
    return avatarList.size() > cardsThatFit;
}

double AccountSelectionView::rowPosition() const {
    // swipePos is a whole index, but a row that fits centres on its middle: 1 for three cards, 0.5
    // for two. If posX changed nothing, three cards would give 707.5 - 274 = 433.5 before toInt.
    const double centredCard = swipable() ? swipePos : (row.numChildren() - 1) / 2.0;
    return toInt((posX(screenWidth) - posX(cardWidth)) / 2.0 - centredCard * posX(cardWidth + cardGap));
}

void AccountSelectionView::startSwipe(const Event& press) {
    if (!swipable() || mode != Mode::choosing || Text::contains(press.target->name, "btn")) return;
    killTweens(row);
    const double reach = Constants::STAGE_WIDTH;
    // A height of 0 allows only sideways movement, up to half a stage width either way.
    row.startDrag(this, Rect{row.x - reach / 2, row.y, reach, 0});
    stage().on(Event::pointerUp).addOnce(this, [this, start = row.x](const Event& release) {
        endSwipe(release, start);
    });
}

void AccountSelectionView::endSwipe(const Event& release, double startSwipePosition) {
    row.stopDrag();
    // Positive when the row went left: from 433 to 383 is 50, beyond 42, so the next card is
    // centred. At either end the clamp keeps the card and the row slides back.
    const int distance = toInt(startSwipePosition - row.x);
    if (std::abs(distance) > longestTap) {
        swipePos = std::clamp(swipePos + (distance > 0 ? 1 : -1), 0, row.numChildren() - 1);
        tween(row, 1s).x(rowPosition()).ease(Ease::expoOut);
        return SoundManager::play(SoundManager::swipeSound);
    }
    row.x = rowPosition();
    if (release.target->parent() == &row) leaveWith(accountSelected, release.target->name);
}

void AccountSelectionView::edit(const std::string& id) {
    const auto form = add<AccountCreationView>(false, AccountManager::getAccount(id));
    form->accountEdited.addOnce(this, &AccountSelectionView::buildCards);
}

void AccountSelectionView::confirmDeletion(const Button& card) {
    // The id is copied, since the card may be gone by the time the parent has answered.
    add<DeleteAccountPopUp>(card.textField("username").text())->confirmed.addOnce(this, [this, id = card.name] {
        behindParentalGate([this, id] { deleteProfile(id); });
    });
}

void AccountSelectionView::deleteProfile(const std::string& id) {
    AccountManager::deleteAccount(id);
    DBManager::getInstance().flushToLocalDB();

    // The cards that stay slide from where they stood into the new row.
    std::map<std::string, double> stood;
    // Both parts change in buildCards, so the place is kept as their sum.
    for (const auto& card : avatarList) stood[card->name] = row.x + card->x;
    buildCards();
    // The exchange sets the card back to its old place and hands its new one to the tween. If posX
    // changed nothing, deleting the first of three cards would let the last start at about 411 in
    // the new row and slide to 274.
    for (const auto& card : avatarList) tween(card, 200ms).x(std::exchange(card->x, stood[card->name] - row.x));
}

}  // namespace kz
