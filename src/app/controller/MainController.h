#pragma once

#include "runtime/core/Signal.h"

namespace kz {

class ActivityController;
class ADisposableView;
class MainView;
class MyKivoSpaceController;
class VideoQuizController;
class ViewCallback;

// Decides which screen comes next. Screens report their outcome as signals and never call it.
// Its code is in one file per area of the app, in controller/flow/.
class MainController : public Object {
public:
    explicit MainController(const Ref<MainView>& view);
    ~MainController() override;

    // Each runs its callback once the stage has settled.
    void switchToPortrait(std::function<void()> callback);
    void switchToLandscape(std::function<void()> callback);
    void callLater(std::function<void()> callback);

    void showHome();
    void showParentsAreaPortrait(const std::string& firstNav = "");
    void showNewAppVersion();

    // The game being played or showing its score screen.
    [[nodiscard]] const Ref<ActivityController>& activity() const { return currentActivity; }

private:
    // Portrait screens and launch pop-ups.
    void showFirstScreen();
    void showOnboarding();
    void clearPortraitViews();
    void showLaunchPopUps();
    void showMicNotAuthorizedPopUp(const std::string& label, bool explain, ViewCallback& step);

    // Menus.
    void showAccountSelection();
    void showAccountCreation();
    void showSectionSelection();
    void showThemeSelection();
    // Without a theme it keeps the current one.
    void showActivitySelection(const std::string& theme = "");
    void loadKivoBookFor(ADisposableView& menu);
    void showVideoQuizSelection();

    // The road of an activity.
    void loadActivityAssets(const std::string& type, int level);
    void withActivityLibrary(const std::function<void()>& next);
    void launchActivityInstructions();
    void showActivityInstructions();
    void launchActivity();
    void exitActivity();
    void openFlashcard();

    // Word book and pet area.
    void openKivoBook();
    void showKivoBook();
    void closeKivoBook();
    // The origin names the menu to return to; it is empty for the score screen.
    void openMyKivoSpace(const std::string& origin = "");
    void showMyKivoSpace(const std::string& origin);
    void closeMyKivoSpace(const std::string& origin);

    // Runs `authorized` once the app may record. Otherwise `refused` brings the child back, before any pop-up.
    void passMicrophoneGate(const std::string& label, std::function<void()> authorized,
                            const std::function<void()>& refused);
    // Android's recogniser starts a moment later, so that the screen is up first. The wait ends with `screen`.
    static void startRecognition(Owner& screen, const std::string& theme, int level, Seconds androidDelay);
    void reportLoadFailure(const std::string& reason);

    Ref<MainView> mainView;
    Ref<ActivityController> currentActivity;
    Ref<MyKivoSpaceController> petVisit;
    Ref<VideoQuizController> videoquiz;
    Owner libraryWait;
    Owner bookWait;
};

}  // namespace kz
