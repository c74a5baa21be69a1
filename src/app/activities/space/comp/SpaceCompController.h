#pragma once

#include <string>

#include "app/activities/PersonRig.h"
#include "app/activities/mechanics/Scanner.h"
#include "app/model/constants/Constants.h"
#include "app/sound/SoundManager.h"

namespace kz {

// Each within the rail's reach, so that the scanner meets what flies at the top and at the bottom full on.
inline constexpr int spaceLanes[] = {320, 460, 600};
inline constexpr ScannerStrip spaceStrips[] = {{"backgroundFarStars", 150s}, {"backgroundStars", 100s}};
inline constexpr ScannerRules spaceScanner{
    .stream =
        {
            .firstLevelInterval = 1300ms,
            .interval = 1700ms,
            .decoy = "fireball",
            .decoysIn = 2,
            .decoysOf = 3,
            .targetAmong = 3,
            .retry = 1s,
        },
    .catcher = "char",
    .hitZone = "hitZone",
    .lanes = spaceLanes,
    .things = "items",
    .strips = spaceStrips,
    // Fireballs shoot by faster than what is to be scanned: never more than two or three on the screen at once.
    .speed = 240,
    .decoySpeed = 380,
    .railMargin = 168,
    // The pilot's dome stands high above the scanner: it stays clear of the timer and the stars.
    .railTop = 320,
    // What the ship does not scan flies round it, nearer to the child: never through the ship nor over the pilot.
    .thingsInFront = true,
    .clearOf = "body",
    // By the ship's nose, the hand below and ahead of it: never over the pilot's dome while she speaks.
    .handGrip = Point{140, 16},
};

// How long the ship's reaction is given before it scans again: it starts again only if the reaction is over.
inline constexpr Seconds resetAfterGood = 2s;
inline constexpr Seconds resetAfterWrong = 1500ms;

// The pilot's mouth under the dome, in the ship's space, and the scale of her head.
inline constexpr Point pilotMouth{-6, -68};
inline constexpr double pilotScale = 0.9;

using SpaceCompModel = ThemeStreamModel<spaceScanner>;

// A pilot steers her ship up and down to scan what flies by among the fireballs; its sonar pings while it scans.
class SpaceCompView : public ScannerView {
public:
    SpaceCompView() : ScannerView(spaceScanner) {
        startSounds(1, {"sonar", "fireball", "fireworks", "out"});
        newTargetCutsOff = true;
        // On her face, so that it goes up and down with the ship.
        catcher().addChild(
            addMouthForLipSync(pilotMouth - Point{Constants::IPHONEX_FORMAT_GAP, 0}, pilotScale, MouthType::dark));
    }

    void startShip() {
        catcher().gotoAndPlay("scan");
        SoundManager::play("sonar", true, 0.5);
    }

    void launched(const std::string& thing) {
        if (rules.stream.isDecoy(thing)) SoundManager::play("fireball", false, 0.2);
    }

    void pause() override {
        ActivityView::pause();
        SoundManager::stop("sonar");
    }
    void resume() override {
        ActivityView::resume();
        if (isPlaying()) SoundManager::play("sonar", true);
    }

private:
    void celebrate(const std::string& thing) override {
        if (level == 1) sayWord(thing);
        SoundManager::play("fireworks", false, 0.6);
        react("goodAnswer", resetAfterGood);
    }
    void regret(const std::string&) override {
        SoundManager::play("out", false, 0.6);
        react("wrongAnswer", resetAfterWrong);
    }
    void finish() override {
        ScannerView::finish();
        killTweens(catcher());
        SoundManager::stop("sonar");
        over = true;
    }
    void react(const char* label, Seconds resetAfter) {
        SoundManager::stop("sonar");
        // Glad or sorry, her face has a mouth of its own.
        ActivityView::react(catcher(), label, nullptr, personFaceTime);
        // While the ship cheers or shakes, it grows and turns as one picture with its flame, dome and pilot, rather
        // than each of them being drawn again at every size it passes through; back at rest, part by part again.
        catcher().child("reacting").cacheAsBitmap = true;
        delayedCall(catcher(), resetAfter, [this] { reset(); });
    }
    // Only once the reaction is over, back on the first frame.
    void reset() {
        if (over || catcher().currentFrame() != 1) return;
        catcher().gotoAndPlay("scan");
        SoundManager::play("sonar", true);
    }
    // Let go, the ship stops its scanning loop; the sonar goes on.
    void released() override {
        if (catcher().currentLabel() == "scan") catcher().gotoAndStop(1);
    }

    bool over = false;
};

class SpaceCompController : public ScannerController<SpaceCompView, SpaceCompModel> {
public:
    SpaceCompController() { model->newThingToAdd.add(view.get(), &SpaceCompView::launched); }

protected:
    void startDisplayingItems() override {
        ScannerController::startDisplayingItems();
        view->startShip();
    }
};

}  // namespace kz
