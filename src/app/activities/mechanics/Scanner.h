#pragma once

#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "app/activities/ActivityController.h"
#include "app/activities/mechanics/HintInView.h"
#include "app/activities/mechanics/Steering.h"
#include "app/activities/mechanics/Stream.h"

namespace kz {

// A picture of the scene's depth that scrolls to the left by half its width, over and over.
struct ScannerStrip {
    // Without its "<theme>_comp_"; its right half repeats its left half.
    const char* clip = nullptr;
    Seconds period = 30s;
};

// What sets one theme's scanner game apart. Lengths are in design units of the decor.
struct ScannerRules {
    StreamRules stream;
    // The decor child that the child drags up and down, and its child that meets the things.
    const char* catcher = "char";
    const char* hitZone = "hitZone";
    // The y of each lane, top first. Two things in a row never share one, and the first never takes the top one.
    std::span<const int> lanes;
    // The clip with a frame per word and, unless the decoy has a clip of its own, one for the decoy.
    const char* things = nullptr;
    const char* decoyClip = nullptr;
    // Bottom first, under the things.
    std::span<const ScannerStrip> strips;
    // Of the things, in design units a second; with `decoySpeed`, the decoys go at theirs, so that fewer of them
    // cross the screen at once.
    int speed = 100;
    int decoySpeed = 0;
    // The catcher's rail keeps it this far from the top and from the bottom; with `railTop`, that far from the top, as
    // for a catcher whose head stands high above its zone and would go under the interface.
    int railMargin = 150;
    int railTop = 0;
    // Things cross in front of the catcher rather than behind it, as in a scene whose catcher stands further back.
    bool thingsInFront = false;
    // A child of the catcher that what flies by goes round, neither over it nor behind it: a thing that the catcher
    // does not scan glides above it or below it from the end of the zone on, whichever way is nearer to its side and
    // keeps it clear of the interface and on the screen.
    const char* clearOf = nullptr;
    // The lowest that the way round takes a thing, in design units from the top, as for a sea that ends at a shore; 0
    // for the bottom of the decor.
    int clearFloor = 0;
    // The scale of a thing in the top lane, for depth: the further up its lane, the further off and the smaller it is,
    // full size in the bottom one.
    double farScale = 1;
    // Where the hand takes hold of the catcher to show the drag, in its design units: away from a face that speaks
    // while the hand is shown. By its middle if not given.
    std::optional<Point> handGrip;
    // How far up the hand shows the catcher dragged at most, in design units: less where the hand, which takes hold
    // of the catcher below the face, would come over it.
    double handRise = 120;
};

// Things cross the scene from right to left in lanes, and the child drags a catcher along a vertical rail to meet them.
// Each thing is judged once, at its first contact while the child steers the catcher, and only between the countdown
// and the end of play, while the game is not paused. A good one fades out where it was met; a wrong one goes on its
// way, held a moment where it was met (with `clearOf`, off the catcher, as one met from above or below bounces off).
// With `clearOf`, what is not scanned flies round the catcher. A thing fades in as it comes onto the screen and out as
// it leaves it, so that none is seen cut by an edge.
class ScannerView : public ActivityView {
public:
    void addNewThing(const std::string& name);
    // Lets the catcher be dragged and the contacts count.
    void startScanning();

    // Whether meeting this thing now would be a good answer.
    [[nodiscard]] bool isWanted(const std::string& thing) const;
    [[nodiscard]] MovieClip& catcher() const { return ui->child(rules.catcher); }
    [[nodiscard]] MovieClip& hitZone() const { return catcher().child(rules.hitZone); }
    // The highest and the lowest that the middle of the zone can be steered to, on the stage: the ends of the rail.
    [[nodiscard]] std::pair<double, double> reach() const;
    // Still to be judged, oldest first.
    [[nodiscard]] const std::vector<Ref<DisplayObject>>& unjudged() const { return waiting; }
    // The real things still to be judged that are still far enough from the catcher, which moves only up and down, to
    // be steered to or away from: only these are asked for.
    [[nodiscard]] std::vector<std::string> stillToCome() const;
    // The hint of what flies by is shown only while a thing asked, still to come, is in view.
    void hintDue(const std::string& item) override;

    StreamStage stream;

protected:
    explicit ScannerView(const ScannerRules& rules);

    // The reactions to a contact. At level 1 a good one also says the word.
    virtual void celebrate(const std::string& thing) = 0;
    virtual void regret(const std::string& thing) = 0;
    // The catcher is taken and let go.
    virtual void grabbed() {}
    virtual void released() {}
    // At the end of play: nothing is judged any more, and what still flies leaves uncaught.
    void finish() override;

    const ScannerRules rules;

private:
    // Every lane, from the catcher on to the right of the screen, where what comes next flies too, but for the
    // catcher's body where what flies keeps off it.
    [[nodiscard]] std::vector<Rect> movingThingsWays() const override;
    void scroll(const Ref<MovieClip>& strip, Seconds period);
    // Where the catcher's origin can be dragged, in its parent.
    [[nodiscard]] Rect rail() const;
    // How far up (below 0) or down the hand shows the catcher dragged as play begins, in design units.
    [[nodiscard]] double hintedWay() const;
    void grab();
    void scan();
    void judge(const Ref<DisplayObject>& thing);
    // What flies by on its way round the part of the catcher that it must not cross; with `counting`, what the zone
    // is to meet is left to it.
    void keepClear(bool counting);
    // How far up (below 0) or down a thing in that box must go to pass the catcher's part in the other, keeping clear
    // of the interface and of the floor where it can; 0 where it is clear of it already. Given the zone, a thing wholly
    // above it or below it keeps to its side, even where that takes it under the interface or the floor: the other way
    // would carry it through the zone, and meet it there, though the child never steered onto it.
    [[nodiscard]] double wayRound(const Rect& box, const Rect& body, const Rect* zone = nullptr) const;
    // The same for a thing already level with the body: it keeps to the side of it that its middle is on.
    [[nodiscard]] static double wayAlongside(const Rect& box, const Rect& body);
    // Any lane but the last one; for a decoy faster than the things, none where it would catch up with one before that
    // one leaves the screen, flying through it. From `edge`, where it comes in.
    [[nodiscard]] std::size_t laneFor(const std::string& name, double edge) const;
    [[nodiscard]] bool catchesUp(const std::string& name, std::size_t lane, double edge) const;
    // From where it is to beyond the left edge, at the rules' speed.
    void fly(const Ref<DisplayObject>& thing);
    // In the things' units a second.
    [[nodiscard]] double speedOf(const std::string& name) const;
    void leave(const Ref<DisplayObject>& thing, bool caught);

    Ref<Sprite> things;
    Steering steering;
    std::vector<Ref<DisplayObject>> waiting;
    // Judged and not flying on: fading where it was caught, or held where it was met.
    std::vector<Ref<DisplayObject>> resting;
    std::vector<Ref<DisplayObject>> held;
    std::size_t lastLane = 0;
    bool scanning = false;
    // Those of this name still to come, not yet past the catcher; with `inTime`, only those still far enough off to be
    // steered to.
    [[nodiscard]] std::vector<const DisplayObject*> comingAs(const std::string& name, bool inTime = false) const;
    // Where a thing must be, in the things' space, to be still far enough off to be steered to or away from.
    [[nodiscard]] double farEnough() const;

    HintInView hint{*this, [this](const std::string& name) { return comingAs(name); }, [this] { return bar(); }};
};

// The scanner game on a theme's view and model: things come from the start, contacts count from the end of the
// countdown, from level 2 the first target is asked then, and a target is always one still on its way.
template <class View, class Model>
class ScannerController : public GameController<View, Model> {
protected:
    ScannerController() {
        this->model->newThingToAdd.add(this->view.get(), &ScannerView::addNewThing);
        this->view->stream.left.add(this->model.get(), &StreamModel::removeThing);
        this->model->reachable = [view = this->view.get()] { return view->stillToCome(); };
        // What has passed the catcher, which only moves up and down, can no longer be met: a decoy comes only while a
        // real thing is still far enough off to be steered to, so that the next real one is on its way before the
        // last goes by.
        this->model->ahead = this->model->reachable;
    }

    void startDisplayingItems() override {
        this->view->startScanning();
        this->model->newItem.add(this->view.get(), &ActivityView::updateNewItem);
        if (this->model->level > 1) this->model->setNewItem();
    }
};

}  // namespace kz
