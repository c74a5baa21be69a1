#pragma once

#include "app/view/BaseView.h"

namespace kz {

class InstructionsVideoContainer;
class Shape;

// The root of all screens: the interface layer for menus, the game layer above it, and the loading overlay.
class MainView : public BaseView {
public:
    enum LoadingReason { LOADING_SCREEN_APP, LOADING_SCREEN_ACTIVATION };

    MainView();
    ~MainView() override;

    static MainView& instance();
    // Scroll views ignore input while the overlay is up.

    // Both put the view on top of its layer, in place of any other of class View or a subclass of it.
    template <class View>
    Ref<View> addInterface(const Ref<View>& view) {
        return replaceIn(*interfaceStage, view);
    }
    template <class View>
    Ref<View> addGame(const Ref<View>& view) {
        return replaceIn(*gameStage, view);
    }
    // Takes every view of that class out of both layers, and disposes those that can be.
    template <class View>
    void removeViews() {
        for (const auto& layer : {interfaceStage, gameStage}) removeFrom<View>(*layer);
    }

    // Freezes the screen into a picture with a window for a video, and hides this view until the overlay is removed.
    // The mask is a clip of the interface library.
    Ref<InstructionsVideoContainer> addVideoInstructionView(std::string_view maskClass, bool closable,
                                                            bool addUnderlayer = true,
                                                            const std::function<void()>& precaptureCallback = {});
    void removeVideoInstructionView();

    void setLoadingScreenVisibility(bool value, LoadingReason type = LOADING_SCREEN_APP);
    // The library's plain message over everything, until its button or the back key is pressed.
    void showMessage(const std::string& title, const std::string& description, std::function<void()> closed = {});
    void relayout() override;

    const Ref<Sprite> interfaceStage, gameStage;

protected:
    void onAddedToStage() override;

private:
    template <class View>
    static Ref<View> replaceIn(Sprite& layer, const Ref<View>& view) {
        removeFrom<View>(layer);
        layer.addChild(view);
        return view;
    }
    template <class View>
    static void removeFrom(Sprite& layer) {
        for (const auto& child : layer.children()) {
            if (child.as<View>()) removeView(*child);
        }
    }
    static void removeView(DisplayObject& view);

    void addSplashScreenAppDeactivate();
    void drawSideBars();
    void layOutLoading();

    Ref<MovieClip> loadingUI;
    Ref<Shape> stageBackground;
    Ref<InstructionsVideoContainer> videoInstructionsLayer;
    bool loadingShowApp = false;
    bool loadingShowActivation = false;
};

}  // namespace kz
