#pragma once

#include "app/kzlayout/core/navigator/KZLayoutNavigatorScreen.h"

namespace kz {

// The pop-up layer of a portrait view: at most one screen, in a white frame over the dimmed view.
class PopupSystem : public Owner {
public:
    // It chooses the picture above the frame.
    enum Type { TYPE_ERROR = 1, TYPE_SUCCESS = 2, TYPE_FORM = 3 };

    // Adds its layers on top of those that the view has.
    explicit PopupSystem(NavigatorBaseView& parentView);

    // Opens a moment later, in place of the open pop-up, unless that is a Screen already or another start comes first.
    template <std::derived_from<KZLayoutNavigatorScreen> Screen>
    void startPopup(Type type, std::optional<PopupParams> params = {}) {
        pendingStart.cancelAll();
        pendingStart.after(1ms, [this, type, params = std::move(params)] {
            if (!currentPopup.as<Screen>()) open(make<Screen>(), type, params);
        });
    }
    // Only the close button is a user action.
    void closePopup(bool isUserAction = false);
    // Empty while none is open.
    [[nodiscard]] const Ref<KZLayoutNavigatorScreen>& getCurrentScreen() const { return currentPopup; }

    void relayout();
    void dispose();

    // Left free at the top of the screen for what the view keeps above its pop-ups, such as a header.
    double keptClearAtTop = 0;

private:
    void open(const Ref<KZLayoutNavigatorScreen>& popup, Type type, const std::optional<PopupParams>& params);
    void drawFrame();

    NavigatorBaseView& parentView;
    Ref<Sprite> layer;
    Ref<Shape> dim;
    Ref<Sprite> frameContainer;
    Ref<Shape> frame;
    Ref<MovieClip> closeButton;
    Ref<Sprite> header;
    Ref<KZLayoutNavigatorScreen> currentPopup;
    Owner pendingStart;
    bool rebuildingParent = false;
};

}  // namespace kz
