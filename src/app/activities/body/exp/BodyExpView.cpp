/*
 * Rolls one robot at a time into the booth, where its bare part is painted or its paint is
 * spoiled. present() sends the old robot out before addNewRobot() brings the next one in and asks
 * the question, so currentRobot changes only between the two rolls. The reactions leave the robot
 * standing there until the next present().
 */
#include "app/activities/body/exp/BodyExpView.h"

#include "app/sound/SoundManager.h"
#include "app/utils/ResolutionTools.h"

namespace kz {
namespace {

// In design units.
constexpr Point robotStart{-187, 648};
constexpr int boothX = 672;
constexpr int exitX = 1550;

constexpr Seconds rollTime = 400ms;
constexpr int ruinedPaintFrame = 2;

}  // namespace

BodyExpView::BodyExpView() : belt(*this, ui->child("treadmill")) {
    asksOnPresenting = false;
    startSounds(0.2, {"finalTouchSound", "ruinedPaintSound", "treadmill", "girlHappy", "girlSad"});
    addMouthForLipSync({362, 420});
    ui->child("face").on("animFinished").add(this, [this] { showMouth(); });
}

void BodyExpView::present(const std::string& key) {
    // The first time there is no robot to send out, so the new one comes at once; later ones wait
    // the 400 ms of the old one's exit.
    if (!currentRobot) return addNewRobot(key);
    belt.step(300ms);
    tween(currentRobot, rollTime).x(ResolutionTools::posX(exitX)).then([this, key] {
        // currentRobot is still the old robot here; addNewRobot() then overwrites it.
        currentRobot->removeFromParent();
        addNewRobot(key);
    });
}

void BodyExpView::addNewRobot(const std::string& part) {
    currentRobot = getClip("robot_" + part);
    // celebrate() uses this name to find the child that it fades out, so it must match that
    // child's name in the clip.
    currentRobot->name = part;
    currentRobot->setPosition(ResolutionTools::pos(robotStart));
    ui->child("robotContainer").addChild(currentRobot);
    tween(currentRobot, rollTime).x(ResolutionTools::posX(boothX));
    belt.step(rollTime);
    SoundManager::play("treadmill");
    askQuestion();
}

void BodyExpView::celebrate() {
    showMood("happy");
    tween(currentRobot->child(currentRobot->name), 300ms).alpha(0);
    SoundManager::play("finalTouchSound");
    SoundManager::play("girlHappy");
}

void BodyExpView::skip() {
    // The painter lets it go, not sorry for the child, and the robot goes "oh!" at its spoiled paint for a moment.
    ActivityView::showMood(Mood::unbothered, currentRobot.get(), 1200ms);
    currentRobot->child("look").gotoAndStop("oops");
    // Holds this robot itself, since currentRobot may be the next one when the time is up.
    after(1200ms, [robot = currentRobot] { robot->child("look").gotoAndStop("smile"); });
    currentRobot->child("anim").gotoAndPlay(ruinedPaintFrame);
    SoundManager::play("ruinedPaintSound");
    SoundManager::play("girlSad");
}

void BodyExpView::showMood(const char* mood) {
    hideMouth();
    ui->child("face").gotoAndPlay(mood);
}

}  // namespace kz
