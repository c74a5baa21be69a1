#include "app/activities/hairdresser/exp/HairdresserExpView.h"

#include "app/activities/PersonRig.h"
#include "app/activities/hairdresser/comp/HairdresserCompController.h"
#include "app/sound/SoundManager.h"
#include "app/utils/ResolutionTools.h"

namespace kz {
namespace {

using ResolutionTools::posX;
using ResolutionTools::posY;

constexpr Seconds fade = 200ms, walkIn = 850ms, walkOut = 1000ms;
// The customers walk in from the right behind the chairs and sit down; once their hair is named they get up and walk
// out to the left. They go together, at one pace, so that none passes through another, and from and to beyond the
// edges of a 19.5:9 screen.
constexpr double seatedY = 698, standingY = 672;
constexpr double walkInFrom = 1320, walkOutTo = -1250;
constexpr Seconds sitDown = 200ms;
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
        mirrors[index]->setOpacity(0);
        tween(*mirrors[index], fade).delay(walkIn).alpha(1);
        back.setOpacity(1);
        back.x = seats[index] + posX(walkInFrom);
        back.y = posY(standingY);
        tween(back, walkIn).x(seats[index]).ease(Ease::quadOut).next(sitDown).y(posY(seatedY)).ease(Ease::quadOut);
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
        tween(*mirrors[index], fade).alpha(0);
        tween(back, sitDown)
            .y(posY(standingY))
            .ease(Ease::quadOut)
            .next(walkOut)
            .x(seats[index] + posX(walkOutTo))
            .ease(Ease::quadIn)
            .then([&back] { back.setOpacity(0); });
    }
}

}  // namespace kz
