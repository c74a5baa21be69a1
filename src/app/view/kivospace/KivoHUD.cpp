/*
 * Shows the pet's data as a chili count and gauges, and runs the potion's countdown. A gauge keeps
 * its displayed level in the vertical scale of its mask, and updates compare the data with that
 * scale instead of a stored number. Tweens on the mask drive both the rising gauges and the
 * potion, so killing one also drops what was to follow it.
 */
#include "app/view/kivospace/KivoHUD.h"

#include "app/model/kivospace/StoreConstants.h"
#include "app/utils/ResolutionTools.h"
#include "app/view/kivospace/KivoArt.h"
#include "app/view/kivospace/KivoSounds.h"
#include "runtime/text/TextField.h"

namespace kz {
namespace {

using namespace MyKivoConstants;

constexpr Color shortOfChilis = 0xD31A2A;
constexpr Seconds percentLingers = 1500ms;

int percentOf(const MovieClip& gauge) {
    // A scale of 0.37 reads as 37; rounding keeps floating-point error from passing for a change.
    return nearest(gauge.child("maskClip").scaleY * 100);
}

void showLevel(const MovieClip& gauge) {
    const int percent = percentOf(gauge);
    // A level exactly at the threshold is still red.
    gauge.child("color").gotoAndStop(percent > SADNESS_THRESHOLD ? "green" : "red");
    gauge.textField("percent.textField").setText(std::to_string(percent) + "%");
}

Seconds timeToRise(int points) {
    // A rise of 35 points takes 0.9 seconds and one of 2 takes 0.25. A fall of 20 would come out
    // negative, so 0.1 is the least.
    return Seconds(std::max(0.1, (points - 2) / 33.0 * 0.65 + 0.25));
}

}  // namespace

KivoHUD::KivoHUD(MyKivoData& data, KivoSounds& sounds)
    : clip(KivoArt::create("MyKivoHUD")),
      data(data),
      sounds(sounds),
      moneyCounter(clip->child("moneyCounter")),
      hungerGauge(clip->child("hungerGauge")),
      socialGauge(clip->child("socialGauge")),
      potionGauge(clip->child("potionGauge")) {
    clip->name = "hud";
    for (const std::string kind : {"hunger", "social", "potion"}) {
        clip->child(kind + "Gauge.icon").gotoAndStop(kind);
        clip->child(kind + "Gauge.percent").visible = false;
    }
    updateMoneyCount();
    updateHungerGauge();
    updateSocialGauge();
    potionGauge.child("color").gotoAndStop("yellow");
    potionGauge.visible = false;
    if (data.hasActivePotion()) handlePotion();
    // The potion gauge is left out, as it is shown or hidden by the potion alone.
    for (MovieClip* part : {&moneyCounter, &hungerGauge, &socialGauge}) part->setOpacity(0);
}

void KivoHUD::fadeIn(Seconds duration) {
    for (MovieClip* part : {&moneyCounter, &hungerGauge, &socialGauge}) tween(part, duration).alpha(1);
}

void KivoHUD::layOut(double shift) {
    using namespace ResolutionTools;
    constexpr int gap = 10;
    constexpr int quitMarginPixels = 20;
    clip->x = shift;
    align(moneyCounter, TOP, 8);
    align(moneyCounter, LEFT, gap);
    const MovieClip* before = &moneyCounter;
    // Each gauge is placed from the right edge of the one before it, so the order of this list is
    // the order on screen.
    for (MovieClip* gauge : {&hungerGauge, &socialGauge, &potionGauge}) {
        align(gauge, TOP, gap);
        gauge->x = before->x + before->width() + posX(gap);
        before = gauge;
    }
    MovieClip& quit = clip->child("btnQuit");
    align(quit, TOP, quitMarginPixels);
    align(quit, RIGHT, quitMarginPixels);
    // Undoes the shift of the whole clip for this one button.
    quit.x -= shift;
}

void KivoHUD::updateMoneyCount() {
    TextField& count = moneyCounter.textField("textField");
    count.setText(std::to_string(data.chiliCounter));
    // Red means that the dearest item in the shop is out of reach.
    count.setTextColor(data.chiliCounter < StoreConstants::HIGHEST_PRICE ? shortOfChilis : Color(0x000000));
}

void KivoHUD::updateHungerGauge(bool withAnimation) {
    updateGauge(hungerGauge, toInt(data.getHungerGaugeLevel()), withAnimation);
}

void KivoHUD::updateSocialGauge(bool withAnimation) {
    updateGauge(socialGauge, toInt(data.getSocialGaugeLevel()), withAnimation);
}

void KivoHUD::updateGauge(MovieClip& gauge, int value, bool withAnimation) {
    const int rise = value - percentOf(gauge);
    // An unchanged level also sends no gaugeChanged.
    if (rise == 0) return;
    MovieClip& fill = gauge.child("maskClip");
    MovieClip& percent = gauge.child("percent");
    killTweens(fill);
    // Also cancels the pending call that hides the percentage, which could otherwise hide it
    // during this update.
    killTweens(percent);
    percent.visible = withAnimation;
    if (withAnimation) {
        sounds.playSFXSound(SOUND_GAUGE);
        tween(fill, timeToRise(rise))
            .scaleY(value / 100.0)
            .onUpdate([&gauge] { showLevel(gauge); })
            .then([this, &percent] {
                delayedCall(percent, percentLingers, [&percent] { percent.visible = false; });
                sounds.endSFXSound(SOUND_GAUGE);
            });
    } else {
        fill.scaleY = value / 100.0;
    }
    showLevel(gauge);
    // An animated gauge is announced as its rise begins, not when it ends.
    gaugeChanged.dispatch();
}

void KivoHUD::handlePotion() {
    const Seconds used = Seconds(DataFormat::currentTimestamp()) - Seconds(data.getLastPotionStartTime());
    // A clock that was set back makes `used` negative; it then counts as zero, so no more than the
    // full duration is left.
    const Seconds left = POTION_DURATION - std::max(used, Seconds(0));
    if (left <= 0s) return endPotion();
    MovieClip& fill = potionGauge.child("maskClip");
    potionGauge.visible = true;
    fill.scaleY = left / POTION_DURATION;
    // Linear, so the fill stays in step with the time: with a quarter used it starts at 0.75 and
    // falls evenly to 0.
    tween(fill, left).scaleY(0).ease(Ease::linear).then([this] { endPotion(); });
}

void KivoHUD::holdPotion() {
    killTweens(potionGauge.child("maskClip"));
}

void KivoHUD::endPotion() {
    potionGauge.visible = false;
    data.endPotion();
}

}  // namespace kz
