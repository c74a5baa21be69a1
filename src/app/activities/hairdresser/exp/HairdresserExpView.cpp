#include "app/activities/hairdresser/exp/HairdresserExpView.h"

#include "app/activities/PersonRig.h"
#include "app/activities/hairdresser/comp/HairdresserCompController.h"
#include "app/sound/SoundManager.h"
#include "app/utils/ResolutionTools.h"

namespace kz {
namespace {

using ResolutionTools::posY;

// The customers come in at their chairs and sit down; once their hair is named they get up and duck down behind the
// backs of their chairs, out of the screen, each with its reflection, which sinks out of the mirror's glass with them.
constexpr Seconds comeIn = 300ms, sitDown = 200ms, goAway = 400ms;
constexpr double seatedY = 698, standingY = 672, goneY = 1010;
// A reflection is smaller than its customer by this much, and sinks out of the glass by its own height.
constexpr double mirrorRise = 16, mirrorSink = 200;
constexpr Point oliviaFeet{950, 628};
constexpr double oliviaScale = 0.72;

}  // namespace

HairdresserExpView::HairdresserExpView() : hairdresser(ui->child("character")) {
    for (std::size_t index = 0; index < mirrors.size(); ++index) {
        mirrors[index] = &ui->child("mirrors.mirror" + std::to_string(index));
        backs[index] = &ui->child("back" + std::to_string(index));
        mirrors[index]->setOpacity(0);
        backs[index]->setOpacity(0);
        seats[index] = backs[index]->x;
        mirrorY = mirrors[index]->y;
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
        MovieClip& back = *backs[index];
        mirrors[index]->gotoAndStop(charList[index]);
        back.gotoAndStop(charList[index]);
        killTweens(*mirrors[index]);
        killTweens(back);
        mirrors[index]->setOpacity(0);
        mirrors[index]->y = mirrorY;
        tween(*mirrors[index], comeIn).alpha(1);
        back.setOpacity(0);
        back.x = seats[index];
        back.y = posY(standingY);
        tween(back, comeIn).alpha(1).next(sitDown).y(posY(seatedY)).ease(Ease::quadOut);
    }
    SoundManager::play("appar_perso");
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
        MovieClip& back = *backs[index];
        MovieClip& mirror = *mirrors[index];
        tween(mirror, sitDown)
            .y(mirrorY - posY(mirrorRise))
            .ease(Ease::quadOut)
            .next(goAway)
            .y(mirrorY + posY(mirrorSink))
            .ease(Ease::quadIn);
        tween(back, sitDown).y(posY(standingY)).ease(Ease::quadOut).next(goAway).y(posY(goneY)).ease(Ease::quadIn);
    }
}

}  // namespace kz
