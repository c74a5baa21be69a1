#pragma once

#include "app/view/BaseView.h"

namespace kz {

// What is shown until the launch completes. Its art is a small library of its own, read before any other.
class SplashScreenMultires : public BaseView {
public:
    SplashScreenMultires();

    void relayout() override;
    void updateSplashScreenNoConnection();
    void resetSplashScreen();

private:
    void showMessage(const std::string& title, const std::string& description);

    Ref<MovieClip> bg, seal, fusee, loadingbar, head;
    Owner textsAwaited;
};

}  // namespace kz
