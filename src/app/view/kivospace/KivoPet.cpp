/*
 * Plays the pet's animations and decides what follows each. changeAnimation is the one way in: it
 * sets the clip, sound and looks, then tells listeners. When an animation completes, onComplete
 * picks the next from what is queued, the gauges and chance, with idle as the fallback. Growth and
 * potions can overlap, so waitingForEvolution turns the next idle into growth, and
 * waitingEvolutionForPotion holds a potion's start until the growth is over.
 */
#include "app/view/kivospace/KivoPet.h"

#include "app/model/constants/Constants.h"
#include "app/view/kivospace/KivoArt.h"
#include "app/view/kivospace/KivoSounds.h"
#include "runtime/core/Random.h"

namespace kz {
namespace {

using namespace MyKivoConstants;

std::string showOfBliss() {
    return Random::fraction() > 0.5 ? ANIMATION_FULFILLMENT : ANIMATION_LOVE;
}

}  // namespace

KivoPet::KivoPet(MyKivoData& data, std::string petName, KivoSounds& sounds)
    : clip(KivoArt::createOnRug("MyKivoSpaceAvatar")),
      data(data),
      sounds(sounds),
      currentKivo(std::move(petName)),
      currentStage(data.getStageIndex()) {
    clip->name = "kivo";
    clip->onCapture("complete").add(this, &KivoPet::onComplete);
    clip->onCapture("evolutionComplete").add(this, &KivoPet::takeNewSize);
    // These cues bring in parts that have not been dressed yet.
    for (const char* newParts : {"eyesChanged", "potionSkeleton", "potionEffectEnded"}) {
        clip->onCapture(newParts).add(this, &KivoPet::dress);
    }
    potionAnimationCompleteTimer.completed.add(this, &KivoPet::startPotion);
    changeAnimation(ANIMATION_IDLE);
}

void KivoPet::changeAnimation(std::string animation, std::string next) {
    if (animation == ANIMATION_IDLE && waitingForEvolution) animation = ANIMATION_GROWTH;
    // Here a potion held back by growth starts, at the first change after takeNewSize has cleared
    // the other flag.
    if (!waitingForEvolution && std::exchange(waitingEvolutionForPotion, false)) startPotion();
    // A clip keeps the label that it already shows, and a second helping must be eaten from the start.
    if (shows(animation)) clip->gotoAndStop(ANIMATION_IDLE);
    currentAnimation = std::move(animation);
    // Every change replaces the queue, and an omitted `next` empties it, so a follow-up must be
    // queued after the call.
    nextAnimation = std::move(next);
    clip->gotoAndStop(currentAnimation);
    sounds.playAnimationSound(currentAnimation);
    isKivoAvailable() ? handleMood() : dress();
    // Sent last, so listeners see the new animation and its queue.
    animationChanged.dispatch();
}

void KivoPet::handleMood() {
    if (!isKivoAvailable()) return;
    KivoArt::dress(anim(), data.getMood(false));
    dress();
}

void KivoPet::dress() {
    KivoArt::dress(anim(), STAGES.at(currentStage));
    KivoArt::dressAs(anim(), currentKivo);
    clip->setScale(SCALES_BY_STAGE.at(currentStage));
}

void KivoPet::drink(const std::string& item) {
    changeAnimation(ANIMATION_DRINK);
    MovieClip& glass = anim();
    // The liquid and the straw are set at their cues, when they have come into the glass clip.
    glass.on("liquidAppeared").add(this, [&glass, item] { glass.child("liquid").gotoAndStop(item); });
    glass.on("strawAppeared").add(this, [&glass, item] { glass.child("straw").gotoAndStop(item); });
}

void KivoPet::drinkPotion(const std::string& potion) {
    drink(potion);
    nextAnimation = ANIMATION_TAKE_POTION;
    // The timer starts the potion if the drinking sequence is cut short; onComplete stops it when
    // the sequence ends normally.
    potionAnimationCompleteTimer.restart();
}

void KivoPet::startPotion() {
    data.resetPotionTimer();
    potionTookEffect.dispatch();
}

void KivoPet::evolveKivo() {
    waitingForEvolution = true;
    if (isKivoAvailable()) return changeAnimation(ANIMATION_GROWTH);
    // A queued potion is taken first. Nothing is queued after it, so the pet falls back to idle,
    // which changeAnimation turns into growth.
    if (nextAnimation != ANIMATION_TAKE_POTION) nextAnimation = ANIMATION_GROWTH;
}

void KivoPet::takeNewSize() {
    currentStage = data.getStageIndex();
    waitingForEvolution = false;
    dress();
}

void KivoPet::onComplete(const Event& event) {
    // The capture also hears clips nested in the animation, whose end is not the pet's.
    if (event.target != &anim()) return;
    if (shows(ANIMATION_TAKE_POTION)) {
        potionAnimationCompleteTimer.stop();
        waitingEvolutionForPotion = waitingForEvolution;
        if (!waitingForEvolution) startPotion();
    }
    chooseFollowUp();
    // The follow-up is chosen by now, so listeners can already read it in nextAnimation.
    animationCompleted.dispatch(currentAnimation);
    if (!nextAnimation.empty()) return changeAnimation(nextAnimation);
    if (!isKivoAvailable()) changeAnimation(ANIMATION_IDLE);
}

void KivoPet::chooseFollowUp() {
    if (waitingForEvolution) return;
    if (shows(ANIMATION_SLEEP)) nextAnimation = ANIMATION_SLEEP;
    if (shows(ANIMATION_LOUD_LAUGH)) nextAnimation = ANIMATION_LOVE;
    if (shows(ANIMATION_WORD_HAPPY) && isFulfilled()) nextAnimation = showOfBliss();
    // Only an empty queue gets a reaction, or a potion's next step would be lost.
    if ((shows(ANIMATION_EAT) || shows(ANIMATION_DRINK)) && nextAnimation.empty()) nextAnimation = reactionToMeal();
}

std::string KivoPet::reactionToMeal() const {
    if (isFulfilled()) return showOfBliss();
    if (data.getHungerGaugeLevel() == MyKivoData::fullGauge && !Constants::isAndroid()) return ANIMATION_FART;
    const double draw = Random::fraction();
    if (draw < YUMMY_ANIMATION_PROBABILITY) return ANIMATION_YUMMY;
    // The two reactions take the ends of the range: if both probabilities were 0.3, a draw under
    // 0.3 gives yummy, one over 0.7 thanks, and the rest idle.
    return draw > 1 - THANK_YOU_ANIMATION_PROBABILITY ? ANIMATION_THANKS : ANIMATION_IDLE;
}

bool KivoPet::isFulfilled() const {
    // The lower gauge is compared, so both have to be full.
    return std::min(data.getHungerGaugeLevel(), data.getSocialGaugeLevel()) == MyKivoData::fullGauge;
}

}  // namespace kz
