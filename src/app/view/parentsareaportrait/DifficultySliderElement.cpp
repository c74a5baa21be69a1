/*
 * Shows the account's difficulty as a handle on a track and lets the user drag it. From grab on,
 * the handle follows the pointer until release turns its place into a step, stores that and has
 * showStep snap the handle to it. The sums in release and showStep are each other's inverse and
 * must change together.
 */
#include "app/view/parentsareaportrait/DifficultySliderElement.h"

#include "app/kzlayout/styles.h"
#include "app/model/constants/Constants.h"
#include "app/model/dataschemes/UserData.h"
#include "app/utils/global.h"
#include "runtime/display/Stage.h"
#include "runtime/input/Gesture.h"
#include "runtime/text/TextField.h"

namespace kz {
namespace {

// Steps count from 0, one for each threshold, so four thresholds would give 3.
constexpr int lastStep = std::ssize(Constants::SOAPBOX_SCORE_DIFFICULTY_THRESHOLDS) - 1;

}  // namespace

DifficultySliderElement::DifficultySliderElement(const Ref<AccountData>& account)
    : DisplayObjectElement(global::getMCMenu("MCDifficultySlider")), account(account) {
    const auto art = object.as<Sprite>();
    art->textField("label_low").setText(global::getText("ParentsSection.children_speechReco_level1"));
    art->textField("label_middle").setText(global::getText("ParentsSection.children_speechReco_level2"));
    art->textField("label_high").setText(global::getText("ParentsSection.children_speechReco_level3"));

    const MovieClip& slider = art->child("slider");
    // The rectangle has no height, so clamping to it fixes y and limits x. A slider 200 wide lets
    // x run from -100 to 100.
    track = {-slider.width() / 2, slider.y, slider.width(), 0};
    handle = art->child("handle");
    handle->filters = {styles::dropShadowHeavy};
    handle->handCursor = true;
    handle->on(Event::pointerDown).add(this, &DifficultySliderElement::grab);
    showStep();
}

void DifficultySliderElement::grab() {
    // The stage is listened to, not the handle, so the drag goes on when the pointer slips off it.
    listenFirst(stage(), Event::pointerMove, &drag,
                [this](const Event&) { handle->setPosition(track.clamp(object->pointer())); });
    listenFirst(stage(), Event::pointerUp, &drag, [this](const Event&) { release(); });
}

void DifficultySliderElement::release() {
    drag.cancelAll();
    // With a width of 200 and a lastStep of 2, a handle at x 30 gives 130 / 200 * 2 = 1.3, so step
    // 1.
    const int step = nearest((handle->x - track.x) / track.width * lastStep);
    // The exchange stores the new step and returns the old one, so accounts are saved only after a
    // change.
    if (std::exchange(account->soapBoxDifficulty, step) != step) UserData::saveAccounts();
    showStep();
}

void DifficultySliderElement::showStep() {
    // With the same numbers step 1 lands at -100 + 200 / 2 = 0, the middle.
    handle->setPosition(track.clamp({track.x + account->soapBoxDifficulty * track.width / lastStep, 0}));
}

}  // namespace kz
