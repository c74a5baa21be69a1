#include "app/activities/mechanics/WalkingView.h"

#include "app/utils/ResolutionTools.h"

namespace kz {

using ResolutionTools::posX;

void WalkingView::present(const std::string& key) {
    MovieClip& container = ui->child(rules.itemContainer);
    MovieClip& background = ui->child("background");
    const WalkingRules::Walk walk = currentItem ? rules.laterWalk : rules.firstWalk;
    const Point place = currentItem ? currentItem->position() + Point{1.0 * posX(walk.distance), 0}
                                    : ResolutionTools::pos(rules.firstItemAt);
    // Only the last two can still be seen.
    if (container.numChildren() > 2) container.childAt(0).removeFromParent();
    currentItem = makeItem(key);
    currentItem->name = key;
    currentItem->setPosition(place);
    container.addChild(currentItem);

    ui->child(rules.walker).gotoAndPlay(2);
    hideMouth();
    inactivateSoundTool();
    walked += posX(walk.distance);
    tween(background, walk.time).x(background.x - walked - container.x).ease(Ease::linear);
    tween(container, walk.time).x(-walked).ease(Ease::linear).then([this] { stopWalking(); });
}

void WalkingView::stopWalking() {
    showMouth();
    ui->child(rules.walker).gotoAndStop(1);
    MovieClip& background = ui->child("background");
    if (background.x < -posX(rules.backgroundPeriod)) background.x += posX(rules.backgroundPeriod);
    activateSoundTool();
}

}  // namespace kz
