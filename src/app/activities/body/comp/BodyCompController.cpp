/*
 * Sets up the robots to be mended and the pots of parts, and adds the boy's reactions and the
 * vacuum to the fitting game. Each drop goes through the base class first, which keeps the list of
 * parts still lacking; once that list is empty, the vacuum comes for the robot.
 */
#include "app/activities/body/comp/BodyCompController.h"

#include <array>

#include "app/activities/PersonRig.h"
#include "app/model/ActivityContent.h"
#include "app/sound/SoundManager.h"
#include "app/utils/ResolutionTools.h"

namespace kz {
namespace {

constexpr std::array<Point, 7> potPos{
    {{405, 264}, {566, 264}, {724, 264}, {566, 459}, {724, 459}, {566, 654}, {724, 654}}};
constexpr Seconds vacuumStep = 300ms;
// Where the boy's feet stand on the floor, and his scale.
constexpr Point boyFeet{406, 748};
constexpr double boyScale = 0.9;

std::vector<Ref<FittedFigure>> robotsList() {
    std::vector<Ref<FittedFigure>> robots;
    for (const char* name : {"r1", "r1b", "r2", "r2b", "r3", "r3b", "r4", "r4b", "r5", "r5b", "r6", "r6b"}) {
        robots.push_back(make<BodyRobot>(name));
    }
    return robots;
}

}  // namespace

BodyCompModel::BodyCompModel() : FittingModel(robotsList()) {}

BodyCompView::BodyCompView()
    : FittingView({.figureContainer = "robotContainer",
                   .thingsContainer = "potContainer",
                   .figureAt = {828, 192},
                   .pickSound = "dragSound",
                   .fitSound = "finalTouchSound"}) {
    startSounds(0.2, {"vacuum"});
    ui->child("vacuum").setTouchEnabled(false);
    addMouthForLipSync(mouthOfPerson(boyFeet, boyScale), boyScale);
    // react() hides the mouth while his face moves; this brings it back.
    ui->child("boy").on("animFinished").add(this, [this] { showMouth(); });
}

void BodyCompView::updateNewItem(const std::string& key) {
    currentTarget = key;
    if (level > 1) delayedCall(this, 500ms, [key] { sayWord(key); });
}

Ref<DisplayObject> BodyCompView::hintPicture(const std::string& key) const {
    auto part = getClip("part");
    part->gotoAndStop(key);
    return part;
}

void BodyCompView::stock() {
    const auto pots = selection(ActivityContent::themeWords(), potPos.size());
    // As many words are asked for as there are places, and at() would throw on one too many.
    for (std::size_t slot = 0; slot < pots.size(); ++slot) shelve("pot", pots[slot], potPos.at(slot));
}

void BodyCompView::droppedRight(DisplayObject& pot, DisplayObject& robot) {
    // Drops the word that updateNewItem() may still have waiting, so that a part placed within
    // those 500 ms is not named afterwards. It comes before the base class, which may bring the
    // next target and its own delayed word.
    killTweens(this);
    FittingView::droppedRight(pot, robot);
    react("happy");
    if (lacking.empty()) vacuumRobot();
}

void BodyCompView::answeredWrong(DisplayObject& pot) {
    FittingView::answeredWrong(pot);
    react("sad");
}

void BodyCompView::react(const char* mood) {
    hideMouth();
    ui->child("boy").gotoAndPlay(mood);
}

void BodyCompView::vacuumRobot() {
    using ResolutionTools::posY;
    MovieClip& vacuum = ui->child("vacuum");
    SoundManager::play("vacuum");
    // Three steps of 300 ms: the vacuum comes down, the robot goes up into it, the vacuum leaves.
    // The robot is captured now because figure may be another one by the time the later steps run.
    tween(vacuum, vacuumStep).y(0).then([this, &vacuum, robot = figure->view] {
        vacuum.child("robotContainer").addChild(robot);
        tween(robot, vacuumStep).y(posY(-300)).then([this, &vacuum] { tween(vacuum, vacuumStep).y(posY(-225)); });
    });
}

}  // namespace kz
