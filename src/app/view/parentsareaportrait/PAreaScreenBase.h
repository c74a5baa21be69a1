#pragma once

#include "app/kzlayout/core/navigator/KZLayoutNavigatorScreen.h"

namespace kz {

// A tab of the parents area. It is built anew whenever the network comes or goes.
class PAreaScreenBase : public KZLayoutNavigatorScreen {
protected:
    void onNetworkStatusChange(bool available) override;

    // The interface text "ParentsSection.<key>", and the elements that show one.
    static std::string sectionText(const std::string& key, bool cleanup = false);
    static Ref<TextPElement> addTitle(BaseLayoutView& view, const std::string& key);
    static Ref<TextPElement> addParagraph(BaseLayoutView& view, const std::string& key, bool cleanup = false);
    // The key is also the button's name.
    static void addButton(BaseLayoutView& view, FormButtonElement::State state, const std::string& key,
                          std::function<void()> onClick);
    void createNoNetworkText();

    // Opens the page for the interface language in the browser, or says that it cannot be had.
    void openWebSite(const std::string& frenchPath, const std::string& otherPath, const std::string& query = "");
};

}  // namespace kz
