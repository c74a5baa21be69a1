#include "app/activities/seaAnimals/comp/SeaAnimalsCompController.h"

#include <algorithm>

#include "app/activities/PersonRig.h"
#include "app/model/ActivityContent.h"
#include "app/model/constants/Constants.h"
#include "app/sound/SoundManager.h"
#include "app/utils/ResolutionTools.h"

namespace kz {
namespace {

using ResolutionTools::posX;
using ResolutionTools::posY;

constexpr const char* places[] = {"swimmingAnimal0", "swimmingAnimal1", "walkingAnimal0", "walkingAnimal1"};
// The highest and lowest y of each swimmer's place.
constexpr std::pair<int, int> floating[] = {{247, 262}, {259, 274}};
constexpr Seconds floatTime = 1200ms;
constexpr Seconds photoFade = 200ms;
constexpr Seconds wornFor = 500ms;
constexpr Seconds fadeTime = 500ms;
constexpr Seconds nextTargetAfter = 500ms;
// How far the middle of a wrong answer's cross is beyond the corner of the animal's drawing, each way: half the
// cross's width, so that all of it is clear of the drawing.
constexpr double crossBeyond = 18;

// The reef is laid out for what a 4:3 screen shows of the decor; a wider one shows as much again on either side. The
// diver and his chest then move left by a share of what it shows beyond the left edge, and the animals spread to the
// right over what it shows beyond the right one, the furthest by the larger share, so that no side of the reef is left
// empty.
constexpr double narrowLeft = 170;
constexpr double narrowRight = 1193;
constexpr double diverShare = 0.4;
constexpr double animalShare = 0.8;
// The animals' places run from here to the right-hand one of the sea floor, the furthest of them.
constexpr double animalsFrom = 520;
constexpr double animalsTo = 1090;
// Where the screen shows less of the reef on the left than that, as a 4:3 one does, the diver and his chest stand
// further in, so that the hint beside his face has room between it and the screen's edge; the animals nearest them
// make way by the same share as on a wide screen.
constexpr double diverX = 282;
constexpr double roomBesideDiver = 240;
constexpr const char* diverParts[] = {"pillar", "character", "chest", "animalPhoto", "jewel"};

// The animal clip that holds a zone.
MovieClip& animalOf(const DisplayObject& zone) {
    return dynamic_cast<MovieClip&>(*zone.parent());
}

}  // namespace

SeaAnimalsCompModel::SeaAnimalsCompModel() : itemsLeft(ActivityContent::themeWords()) {}

void SeaAnimalsCompModel::setSwimmers(std::vector<std::string> animals) {
    swimmers = std::move(animals);
}

void SeaAnimalsCompModel::getNewAnimal(const std::string& place) {
    const bool swimming = place.find("swimming") != std::string::npos;
    std::vector<std::string> unwanted = animalsOnStage;
    for (const std::string& key : ActivityContent::themeWords()) {
        if ((std::ranges::find(swimmers, key) != swimmers.end()) != swimming) unwanted.push_back(key);
    }
    const std::string animal = itemsLeft.drawExcept(unwanted);
    animalsOnStage.push_back(animal);
    newAnimal.dispatch(place, animal);
}

void SeaAnimalsCompModel::setNewItem() {
    std::erase(animalsOnStage, currentItem());
    if (animalsOnStage.empty()) return;
    announce(Random::pick(animalsOnStage));
}

SeaAnimalsCompView::SeaAnimalsCompView() : DropView(Aim::pointer) {
    startSounds(1, {"drag", "drop"});
    MovieClip& diver = ui->child("character");
    diver.setTouchEnabled(false);
    // His mouth rides with him as a wide screen moves him: it is his, at his scale.
    diver.addChild(addMouthForLipSync(mouthOfPerson({-Constants::IPHONEX_FORMAT_GAP, 0})));
    ui->child("animalPhoto").setTouchEnabled(false);
    MovieClip& jewel = ui->child("jewel");
    jewel.alpha = 0;
    spreadOverScreen();
    floatSwimmers();
}

void SeaAnimalsCompView::spreadOverScreen() {
    const auto [left, right] = ResolutionTools::seenSpan();
    const double toLeft =
        -diverShare * std::max(0.0, narrowLeft - left) + std::max(0.0, left + roomBesideDiver - diverX);
    const double toRight = animalShare * std::max(0.0, right - narrowRight);
    for (const char* part : diverParts) ui->child(part).x += posX(toLeft);
    const auto spread = [&](DisplayObject& thing, double x) {
        const double share = std::clamp((x - animalsFrom) / (animalsTo - animalsFrom), 0.0, 1.0);
        thing.x += posX(toLeft + (toRight - toLeft) * share);
    };
    for (const char* place : places) {
        MovieClip& holder = ui->child(place);
        const double x = holder.x / (posX(1000) / 1000.0);
        if (auto* shadow = ui->find<DisplayObject>(std::string(place) + "Shadow")) spread(*shadow, x);
        spread(holder, x);
    }
}

std::vector<std::string> SeaAnimalsCompView::swimmers() const {
    std::vector<std::string> animals;
    for (const auto& animal : ui->child("swimmers").children()) animals.push_back(animal->name);
    return animals;
}

void SeaAnimalsCompView::floatSwimmers() {
    // Both start over when the first one is back down.
    for (int i = 0; i < 2; ++i) {
        MovieClip& place = ui->child(places[i]);
        tween(place, floatTime).y(posY(floating[i].first)).ease(Ease::linear).then([this, &place, i] {
            tween(place, floatTime).y(posY(floating[i].second)).ease(Ease::linear).then([this, i] {
                if (i == 0) floatSwimmers();
            });
        });
    }
}

void SeaAnimalsCompView::initAnimals() {
    for (const char* place : places) needNewAnimal.dispatch(place);
}

void SeaAnimalsCompView::addNewAnimal(const std::string& place, const std::string& animal) {
    auto clip = getClip(animal);
    clip->name = animal;
    clip->gotoAndStop(1);
    ui->child(place).addChild(clip);
    // One of the sea floor rests on its place's shadow: the foot of its drawing on the shadow's middle, however much
    // room its picture leaves under it, so that a shell or a crab never floats over the sand.
    if (const auto* shadow = ui->find<DisplayObject>(place + "Shadow")) {
        const DisplayObject& holder = ui->child(place);
        const Rect drawn = clip->child("drawn").stageBounds();
        const double foot = holder.globalToLocal(shadow->stageBounds().center()).y;
        clip->y += foot - holder.globalToLocal({drawn.center().x, drawn.bottom()}).y;
    }
    zones.push_back(Ref<DisplayObject>(clip->child("activeZone")));
}

void SeaAnimalsCompView::updateNewItem(const std::string& key) {
    currentTarget = key;
    MovieClip& jewel = ui->child("jewel");
    jewel.gotoAndStop(key);
    jewel.alpha = 1;
    if (level > 1) {
        if (!lastNamed.empty()) SoundManager::stop("activity-" + lastNamed);
        sayWord(key);
    } else {
        MovieClip& photo = ui->child("animalPhoto");
        photo.gotoAndStop(key);
        tween(photo, photoFade).alpha(1);
    }
    lastNamed = key;
    offer(Ref<DisplayObject>(jewel));
}

bool SeaAnimalsCompView::fits(const DisplayObject&, const DisplayObject& zone) const {
    return animalOf(zone).name == target();
}

void SeaAnimalsCompView::pickedUp(DisplayObject&) {
    SoundManager::play("drag");
}

void SeaAnimalsCompView::hoverChanged(DisplayObject& zone, bool hovered) {
    animalOf(zone).gotoAndStop(hovered ? "over" : "rest");
}

void SeaAnimalsCompView::droppedRight(DisplayObject& jewel, DisplayObject& zone) {
    SoundManager::play("drop");
    const Ref<MovieClip> animal = animalOf(zone);
    onGoodAnswer(*animal);
    // Found, it takes neither the jewel nor a second drop while it fades.
    std::erase(zones, Ref<DisplayObject>(zone));
    withdraw(Ref<DisplayObject>(jewel));
    jewel.alpha = 0;
    tween(ui->child("animalPhoto"), photoFade).alpha(0);
    animal->gotoAndStop("rest");
    animal->child("animal").child("jewel").alpha = 1;
    if (level == 1) sayWord(animal->name);
    delayedCall(*animal, wornFor, [this, animal] {
        tween(animal, fadeTime).alpha(0).then([this, animal] {
            const std::string place = animal->parent()->name;
            killTweens(*animal);
            animal->removeFromParent();
            needNewAnimal.dispatch(place);
        });
    });
}

void SeaAnimalsCompView::droppedWrong(DisplayObject&, DisplayObject& zone) {
    SoundManager::play("drop");
    // The cross comes beside the animal, just beyond the upper right corner of its drawing: clear of it all, a crab's
    // claws or a shark's fin as much as its face, and yet plainly its own.
    const Rect drawn = animalOf(zone).child("drawn").stageBounds();
    onWrongAnswer(Rect{drawn.right() + posX(crossBeyond) - 1, drawn.y - posY(crossBeyond) - 1, 2, 2});
}

SeaAnimalsCompController::SeaAnimalsCompController() {
    model->setSwimmers(view->swimmers());
    model->newAnimal.add(view.get(), &SeaAnimalsCompView::addNewAnimal);
    view->needNewAnimal.add(model.get(), &SeaAnimalsCompModel::getNewAnimal);
    view->initAnimals();
}

void SeaAnimalsCompController::startDisplayingItems() {
    model->newItem.add(view.get(), &SeaAnimalsCompView::updateNewItem);
    view->goodAnswer.add(this, [this] { delayedCall(this, nextTargetAfter, [this] { model->setNewItem(); }); });
    model->setNewItem();
}

}  // namespace kz
