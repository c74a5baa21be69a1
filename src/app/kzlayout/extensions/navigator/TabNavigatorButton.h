#pragma once

#include "runtime/display/MovieClip.h"

namespace kz {

// One tab of the parents area's bar, centred on its origin.
class TabNavigatorButton : public Sprite {
public:
    // The frame of the icon, and the number that ends the label's key.
    enum Type { ICON_PARENTS = 2, ICON_ENFANTS = 3, ICON_METHODE = 4, ICON_AIDE = 5 };
    // The frames of the background.
    enum State { STATE_INACTIVE = 1, STATE_ACTIVE = 2 };

    explicit TabNavigatorButton(Type type);

    void setState(State state);

    const Type type;
    Signal<Type> onClick;

private:
    Ref<MovieClip> art;
    Color inactiveColor;
};

}  // namespace kz
