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
#include "runtime/display/BitmapData.h"

namespace kz {
namespace {

// About when a presented thing has come to a stop, for the eyes that turn to it.
constexpr Seconds settles = 700ms;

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
        // Its text leaves the time and the score in view, which the child will look to next, and where there is room
        // what is to be named and who listens. What is to be named stays bright under the darkness.
        const auto tutorial = activityInterface->add<TutorialExpActivity>(soundTool);
        tutorial->keepInView(bar());
        if (&presented() != ui.get()) {
            tutorial->alsoInView(Ref<DisplayObject>(const_cast<DisplayObject&>(presented())));
            tutorial->lightUp([this] { return &presented() != ui.get() ? presented().stageBounds() : Rect{}; });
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
    // A scene that greys the button while its item comes in does so as it presents it.
    if (std::exchange(dimmedBySkip, false)) soundTool->activate();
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
    celebrate();
    // A reaction of the character's own has replaced the face by now.
    showMood(Mood::glad, &presented());
}

void ExpView::onItemSkipped() {
    currentTarget.clear();
    disposeKivoBubble();
    skip();
    // Faces that the scene's own outcome leaves as they were turn puzzled for a moment: the item went by unnamed.
    showMood(Mood::puzzled, presentedPuzzles ? nullptr : &presented());
    // The turn is over: the button greys out until the next item, whether or not the scene sees to it, unless the
    // scene has asked for the next item at once.
    if (currentTarget.empty() && !soundTool->inactive()) {
        inactivateSoundTool();
        dimmedBySkip = true;
    }
    lookAt(presented().stageBounds());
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
    hideMouth(time);
    ui->child("character").gotoAndPlay(label);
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
    delayedCall(soundTool, delay, [this] { soundTool->activate(); });
}

void ExpView::finish() {
    SoundManager::stopPlaying(question());
    KivoSREngineManager::disposeSoundTool();
}

}  // namespace kz
