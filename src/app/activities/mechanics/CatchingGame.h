#pragma once

#include <array>
#include <functional>

#include "app/activities/ActivityController.h"
#include "app/activities/mechanics/HintInView.h"
#include "app/activities/mechanics/Steering.h"
#include "runtime/core/DrawPool.h"

namespace kz {

// What sets one theme's catching game apart.
struct CatchingRules {
    // The clip with a frame per word and per decoy, without its "<theme>_comp_".
    const char* things = nullptr;
    // A decoy's frame is this name and a digit below `decoyKinds`.
    const char* decoy = nullptr;
    int decoyKinds = 0;
    // What catches, inside the decor's `character`.
    const char* catcher = nullptr;
    // In design units of the character.
    Point mouthAt;
    // What the hint that the character says keeps clear of, inside `character`: what they hold out to catch with, and
    // their body, beside which it would seem to lie on them rather than be said.
    std::array<const char*, 2> keptClear{};
    // What falls passes behind the character and drops into the catcher from behind its front: for a catcher held
    // beside the face, past which the next lane runs.
    bool fallsBehind = false;
};

// Decides what falls next, and which of the falling words is asked for.
class CatchingModel : public ActivityModel {
public:
    explicit CatchingModel(const CatchingRules& rules);

    void init() override;
    void setNewItem() override;
    void removeThingOnStage(const std::string& thing, bool goodAnswer);

    Signal<std::string> newThingToAdd;
    // How long the countdown still runs, as the view tells it.
    std::function<Seconds()> countdownLeft;

private:
    void dropThing();

    CatchingRules rules;
    DrawPool<> thingsLeft;
    // The words that are falling or fading, oldest first.
    std::vector<std::string> thingsOnStage;
    bool forceReAddSameThing = false;
    // At level 1: the place of the next drop in its run, and that of the run's word.
    int dropInRun = 0;
    int wordInRun = 0;
    // Whether the word that falls in view as play starts has been dropped.
    bool wordForPlay = false;
    Timer addNewThingTimer;
};

// Things fall in four lanes, and the child drags a character sideways to catch them. A thing counts when it meets the
// catcher while the child steers it.
class CatchingView : public ActivityView {
public:
    void addNewThing(const std::string& thing);

    // Whether catching this thing now would be a good answer.
    [[nodiscard]] bool isWanted(const std::string& thing) const;
    [[nodiscard]] MovieClip& catcher() const { return character->child(rules.catcher); }
    [[nodiscard]] const CatchingRules& catchingRules() const { return rules; }
    // The hint of what falls is shown only while a thing asked, not yet caught, is in view.
    void hintDue(const std::string& item) override;

    Signal<std::string, bool> thingHasBeenRemoved;
    const Ref<MovieClip> character;
    // Those not yet caught, oldest first.
    std::vector<Ref<MovieClip>> falling;

protected:
    explicit CatchingView(const CatchingRules& rules);

    // The character's reaction to a catch. At level 1 it also says the word.
    virtual void celebrate(const std::string& thing) = 0;
    virtual void regret() = 0;

private:
    // What falls goes on down its lane to the ground.
    [[nodiscard]] std::vector<Rect> movingThingsWays() const override;
    [[nodiscard]] std::vector<Rect> keptClearOfHint() const override;
    void finish() override;
    void catchThings();
    void catchThing(const Ref<MovieClip>& clip);
    // How far a wrong thing caught is thrown, in pixels of the screen: aside from the catcher, away from the character
    // and clear of its head and body, on the screen where there is room, and a little up.
    [[nodiscard]] Point thrownOff(const MovieClip& clip) const;
    void removeThing(const Ref<MovieClip>& clip, bool goodAnswer);
    // Those of this name still falling, not caught.
    [[nodiscard]] std::vector<const DisplayObject*> fallingAs(const std::string& name) const;

    CatchingRules rules;
    Ref<Sprite> things;
    // What has been caught fades here, going along with the character as the child steers it.
    Ref<Sprite> alongside;
    // The same for a good one that goes down into a catcher that things fall behind.
    Ref<Sprite> sunk;
    Steering steering;
    int lastLane = 0;
    HintInView hint{*this, [this](const std::string& name) { return fallingAs(name); }, [this] { return bar(); }};
};

// The catching game, on a theme's view and the rules that it holds.
class CatchingController : public GameController<CatchingView, CatchingModel> {
protected:
    explicit CatchingController(const Ref<CatchingView>& gameView);

    void startDisplayingItems() override;
};

}  // namespace kz
