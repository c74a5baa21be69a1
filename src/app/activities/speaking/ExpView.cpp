#include "app/activities/speaking/ExpView.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "app/controller/KivoSREngineManager.h"
#include "app/model/account/AccountManager.h"
#include "app/sound/SoundManager.h"
#include "app/utils/Misc.h"
#include "app/view/tutorials/TutorialSteps.h"
#include "runtime/core/Runtime.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Stage.h"

namespace kz {
namespace {

// About when a presented thing has come to a stop, for the eyes that turn to it.
constexpr Seconds settles = 700ms;

// A thing presented has arrived once it has kept its place, to a pixel, and its opacity for a few frames, wholly on
// the stage and all but opaque. One that never keeps still is taken as come after a while, so that play goes on.
constexpr int restFrames = 3;
constexpr double restPixels = 1, restOpacity = 0.01, drawnOpacity = 0.95, stageMargin = 2;
constexpr Seconds longestEntrance = 3s;

// The label of a sorry or puzzled face that shows it unbothered.
constexpr const char* skippedFace = "skipped";

}  // namespace

ExpView::ExpView() : soundTool(KivoSREngineManager::getSoundToolView()) {
    soundTool->visible = false;
    activityInterface->addChild(soundTool);
    // The microphone must not hear the app.
    soundTool->startListening.add(this, [] { SoundManager::setMasterVolume(0); });
    soundTool->stopListening.add(this, &ActivityView::resumeAmbiance);

    // Once the flow listens too: it takes the child back to the menu if there is no way to be heard.
    later([this] {
        KivoSREngineManager::startSRLoop(AccountManager::currentThemeSelected, level);
        if (KivoSREngineManager::isReady) return startCountdown();
        KivoSREngineManager::SRLoopStarted.addOnce(this, &ExpView::startCountdown);
    });
}

void ExpView::onCountdownFinished() {
    soundTool->visible = !paused;
    if (!AccountManager::currentAccountSelected->hasCompletedTutorialStep(TutorialExpActivity::step)) {
        // Its text leaves in view the time and the score, which the child will look to next, and what is to be named,
        // and where there is room who listens. What is to be named stays bright under the darkness.
        const auto tutorial = activityInterface->add<TutorialExpActivity>(soundTool);
        tutorial->keepInView(bar());
        if (&presented() != ui.get()) {
            tutorial->keepInView(Ref<DisplayObject>(const_cast<DisplayObject&>(presented())));
            // The spot goes out as what it lit fades away, as at a skip, rather than staying on the place it left.
            tutorial->lightUp([this] {
                const DisplayObject& named = presented();
                return &named != ui.get() && Misc::looksShown(named) ? drawnBounds(named) : Rect{};
            });
        }
        for (const auto& listener : listeners()) tutorial->alsoInView(listener);
    }
    if (std::exchange(asksAsPlayStarts, false)) askQuestion();
}

std::vector<Ref<DisplayObject>> ExpView::listeners() const {
    std::vector<DisplayObject*> faces;
    Misc::collectShown(*ui, {"gaze"}, faces);
    const auto* named = dynamic_cast<const Sprite*>(&presented());
    std::vector<Ref<DisplayObject>> found;
    for (DisplayObject* face : faces) {
        // The whole of whoever wears it, as the scene holds it.
        DisplayObject* whole = face;
        while (whole->parent() && whole->parent() != ui.get()) whole = whole->parent();
        if (whole->parent() != ui.get() || (named && named != ui.get() && named->contains(face))) continue;
        if (std::ranges::none_of(found, [&](const auto& one) { return one.get() == whole; })) found.emplace_back(whole);
    }
    return found;
}

void ExpView::updateNewItem(const std::string& key) {
    currentTarget = key;
    // The button comes back once the new item is there; a scene that greys it while its item comes in, or brings it
    // back in its own time, does so as it presents it, and that replaces this.
    if (std::exchange(dimmedAtTurnEnd, false)) activateSoundTool();
    present(key);
    if (asksOnPresenting) askQuestion();
    after(settles, [this] { lookAt(presented().stageBounds()); });
}

void ExpView::askQuestion() {
    if (level < 3 || paused) return;
    if (!isPlaying()) {
        asksAsPlayStarts = true;
        return;
    }
    SoundManager::startComputingSound(question());
    SoundManager::play(question());
}

void ExpView::answeredRight() {
    // Told before the interface has cleared it.
    const std::string named = currentTarget;
    celebrate();
    // A reaction of the character's own has replaced the face by now.
    showMood(Mood::glad, &presented());
    // The thing named stays a while as the scene answers it, and is not to be named again: the button greys out until
    // the next item, unless the scene has seen to it or has asked for the next item at once.
    dimUntilNextItem(currentTarget.empty() || currentTarget == named);
}

void ExpView::dimUntilNextItem(bool stillThisItem) {
    if (!stillThisItem || soundTool->inactive()) return;
    inactivateSoundTool();
    dimmedAtTurnEnd = true;
}

void ExpView::onItemSkipped() {
    currentTarget.clear();
    disposeKivoBubble();
    skip();
    // The child only kept quiet, and is not to blame: whoever listens stays calm, never puzzled nor sorry, as at a
    // wrong word, nor glad. Faces that the scene's own outcome leaves as they were look so, and so does a
    // sorry or puzzled face that the scene's reaction brings; again after the frame, for a reaction that the scene
    // starts then.
    showMood(Mood::unbothered, presentedPuzzles ? nullptr : &presented());
    unblame();
    later([this] { unblame(); });
    // The turn is over: the button greys out until the next item, whether or not the scene sees to it, unless the
    // scene has asked for the next item at once.
    dimUntilNextItem(currentTarget.empty());
    lookAt(presented().stageBounds());
}

void ExpView::unblame() {
    std::vector<DisplayObject*> found;
    Misc::collectShown(*ui, {"gaze"}, found);
    for (DisplayObject* gaze : found) {
        // Until the reaction ends and brings back a face of its own.
        auto* face = dynamic_cast<MovieClip*>(gaze);
        if (face && face->hasLabel(skippedFace) && face->currentLabel() != skippedFace) face->gotoAndStop(skippedFace);
    }
}

void ExpView::onWrongAnswer(Rect, Seconds delay) {
    ActivityView::onWrongAnswer(soundTool->stageBounds(), delay);
    if (!isPlaying()) return;
    // The thing to be named may have faces of its own, which are not the ones listening.
    const auto puzzle = [this] { showMood(Mood::puzzled, presentedPuzzles ? nullptr : &presented()); };
    if (delay <= 0s) return puzzle();
    after(delay, puzzle);
}

void ExpView::resume() {
    ActivityView::resume();
    if (!target().empty()) KivoSREngineManager::setCurrentWord(target());
}

void ExpView::react(std::string_view label, Seconds time) {
    MovieClip& character = ui->child("character");
    character.gotoAndPlay(label);
    hideMouthWhile(character, time);
}

Rect ExpView::drawnBounds(const DisplayObject& object) {
    return Misc::drawnBounds(object);
}

double ExpView::emptyBelow(DisplayObject& picture) {
    const Rect box = picture.localBounds();
    if (box.isEmpty()) return 0;
    BitmapData pixels(static_cast<int>(std::ceil(box.width)), static_cast<int>(std::ceil(box.height)));
    pixels.draw(Ref<DisplayObject>(&picture), Matrix::translation(box.topLeft() * -1));
    const Rect drawn = pixels.opaqueBounds();
    if (drawn.isEmpty()) return 0;
    return (box.height - drawn.bottom()) * picture.scaleY;
}

std::vector<Rect> ExpView::keptClearOfMarks() const {
    if (!soundTool->visible) return {};
    return {soundTool->stageBounds()};
}

void ExpView::inactivateSoundTool() {
    killTweens(soundTool);
    soundTool->inactivate();
}

void ExpView::activateSoundTool(Seconds delay) {
    delayedCall(soundTool, delay, [this] {
        framesAtRest = framesWaited = 0;
        arrivingOpacity = -1;
        activateOnArrival();
    });
}

void ExpView::activateOnArrival() {
    // Counted in the frames checked, which a pause holds up as it does the entrance.
    ++framesWaited;
    if (presentedArrived() || framesWaited >= longestEntrance.count() * framesPerSecond) {
        soundTool->activate();
        return;
    }
    // On the button, so that greying it out again stops the wait.
    delayedCall(soundTool, Seconds(1.0 / framesPerSecond), [this] { activateOnArrival(); });
}

bool ExpView::presentedArrived() {
    const DisplayObject& item = presented();
    // A scene that names no one thing has nothing on its way.
    if (&item == ui.get()) return true;
    const Rect box = drawnBounds(item);
    const double opacity = Misc::shownOpacity(item);
    const bool still = entrance ? framesWaited >= entrance->count() * framesPerSecond
                                : arrivingOpacity >= 0 && std::abs(box.x - arrivingBox.x) <= restPixels &&
                                      std::abs(box.y - arrivingBox.y) <= restPixels &&
                                      std::abs(box.right() - arrivingBox.right()) <= restPixels &&
                                      std::abs(box.bottom() - arrivingBox.bottom()) <= restPixels &&
                                      std::abs(opacity - arrivingOpacity) <= restOpacity;
    arrivingBox = box;
    arrivingOpacity = opacity;
    const Size stage = Runtime::current().stage().size();
    const bool inView = box.x >= -stageMargin && box.y >= -stageMargin && box.right() <= stage.width + stageMargin &&
                        box.bottom() <= stage.height + stageMargin && opacity >= drawnOpacity;
    framesAtRest = still && inView ? framesAtRest + 1 : 0;
    return framesAtRest >= restFrames;
}

void ExpView::finish() {
    SoundManager::stopPlaying(question());
    KivoSREngineManager::disposeSoundTool();
}

}  // namespace kz
