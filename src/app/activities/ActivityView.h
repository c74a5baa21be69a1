#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "app/activities/LipSyncMouth.h"
#include "app/activities/mechanics/DragHint.h"
#include "runtime/input/Dragger.h"

namespace kz {

class ActivityBar;
class KivoBubble;

// What every game shows: its scene under the countdown, the bar, the answer feedback, the hint and the score screen.
// The scene takes touches and answers only between the countdown and the end of the stopwatch. Whatever a view starts
// as its own owner ends then, and its sounds stop, so a game needs no teardown.
class ActivityView : public Sprite {
public:
    ActivityView();
    ~ActivityView() override;

    // A new "<theme>_<type>_<name>" from the game's library.
    [[nodiscard]] static Ref<MovieClip> getClip(const std::string& name);

    // The word asked for. A good answer clears it, so that it cannot score twice.
    [[nodiscard]] const std::string& target() const { return currentTarget; }
    // Keeps the word and, from level 2, says it.
    virtual void updateNewItem(const std::string& key);
    [[nodiscard]] bool isPlaying() const { return interfaceUI && !isClosed(); }

    // Both count the answer and show the feedback after `delay`, under the word that is current now. Its mark goes
    // where the answered thing is at the call (a box of the stage): the star beside it, the cross on its upper right
    // corner, never on what the scene names `head`, `face` or `body`, or under the bar, and is gone within a second;
    // the eyes of the scene turn to it, and in a listening game its faces look glad or puzzled for about a second.
    void onGoodAnswer(Rect answered, Seconds delay = 0s);
    virtual void onWrongAnswer(Rect answered, Seconds delay = 0s);
    void onGoodAnswer(const DisplayObject& answered, Seconds delay = 0s) {
        onGoodAnswer(answered.stageBounds(), delay);
    }
    void onWrongAnswer(const DisplayObject& answered, Seconds delay = 0s) {
        onWrongAnswer(answered.stageBounds(), delay);
    }
    // A box of two pixels a little inside a thing's top right corner, where its cross then stands: beside a box, and so
    // almost there, off the middle of the thing, where a portrait has its face.
    [[nodiscard]] static Rect topCornerOf(const Rect& thing) {
        return {thing.right() - thing.width * 0.2 - 2, thing.y + thing.height * 0.2, 2, 2};
    }
    // The box of the stage that the last mark was placed for.
    [[nodiscard]] Rect lastMarked() const { return marked; }
    // What a speaking game shows to be named, where the mark of a spoken answer goes.
    [[nodiscard]] virtual const DisplayObject& presented() const { return *ui; }
    void openKivoBubble(const std::string& item, bool forceSound = false);
    // The child has waited long enough for the hint of the item asked: it opens now, or in a scene where the thing
    // asked may be out of sight, once it is in view.
    virtual void hintDue(const std::string& item) { openKivoBubble(item); }
    // What the hint shows of a word: nothing, for the word book's picture; a scene that offers the thing drawn its own
    // way gives it drawn so, as the child sees it there.
    [[nodiscard]] virtual Ref<DisplayObject> hintPicture(const std::string& /*item*/) const { return nullptr; }
    void disposeKivoBubble();
    void updateStopWatch(const std::string& remainingTime);

    virtual void pause();
    virtual void resume();
    void resumeAmbiance();
    // The bar's buttons hide under something that lies over the game with buttons of its own.
    void showBarButtons(bool shown);

    // The controller's three last steps.
    void superFinish();
    void showScores();
    void superDispose();

    // How long the countdown still runs: nothing before it has begun or once it has ended.
    [[nodiscard]] Seconds countdownLeft() const;
    // The countdown has begun: the game deals what the child will act on, so that it is there when play starts.
    Signal<> countdownStarted;
    Signal<> readyToStartShowingItem;
    Signal<> quitClicked, quitCanceled, quitValidated;
    Signal<> replayClicked, kivoBookBtnClicked, rewardsClicked;
    Signal<> stopTimers;
    // Half a second after each good answer's feedback.
    Signal<> goodAnswer;
    Signal<> wrongAnswer;

    const int level;
    const bool isListeningGame;
    bool paused = false;
    // The game layer, the interface layer above it, and the decor "<theme>_<type>_decor" in the first.
    const Ref<Sprite> activityView;
    const Ref<Sprite> activityInterface;
    const Ref<MovieClip> ui;

protected:
    // Registers "ambiance" and the game's effects, and starts the first.
    static void startSounds(double ambianceVolume, const std::vector<std::string>& effects = {});
    // Says a word, with the mouth following it; during the countdown, as soon as it ends. In a listening game whose
    // speaker's mouth a reaction has taken for a while (a glad face with a laugh of its own), the word waits until the
    // mouth is back, a second at most, so that it is seen said; one begun as such a reaction starts is said again then.
    static void sayWord(const std::string& key);
    // Level 1: the name of the thing that the child picks up is heard at once, and cuts off the name of the one picked
    // before. Without `withMouth` the mouth goes on following the word asked for.
    void sayPicked(const std::string& key, bool withMouth = true);
    // Stops the word asked for, where a new one is not to wait for it.
    void cutOffTarget();
    // A new word asked for cuts off the one before, which in these games may be heard again and again.
    bool newTargetCutsOff = false;

    // Into the game layer, at the decor's left edge.
    void addToView(const Ref<DisplayObject>& child);
    // At a point of the decor, in design units. A second call takes the first mouth away.
    MovieClip& addMouthForLipSync(Point at, double scale = 1, MouthType type = MouthType::classic);
    void hideMouth(Seconds showMouthDelay = 0s);
    // For a reaction that `face` has just begun, whose face has a mouth of its own: the lip-sync mouth comes back as
    // the reaction ends, or after `atMost`, whichever is first.
    void hideMouthWhile(MovieClip& face, Seconds atMost);
    void showMouth();
    // A character of the scene answers: it plays the label, the sound is heard, and the lip-sync mouth is hidden for
    // that long (without a time, until the scene shows it again).
    void react(MovieClip& character, std::string_view label, const char* sound = nullptr, Seconds mouthAway = 0s);
    // The same, silent, for one whose head, hat and face do not change while it jumps or shakes: its head is drawn as
    // one picture, stretched together rather than each part in turn. The reaction's head goes with it.
    void reactHeadWhole(MovieClip& character, std::string_view label, Seconds mouthAway);

    // For a thing that is dragged but does not look it: from the start of play, a hand drags it along `way` (design
    // units) a few times, by its middle or by a grip of its own (design units of its space), carrying a copy of it
    // where one is given, until the child first drags anything.
    void showHowToDrag(const Ref<DisplayObject>& thing, Point way, std::optional<Point> grip = std::nullopt,
                       Ref<DisplayObject> carried = nullptr);
    // A drag that does not go through `drag` ends the hint itself.
    void endDragHint();
    // For a mechanic whose game shows no hand of its own as play starts: the game's reminder, if it has one, or else
    // `show`, is given a fresh hand, and says whether it showed it. The hand goes as soon as the game shows its own.
    // True once nothing more is to be done: a hand shows, or the game has shown or asked for one of its own.
    bool showHowToDragByDefault(const std::function<bool(DragHint&)>& show);
    // Whether the game has shown a hand since play began, or asked for one, or reminds of the drag.
    [[nodiscard]] bool showsHowToDrag() const { return draggedToShow || dragHint.begun(); }
    [[nodiscard]] bool remindsOfDrag() const { return static_cast<bool>(reminderHand); }
    // For a child who waits: whenever nothing has been dragged for `idle` since this call, the last drag or the last
    // reminder, `remind` is given a fresh hand to show, and says whether it showed it; if not, it is asked again on the
    // next frame. The hand goes at the child's next drag.
    void remindHowToDrag(Seconds idle, std::function<bool(DragHint&)> remind);
    // The hand on show, the first one or the reminder's, goes at once, as when the place it leads to is gone; the next
    // reminder comes after the same wait.
    void endReminder();

    // Turns the eyes of every `gaze` of the scene (the face of the person rig) toward a box of the stage.
    void lookAt(Rect thing);
    // Where a scene has no reaction of its own to an answer, the faces still tell: every resting face of the scene
    // (a `gaze` with a label of that name), but those in `besides`, looks so for `lasting`, its head tilted. A speaking
    // game's item that went by unnamed, while the child kept quiet, leaves them unbothered: calm, as at rest, neither
    // sorry nor glad, which blames and praises no one.
    enum class Mood { glad, puzzled, unbothered };
    void showMood(Mood mood, const DisplayObject* besides = nullptr, Seconds lasting = 1s);
    // A scene that has just put new faces in place of those shown (a walker who sets off) gives them what is left of
    // the mood.
    void carryMood(const DisplayObject* besides = nullptr);

    // What marks keep clear of besides faces and the bar: a game's own controls, such as the speech button, or the
    // things on offer, whose pictures may show faces.
    [[nodiscard]] virtual std::vector<Rect> keptClearOfMarks() const { return {}; }
    // On the stage, the ways that the scene's moving things take, such as a road or the fall of what drops from the
    // sky, which the hint must not hide while they come.
    [[nodiscard]] virtual std::vector<Rect> movingThingsWays() const { return {}; }
    // On the stage, what the hint keeps clear of as it does of the things on offer, though no word names it: the
    // places the child drops things on, or cards and faces that a scene names otherwise.
    [[nodiscard]] virtual std::vector<Rect> keptClearOfHint() const { return {}; }

    // The countdown has ended and the bar is in place; the controller starts the game right after.
    virtual void onCountdownFinished() {}
    // Play is over: for what must be put right on a scene that stays visible under the score screen.
    virtual void finish() {}
    // A listening game starts its countdown by itself; a speaking game once the recogniser is ready.
    void startCountdown();
    // How long a thing that comes into the scene takes to show: its own time, but one that comes during the countdown
    // is wholly there by its end, as what the child acts on must be once play starts.
    [[nodiscard]] Seconds shownByPlay(Seconds fade) const;
    // The time, the score and the buttons over play; empty during the countdown.
    [[nodiscard]] Ref<DisplayObject> bar() const;

    Dragger drag;
    std::string currentTarget;

private:
    friend class EventMouth;

    void endCountdown();
    // Moves the countdown off the faces of the scene.
    void placeCountdown();
    // Holds the word until the mouth is back, if a reaction has it now.
    bool waitsForMouth(const std::string& key);
    void awaitMouth(const std::string& key, Seconds until);
    // The mouth has just been hidden.
    void mouthTaken();
    // A word cut off before it was said is not said later.
    void dropWordAwaitingMouth(const std::string& key);
    void showGoodAnswer(const std::string& word, Rect answered);
    void showWrongAnswer(const std::string& word, Rect answered);
    void showMark(const std::string& clipName, Rect answered);
    void placeMark(const Ref<MovieClip>& mark, Rect answered);
    // The shown things of the scene that are named after a word of the game or show one.
    [[nodiscard]] std::vector<DisplayObject*> thingsOnOffer() const;
    // Where the hint is looked for: beside the head of the one who says it; near it, above the head too; under the word
    // book, as far as its tail reaches; or in a place of the scene's own.
    enum class HintSpot { besideHead, nearHead, underBook, scenePlace };
    // The hint just opened moves to the nearest place of that spot below the bar where it touches neither the bar's
    // buttons, nor a face, nor a thing of the game; but for one in a listening scene's own place, it also keeps off the
    // game's own controls and what is to be named. One said by someone of the scene, whose mouth is at `speaker`, goes
    // to the nearest clear place beside their head, on either side, or (near it) else above it, as near as its tail
    // reaches towards the mouth, which in a listening game runs over nothing on offer; one under the book has a tail
    // up to the button that crosses neither a face nor a thing on offer. Where no such place is clear, false is
    // returned and it stays, unless a leeway allows the tail over something, or it to cover what covers least (but
    // in a listening game near a head). It also keeps off the ways that moving things take while it is shown.
    enum class HintLeeway { none, tailCrosses, covers };
    bool keepHintClear(HintSpot spot, std::optional<Point> speaker, HintLeeway leeway);
    // Where the one who says the hint has their mouth, on the stage: whoever has the lip-sync mouth, in every game. A
    // scene without one hangs the hint from the word book.
    [[nodiscard]] std::optional<Point> hintSpeaker() const;
    // In a listening game, the hint said by whoever has the mouth goes to the nearest clear place all round their head,
    // its short tail ending by the corner of their mouth: drawn smaller before further off, and in a scene too full for
    // a clear place, over what covers least of `weighed` near them, but none of the `faces`. `besideOnly`, only where
    // it covers nothing and its tail comes from beside or under the face, and says whether it found such a place.
    bool sayHintNear(Point mouth, const std::vector<Rect>& clear, const std::vector<Rect>& weighed,
                     const std::vector<Rect>& faces, const std::vector<Rect>& pictured, Rect screen,
                     bool besideOnly = false);
    [[nodiscard]] static std::vector<Rect> weighedFaces(const std::vector<Rect>& clear, const std::vector<Rect>& faces,
                                                        const std::vector<Rect>& onOffer);
    // Moves the hint so that its round part, as given by `hintBox`, has its middle there, on the stage.
    void moveHintTo(Point at);
    [[nodiscard]] Rect hintBox() const;
    void turnEyes(Rect thing);
    // It, or something that holds it, is painted as one picture.
    static bool insideOnePicture(const DisplayObject& object);
    // The eyes of the face around that point are wide open, and stay so while they say a few words.
    void openEyesAt(Point speaker);

    // The listeners that outlast play.
    Owner framework;
    std::string lastPicked;
    Owner delayedWrongAnswers;
    Owner nextGoodAnswer;
    int moodsShown = 0;
    struct MoodShown {
        Mood mood;
        Seconds until;
    };
    std::optional<MoodShown> moodShown;
    // Gives the mood to faces that come in while it lasts.
    Owner moodWatch;
    // The answer marks, over the scene and under the bar.
    const Ref<Sprite> marks;
    Ref<MovieClip> countDown;
    // Where the countdown stands, from its place in the art, in the art's units.
    Point countdownMove;
    Ref<ActivityBar> interfaceUI;
    Ref<KivoBubble> kivoBubble;
    std::optional<LipSyncMouth> mouthForLipSync;
    Rect marked;
    std::optional<Seconds> mouthTakenAt;
    std::string wordAwaitingMouth;
    Owner mouthWatch;
    // The hint's tail to its speaker's mouth must pass over something on offer.
    bool tailOverThings = false;
    DragHint dragHint;
    std::optional<DragHint> defaultHand;
    std::optional<DragHint> reminder;
    std::function<bool(DragHint&)> reminderHand;
    Owner reminderWatch;
    Seconds quietSince{0};
    // What the hand shows how to drag once the countdown has ended.
    struct DraggedToShow {
        Ref<DisplayObject> thing;
        Point way;
        std::optional<Point> grip;
        Ref<DisplayObject> carried;
    };
    std::optional<DraggedToShow> draggedToShow;
};

}  // namespace kz
