/*
 * Reads the open profile and its pet data and turns them into frame labels and header texts. The
 * header fills its texts first and then hands its avatar to the badge code, which dresses it like
 * any other pet clip.
 */
#include "app/view/interfaces/PetBadge.h"

#include "app/model/account/AccountManager.h"
#include "app/sprites/Button.h"
#include "runtime/core/Text.h"
#include "runtime/text/TextField.h"

namespace kz::PetBadge {

void dress(MovieClip& clip, AccountData& profile, bool afterAbsence) {
    using namespace MyKivoConstants;
    const std::string mood = profile.myKivoData.getMood(afterAbsence);
    std::string items = getKivoNameByCode(profile.avatar);
    // An avatar code without a name falls back to this pet, so the items clip still gets a label.
    if (items.empty()) items = KIVO_BRAMO;
    // What these two wear shows their mood as well.
    if (items == KIVO_NABBO || items == KIVO_PESTU) items += "_" + mood;
    clip.child("back").gotoAndStop(mood);
    clip.child("kivo.base").gotoAndStop(mood);
    clip.child("kivo.personalItems").gotoAndStop(items);
}

void show(MovieClip& badge) {
    constexpr int badgeFrame = 2;
    badge.gotoAndStop(badgeFrame);
    dress(badge, *AccountManager::currentAccountSelected);
    // The cast is to a reference: a clip that is no Button throws std::bad_cast here.
    dynamic_cast<Button&>(badge).disableEffect();
}

void fillProfileHeader(MovieClip& header) {
    const AccountData& profile = *AccountManager::currentAccountSelected;
    header.textField("username").setText(Text::upper(profile.username));
    header.textField("starScore").setText(std::to_string(profile.getTotalStarScore()));
    header.textField("chiliScore").setText(std::to_string(profile.myKivoData.chiliCounter));
    show(header.child("avatar"));
}

}  // namespace kz::PetBadge
