#pragma once

#include "app/view/interfaces/ChildScreen.h"

namespace kz {

class Shape;

// The menu of one theme: it brings the theme's files up to date, then offers its six games, word book and flash cards.
class ActivitySelectionView : public ChildScreen {
public:
    explicit ActivitySelectionView(std::string theme);

    // Whether the word-book library in use, or on its way, is this theme's.
    [[nodiscard]] bool hasOwnKivoBook() const;

    // The files are in and the games are on show.
    Signal<> ready;
    // With the type and the level. The menu lingers while that game's library loads.
    Signal<std::string, int> activityClicked;
    // The child has turned away while the chosen game was still loading.
    Signal<> activityAbandoned;
    Signal<> kivoBookClicked, flashcardClicked, backClicked;
    // With the name of this menu, to come back to.
    Signal<std::string> myKivoClicked;

protected:
    void onDispose() override;

private:
    // Of all that the child touches, the first thing wins.
    enum class State { open, awaitingGame, closing };

    void showStars();
    void syncFiles();
    void showProgress(double percent);
    void enter();
    void arm();
    void showTutorial();

    void startActivity(const std::string& type, int level);
    void awaitGame();
    void goBack();
    void openPet();
    // False if the menu is on its way out already.
    bool beginClosing();
    Tween shrink(Seconds duration);

    const std::string theme;
    MovieClip& themeIllu;
    MovieClip& panel;
    const Ref<Shape> shCircle;
    // The wait for the files, and later for the chosen game.
    Owner loading;
    State state = State::open;
    bool assetsLoaded = false;
    bool isReady = false;
};

}  // namespace kz
