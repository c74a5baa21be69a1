#pragma once

#include "app/activities/ActivityModel.h"
#include "app/activities/ActivityView.h"

namespace kz {

// Runs one game from its countdown to its score screen: it owns the model and the view and connects them.
// Whatever a controller starts as its own owner ends with the game.
class ActivityController : public Object {
public:
    // The game of that theme; any type but "comp" is the speaking game. Throws for a theme without games.
    static Ref<ActivityController> getActivityController(const std::string& theme, const std::string& type);

    void pause();
    void resume();
    // Safe to call more than once.
    void dispose();

    Ref<ActivityView> aview;
    Ref<ActivityModel> amodel;
    // The stopwatch has ended and the score screen is shown.
    bool finished = false;

    // Sent before the game disposes itself.
    Signal<> exitActivity;
    Signal<> restartActivity;

protected:
    // Every game's constructor calls this once.
    void initActivity(const Ref<ActivityView>& view, const Ref<ActivityModel>& model);

    // Connects model and view and shows the first item. It is called as the countdown starts, so that what the child
    // acts on is in place when it ends; the model's item timers and the word's voice wait for play.
    virtual void startDisplayingItems() = 0;

private:
    void dealFirstItems();
    void startActivity();
    void pauseInBackground();
    void finish();
    void showScores();

    // The wiring that outlasts play: quit and replay still work on the score screen.
    Owner framework;
    bool isPaused = false;
    bool dealt = false;
    // Nothing but the app's absence holds the game.
    bool resumesWithApp = false;
};

// A game with its own types of view and model, built without arguments.
template <class View, class Model>
class GameController : public ActivityController {
protected:
    explicit GameController(Ref<View> gameView = make<View>(), Ref<Model> gameModel = make<Model>())
        : view(std::move(gameView)), model(std::move(gameModel)) {
        initActivity(view, model);
    }

    const Ref<View> view;
    const Ref<Model> model;
};

}  // namespace kz
