#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "app/activities/ActivityModel.h"
#include "app/model/ActivityContent.h"
#include "runtime/core/DrawPool.h"
#include "runtime/display/DisplayObject.h"

namespace kz {

// What sets one theme's stream of things apart: how often they come, how many are decoys, and when a target is asked.
struct StreamRules {
    // Between two things, at level 1 and at levels 2 and 3.
    Seconds firstLevelInterval = 1s;
    Seconds interval = 1s;
    // The first thing comes this long after the start; without it, at the first tick.
    std::optional<Seconds> firstAfter;
    // At level 1, `decoysIn` things in `decoysOf` are decoys, named `decoy` or, with kinds, `decoy` and 1 to
    // `decoyKinds`.
    const char* decoy = nullptr;
    int decoyKinds = 0;
    int decoysIn = 0;
    int decoysOf = 1;
    // A target is drawn among the real things on stage once there are this many, else tried again after `retry`.
    int targetAmong = 1;
    Seconds retry = 1s;
    // From this level on, a caught target brings the next one after `nextTargetAfter`; below it the game asks itself.
    int nextTargetFrom = 2;
    Seconds nextTargetAfter = 0s;
    // A target that leaves uncaught comes back at once rather than at the next tick, for a stream whose things take
    // long to cross, so that what is asked is soon there again.
    bool targetBackAtOnce = false;

    // Only the decoy's own names: a word may begin as it does, as "fish_net" does "fish".
    [[nodiscard]] bool isDecoy(std::string_view thing) const;
};

// Sends things onto the stage on a repeating timer from the start of the game, its countdown included. No word is on
// stage twice; a target that leaves uncaught is the next real thing sent, and stays the target. Decoys come only
// among real things that the child can still act on: when the last real one leaves, the next comes at once.
class StreamModel : public ActivityModel {
public:
    StreamModel(const StreamRules& rules, std::vector<std::string> words);

    void init() override;
    // Draws the target among the real things on stage, or waits until there are enough.
    void setNewItem() override;
    // The view can now catch more of the things on stage than before: a target still awaited is drawn at once rather
    // than at the next retry, so that one asked as play begins is there as the countdown ends.
    void moreInReach();
    // A thing has left the stage, caught or not. Decoys and things no longer listed change nothing.
    void removeThing(const std::string& thing, bool caught);

    [[nodiscard]] bool isDecoy(const std::string& thing) const;
    // The real things on stage, oldest first.
    [[nodiscard]] const std::vector<std::string>& onStage() const { return thingsOnStage; }

    Signal<std::string> newThingToAdd;
    // Those of the real things on stage that can still be caught, as the view that shows them sees it: the target is
    // drawn among them. Without it, every one can.
    std::function<std::vector<std::string>()> reachable;
    // Those of the real things on stage that the child can still act on, as the view sees it: a decoy comes only while
    // one of them is there. Without it, every one on stage counts, as in a stream whose things can be answered until
    // they leave it.
    std::function<std::vector<std::string>()> ahead;

protected:
    // The next real thing; a game with a draw of its own replaces this. Empty when none may come now.
    virtual std::string drawThing();
    virtual std::string drawDecoy();
    // The target, once, after it has left uncaught: it is then the next real thing to send. Else empty.
    std::string targetComingBack();
    // Whether the target is to come back, without taking its turn.
    [[nodiscard]] bool targetIsComingBack() const { return bringTargetBack; }
    // Sends the next thing now, as the timer does.
    void sendThing();
    // Sends the next real thing now, never a decoy.
    void sendRealThing();

    const StreamRules rules;

private:
    DrawPool<> thingsLeft;
    std::vector<std::string> words;
    std::vector<std::string> thingsOnStage;
    bool bringTargetBack = false;
    // A target is to be drawn, and waits for enough things that can be caught.
    bool awaitingTarget = false;
    Timer timer;
};

// The things of a stream now on a game's stage. Each leaves once, and only its first leaving is reported: a ride that
// ends while the child still holds its copy, then a good drop of that copy, is one report.
class StreamStage {
public:
    // A thing moves as one while it crosses, so it is painted as one picture.
    void enter(const Ref<DisplayObject>& thing) {
        thing->cacheAsBitmap = true;
        things.push_back(thing);
    }
    // Takes the thing from its parent. False when it had already left.
    bool leave(const Ref<DisplayObject>& thing, bool caught);
    // Reports the thing as gone now, while it still shows on its way out (a catch carried off): its leaving later
    // reports nothing more.
    void reportGone(const Ref<DisplayObject>& thing, bool caught);
    // Every thing leaves uncaught, at the end of play.
    void clear();
    [[nodiscard]] bool has(const Ref<DisplayObject>& thing) const;

    // Oldest first.
    std::vector<Ref<DisplayObject>> things;
    // The thing's name, and whether it was caught.
    Signal<std::string, bool> left;

private:
    std::vector<Ref<DisplayObject>> reported;
};

// The model of a game that streams the theme's words under the theme's rules, and does nothing else: a theme's model
// is then `ThemeStreamModel<itsRules>`, whether those are a stream's rules or a scanner's, which hold them.
template <const auto& themeRules>
class ThemeStreamModel : public StreamModel {
public:
    ThemeStreamModel() : StreamModel(streamRules(), ActivityContent::themeWords()) {}

private:
    static const StreamRules& streamRules() {
        if constexpr (requires { themeRules.stream; }) {
            return themeRules.stream;
        } else {
            return themeRules;
        }
    }
};

}  // namespace kz
