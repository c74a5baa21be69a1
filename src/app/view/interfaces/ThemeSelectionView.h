#pragma once

#include "app/view/interfaces/ChildScreen.h"
#include "app/view/interfaces/ThemeStrip.h"

namespace kz {

// The carousel on which the child picks a theme.
class ThemeSelectionView : public ChildScreen {
public:
    ThemeSelectionView();

    // Centres the theme's card, fades the others, and reports the theme.
    void animateOut(const std::string& clickedTheme);

    Signal<> backClicked;
    Signal<std::string> themeClicked;
    // With the name of this menu, to come back to.
    Signal<std::string> myKivoClicked;

protected:
    void onDispose() override;

private:
    void buildCards();
    void enter();
    void onPress(const Event& press);
    void onTap(const DisplayObject& target);

    const Ref<ThemeStrip> themeSprite;
};

}  // namespace kz
