#include "app/activities/hairdresser/exp/HairdresserExpView.h"

#include <vector>

#include "app/activities/PersonRig.h"
#include "app/activities/hairdresser/comp/HairdresserCompController.h"
#include "app/sound/SoundManager.h"
#include "app/utils/ResolutionTools.h"

namespace kz {
namespace {

using ResolutionTools::posY;

// The customers come in at their chairs and sit down; once their hair is named they stand up and walk off to the
// left behind the chairs' backs, out of the screen, all at once so that none passes another, each with its
// reflection, which leaves the mirror's glass the same way. At a skip the cut goes wrong first: a tuft sticks up on
// each head, and they look at it surprised.
constexpr Seconds comeIn = 300ms, sitDown = 200ms, walkOff = 600ms, wrongCutShows = 500ms;
constexpr double seatedY = 698, standingY = 672;
// As they walk, they bob by this much, in steps.
constexpr double stepHeight = 10;
constexpr int steps = 3;
// Half the width of a customer from behind, and how far a reflection goes to leave its glass.
constexpr double customerHalf = 110, mirrorLeaves = 240;
// A reflection is smaller than its customer by this much.
constexpr double mirrorRise = 16;
constexpr Point oliviaFeet{950, 628};
constexpr double oliviaScale = 0.72;

// The customer as cut, or with the tuft that a wrong cut leaves, and in the mirror the face that goes with it. One
// drawing replaces the other in the same frame, so that no face ever shows two mouths.
void showWrongCut(MovieClip& customer, bool wrong) {
    if (auto* glad = customer.find<DisplayObject>("glad")) glad->visible = !wrong;
    if (auto* oops = customer.find<DisplayObject>("oops")) oops->visible = wrong;
}

}  // namespace

HairdresserExpView::HairdresserExpView() : hairdresser(ui->child("character")) {
    for (std::size_t index = 0; index < mirrors.size(); ++index) {
        mirrors[index] = &ui->child("mirrors.mirror" + std::to_string(index));
        backs[index] = &ui->child("back" + std::to_string(index));
        mirrors[index]->setOpacity(0);
        backs[index]->setOpacity(0);
        seats[index] = backs[index]->x;
        glasses[index] = mirrors[index]->x;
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
        mirrors[index]->setPosition({glasses[index], mirrorY});
        showWrongCut(*mirrors[index], false);
        showWrongCut(back, false);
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
    hideCharacters(0s);
}

void HairdresserExpView::skip() {
    inactivateSoundTool();
    react(hairdresser, "onBadAnswer", "olivia_unhappy", personFaceTime);
    for (std::size_t index = 0; index < charList.size(); ++index) {
        showWrongCut(*mirrors[index], true);
        showWrongCut(*backs[index], true);
    }
    hideCharacters(wrongCutShows);
}

void HairdresserExpView::hideCharacters(Seconds after) {
    const double offLeft = ui->globalToLocal({0, 0}).x - ResolutionTools::posX(customerHalf);
    // They all walk the same way at once, so the one furthest right walks furthest.
    const double walk = seats[charList.empty() ? 0 : charList.size() - 1] - offLeft;
    for (std::size_t index = 0; index < charList.size(); ++index) {
        MovieClip& back = *backs[index];
        MovieClip& mirror = *mirrors[index];
        const double standing = posY(standingY);
        const double raised = mirrorY - posY(mirrorRise);
        std::vector<double> bobs, mirrorBobs;
        for (int step = 0; step < steps; ++step) {
            bobs.insert(bobs.end(), {standing - posY(stepHeight), standing});
            mirrorBobs.insert(mirrorBobs.end(), {raised - posY(stepHeight), raised});
        }
        tween(mirror, sitDown)
            .delay(after)
            .y(raised)
            .ease(Ease::quadOut)
            .next(walkOff)
            .x(mirror.x - ResolutionTools::posX(mirrorLeaves))
            .through(Tween::Property::y, mirrorBobs)
            .ease(Ease::quadIn);
        tween(back, sitDown)
            .delay(after)
            .y(standing)
            .ease(Ease::quadOut)
            .next(walkOff)
            .x(back.x - walk)
            .through(Tween::Property::y, bobs)
            .ease(Ease::quadIn);
    }
}

}  // namespace kz
