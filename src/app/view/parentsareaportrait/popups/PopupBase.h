#pragma once

#include "app/kzlayout/core/navigator/KZLayoutNavigatorScreen.h"
#include "app/kzlayout/styles.h"

namespace kz {

// The base of the portrait pop-ups that are no account forms.
class PopupBase : public KZLayoutNavigatorScreen {
protected:
    void preScrollContainerLayout() override {
        scrollContainer->verticalLayout().padding.set(40);
        scrollContainer->verticalLayout().spacing = 20;
    }

    void addMessage(const std::string& title, const std::string& text) {
        scrollContainer->addText(styles::headerTextFormat, title);
        scrollContainer->addText(styles::contentTextFormat, text);
    }
};

}  // namespace kz
