#pragma once

#include "runtime/display/Sprite.h"

namespace kz {

class LaunchController;
class MainController;
class SplashScreenMultires;

// The app's root. Put on the stage, it shows the splash, runs the launch and hands over to the screen flow.
class KivoZam : public Sprite {
public:
    // "app-store", "ad-hoc" or anything else for a debug build; "spanish", "french" or anything else for English.
    KivoZam(const std::string& mode, const std::string& edition);
    ~KivoZam() override;

    static KivoZam& getInstance();
    // Empty until the launch has completed.
    [[nodiscard]] const Ref<MainController>& getMainController() const { return mainController; }

    // `onChangeAspectRatioDone` follows once the stage's size has settled, even if it did not change.
    void setAspectRatio(Orientation aspectRatio);
    void relayout();

    Signal<> onRelayout;
    Signal<> onChangeAspectRatioDone;

private:
    void onAddedToStage();
    void startLoadings();
    void launch(bool connectionAvailable);
    void onLaunchComplete();
    void sampleRatio();

    Ref<SplashScreenMultires> splash;
    std::unique_ptr<LaunchController> launchController;
    Ref<MainController> mainController;
    std::vector<int> ratioChangeBuffer;
};

}  // namespace kz
