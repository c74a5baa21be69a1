#include "app/activities/hairdresser/exp/HairdresserExpView.h"

#include "app/activities/PersonRig.h"
#include "app/activities/hairdresser/comp/HairdresserCompController.h"
#include "app/sound/SoundManager.h"
#include "app/utils/ResolutionTools.h"

namespace kz {
namespace {

using ResolutionTools::posY;

constexpr Seconds fade = 500ms, slide = 500ms, between = 200ms;
// The customers sit down into their chairs as they come, and stand up out of them as they go: they never pass
// through the chairs.
constexpr double seatedY = 698, standingY = 668;
constexpr Point oliviaFeet{968, 615};
constexpr double oliviaScale = 0.72;

}  // namespace

HairdresserExpView::HairdresserExpView() : hairdresser(ui->child("character")) {
    for (std::size_t index = 0; index < mirrors.size(); ++index) {
        mirrors[index] = &ui->child("mirrors.mirror" + std::to_string(index));
        backs[index] = &ui->child("back" + std::to_string(index));
        mirrors[index]->setOpacity(0);
        backs[index]->setOpacity(0);
    }
    for (const std::string& label : mirrors[0]->labels()) styles.push_back(label);
    startSounds(0.6, {"appar_perso", "olivia_happy", "olivia_unhappy"});
    addMouthForLipSync(mouthOfPerson(oliviaFeet, oliviaScale), oliviaScale);
}

void HairdresserExpView::present(const std::string& key) {
    activateSoundTool();
    const std::string feature = HairdresserCompView::featureOf(key);
    // Three customers who have only the kind of hair asked for in common: three long-haired ones are not all
    // straight, and three curly ones differ in colour, or the child could name what else they share.
    charList = HairdresserCompView::sharingOnly(styles, feature);
    for (std::size_t index = 0; index < charList.size(); ++index) {
        const Seconds wait = between * static_cast<double>(index);
        mirrors[index]->gotoAndStop(charList[index]);
        backs[index]->gotoAndStop(charList[index]);
        tween(*mirrors[index], fade).delay(wait + between).alpha(1);
        backs[index]->y = posY(standingY);
        tween(*backs[index], slide).delay(wait).y(posY(seatedY)).alpha(1).ease(Ease::quadOut);
        SoundManager::play("appar_perso");
    }
}

void HairdresserExpView::celebrate() {
    inactivateSoundTool();
    react(hairdresser, "onGoodAnswer", "olivia_happy", 1800ms);
    hideCharacters();
}

void HairdresserExpView::skip() {
    inactivateSoundTool();
    react(hairdresser, "onBadAnswer", "olivia_unhappy", 700ms);
    hideCharacters();
}

void HairdresserExpView::hideCharacters() {
    for (std::size_t index = 0; index < charList.size(); ++index) {
        const Seconds wait = between * static_cast<double>(index);
        tween(*mirrors[index], fade).delay(wait).alpha(0);
        tween(*backs[index], slide).delay(wait).y(posY(standingY)).alpha(0).ease(Ease::quadIn);
    }
}

}  // namespace kz
