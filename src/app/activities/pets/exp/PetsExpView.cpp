#include "app/activities/pets/exp/PetsExpView.h"

#include "app/sound/SoundManager.h"
#include "app/utils/ResolutionTools.h"

namespace kz {
namespace {

using ResolutionTools::posX;

// In design units.
constexpr int beltY = 610;
constexpr int scannerX = 680;
constexpr int queueSpacing = 360;

constexpr Seconds scanTime = 500ms;
// Those ahead of them have left even the widest screen.
constexpr int petsKept = 4;

}  // namespace

PetsExpView::PetsExpView()
    : belt(*this, ui->child("treadmill")),
      xray(ui->child("xray")),
      animalQueue(ui->child("animalContainer").add<Sprite>()) {
    animalQueue->name = "animalQueue";
    xray.setOpacity(0);
    startSounds(0.3, {"treadmillSound", "scannerSound"});
    // The pets ride past in front of the vet, so his mouth goes under them.
    MovieClip& mouth = addMouthForLipSync({314, 364});
    mouth.x -= ui->x;
    ui->addChildAt(mouth, ui->indexOf(ui->child("animalContainer")));
}

void PetsExpView::present(const std::string& key) {
    currentAnimal = getClip("pets");
    currentAnimal->name = key;
    currentAnimal->gotoAndStop(key + "sick");
    currentAnimal->setPosition({-currentAnimal->width(), 1.0 * ResolutionTools::posY(beltY)});
    ui->child("animalContainer").addChild(currentAnimal);
    // Its thermometer would pass over the vet's face on the way: it shows once the pet is in the scanner.
    MovieClip& thermometer = currentAnimal->child("thermometer");
    thermometer.visible = false;
    tween(currentAnimal, 2s).x(posX(scannerX)).ease(Ease::linear).then([this, key, &thermometer] {
        thermometer.visible = true;
        killTweens(xray);
        xray.gotoAndStop(key);
        tween(xray, 200ms).alpha(1);
    });
    belt.step(1s);
    SoundManager::play("treadmillSound");
}

void PetsExpView::celebrate() {
    // A quick child names the pet while it is still on its way: it hurries in.
    tween(currentAnimal, scanTime).x(posX(scannerX));
    xray.setOpacity(0);
    xray.gotoAndStop(currentAnimal->name + "-xray");
    SoundManager::play("scannerSound");
    tween(xray, scanTime).alpha(1).then([this] {
        currentAnimal->gotoAndStop(currentAnimal->name);
        leaveScanner();
    });
}

void PetsExpView::skip() {
    // The scanner cannot tell what the pet is, the pet shrugs and so does the vet; then it rides off the belt for
    // good, and the screen is dark again before the next pet is in.
    showMood(Mood::unbothered, currentAnimal.get(), 1200ms);
    killTweens(xray);
    xray.gotoAndStop("unknown");
    xray.setOpacity(1);
    const Ref<MovieClip> skipped = currentAnimal;
    // Its thermometer belongs to the scanner's reading: it goes out with the reading, not along with the pet.
    tween(skipped->child("thermometer"), 200ms).alpha(0);
    leaveScanner();
    killTweens(xray);
    tween(xray, 300ms).delay(1100ms).alpha(0);
    const double restY = skipped->y;
    tween(skipped, 200ms).y(restY - ResolutionTools::posY(40)).ease(Ease::quadOut).then([this, skipped, restY] {
        tween(skipped, 250ms).y(restY).ease(Ease::bounceOut).then([this, skipped] {
            // Past the right edge of the widest screen.
            tween(skipped, 600ms).delay(50ms).x(skipped->x + posX(1400)).ease(Ease::quadIn);
        });
    });
}

void PetsExpView::leaveScanner() {
    killTweens(currentAnimal);
    currentAnimal->x = posX(scannerX - queueSteps * queueSpacing);
    animalQueue->addChild(currentAnimal);
    if (animalQueue->numChildren() > petsKept) animalQueue->childAt(0).removeFromParent();
    tween(animalQueue, 1s).x(posX(++queueSteps * queueSpacing));
    tween(xray, 500ms).delay(1500ms).alpha(0);
    needNewItem.dispatch();
}

}  // namespace kz
