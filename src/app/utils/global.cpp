/*
 * Fronts the language, asset and account managers for the screens. Texts are fetched by id and
 * then filled in, clips and pictures come from the interface or menu assets, and the speech
 * threshold is looked up from the selected account.
 */
#include "app/utils/global.h"

#include "app/assets/SWFAssetsManager.h"
#include "app/assets/XMLLangManager.h"
#include "app/model/account/AccountManager.h"
#include "app/model/constants/Constants.h"
#include "runtime/core/Text.h"

namespace kz {

std::string global::getText(std::string_view id, const Replacements& replaceMap, bool cleanup) {
    std::string text = XMLLangManager::getText(id);
    for (const auto& [key, value] : replaceMap) {
        // The key "name" is searched as "{name}", while "{name}" is used as it stands.
        // Replacements run in key order, so a value that contains a later placeholder has that one
        // replaced too.
        text = Text::replaceAll(text, Text::contains(key, "{") ? key : "{" + key + "}", value);
    }
    return cleanup ? Text::replaceAll(text, "  ", " ") : text;
}

Ref<MovieClip> global::getMCInterface(std::string_view name) {
    return SWFAssetsManager::getAsset(name, SWFAssetsManager::InterfaceAssets);
}

Ref<MovieClip> global::getMCMenu(std::string_view name) {
    return SWFAssetsManager::getAsset(name, SWFAssetsManager::MenuAssets);
}

Ref<Bitmap> global::getBitmapMenu(std::string_view name) {
    constexpr int placeholderSide = 10;
    constexpr std::uint32_t magenta = 0xFFFF00FF;
    try {
        return SWFAssetsManager::getImage(name, SWFAssetsManager::MenuAssets);
    } catch (const std::runtime_error&) {
        return make<Bitmap>(BitmapData(placeholderSide, placeholderSide, magenta));
    }
}

int global::getCurrentSelectedAccountSoapboxThreshold() {
    const auto& thresholds = Constants::SOAPBOX_SCORE_DIFFICULTY_THRESHOLDS;
    const auto& account = AccountManager::currentAccountSelected;
    const int strictness = account ? account->soapBoxDifficulty : 0;
    // Without a selected account the first threshold applies; a difficulty outside the table gives
    // 0.
    return strictness >= 0 && strictness < std::ssize(thresholds) ? thresholds[strictness] : 0;
}

}  // namespace kz
