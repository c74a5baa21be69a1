#include "app/activities/vegetables/exp/VegetablesExpView.h"

#include "app/activities/PersonRig.h"
#include "app/sound/SoundManager.h"
#include "app/utils/ResolutionTools.h"

namespace kz {

VegetablesExpView::VegetablesExpView() : bubble(*this, ui->child("bubble"), {136, 158}) {
    startSounds(0.2, {"ingredient_ok"});
    addMouthForLipSync({390, 338});
}

void VegetablesExpView::present(const std::string& key) {
    pizza = getClip("pizza");
    pizza->name = key;
    pizza->setPosition(ResolutionTools::pos({724, 550}));
    ui->addChild(pizza);
    bubble.show(key);
}

void VegetablesExpView::celebrate() {
    SoundManager::play("ingredient_ok");
    bubble.hide();
    pizza->gotoAndStop(pizza->name);
    after(1s, [this] {
        pizza->removeFromParent();
        react("cookPizza", personFaceTime);
    });
}

void VegetablesExpView::skip() {
    bubble.hide();
    // The pizza that lacked its vegetable comes out burnt and smoking, and has gone before the next one is laid.
    pizza->gotoAndPlay("burnt");
    showMood(Mood::unbothered, &presented(), 1200ms);
    const Ref<MovieClip> burnt = pizza;
    tween(burnt, 300ms).delay(1300ms).alpha(0).then([burnt] { burnt->removeFromParent(); });
}

}  // namespace kz
