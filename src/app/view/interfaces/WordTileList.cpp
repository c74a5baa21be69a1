/*
 * Lays out a theme's words as a grid of picture tiles and tells taps from drags on it. A press on
 * a list that fits its window selects at once. On a longer list the press starts a drag, and the
 * release decides: a small movement counts as a tap, and either way the list glides back within
 * its limits.
 */
#include "app/view/interfaces/WordTileList.h"

#include <algorithm>

#include "app/assets/SWFAssetsManager.h"
#include "app/model/ActivityContent.h"
#include "app/model/account/AccountManager.h"
#include "app/model/analytics/AnalyticsManager.h"
#include "app/utils/ResolutionTools.h"
#include "app/utils/global.h"
#include "runtime/display/Stage.h"

namespace kz {
namespace {

constexpr int columns = 3;
constexpr int normalFrame = 1;
constexpr int selectedFrame = 2;
// In design units.
constexpr int windowHeight = 545;
// In the list's own units.
constexpr double longestTap = 10;
constexpr double longestDrag = 1000;

}  // namespace

WordTileList::WordTileList(Ref<MovieClip> holder, const Ref<MovieClip>& scrollMask, const std::string& theme)
    : list(std::move(holder)), restY(list->y) {
    for (const std::string& key : ActivityContent::getThemeVocabularyList(theme)) addTile(theme, key);
    // The height is known only once all tiles are in, so the mask is decided after the loop.
    if (isScrollable()) {
        list->setMask(scrollMask);
    } else {
        scrollMask->visible = false;
    }
    list->on(Event::pointerDown).add(this, &WordTileList::onPress);
}

void WordTileList::addTile(const std::string& theme, const std::string& key) {
    const auto tile = global::getMCInterface("SmallIlluUI");
    const auto [row, column] = std::div(list->numChildren(), columns);
    tile->name = key;
    // Presses then land on the tile itself, which onPress relies on when it compares the target's
    // parent with the list.
    tile->touchChildren = false;
    tile->handCursor = true;
    tile->setPosition({column * tile->width(), row * tile->height()});
    tile->child("illu").addChild(SWFAssetsManager::getImage(theme + "_small_" + key));
    if (AccountManager::currentAccountSelected->isWordValidated(theme, key)) {
        tile->child("wordValidated").gotoAndStop("validated");
    }
    list->addChild(tile);
}

bool WordTileList::isScrollable() const {
    return list->height() > ResolutionTools::posX(windowHeight);
}

void WordTileList::onPress(const Event& press) {
    const Ref<MovieClip> touched =
        press.target->parent() == list.get() ? dynamic_cast<MovieClip*>(press.target) : nullptr;
    if (!isScrollable()) return select(touched);

    // A list still gliding back would otherwise move against the finger.
    killTweens(list);
    // The zero width locks the drag to the vertical.
    list->startDrag(this, Rect{list->x, list->y - longestDrag, 0, 2 * longestDrag});
    // The release is awaited on the stage, as the finger may have left the list by then.
    stage().on(Event::pointerUp).addOnce(this, [this, touched, dragStart = list->y] { endDrag(touched, dragStart); });
}

void WordTileList::endDrag(const Ref<MovieClip>& touched, double dragStart) {
    list->stopDrag();
    if (std::abs(list->y - dragStart) < longestTap) {
        list->y = dragStart;
        select(touched);
        AnalyticsManager::logEvent("Kivobook: clicked on word");
    }
    // Also after a tap, which may have caught the list on its way back.
    const double highest = restY - list->height() + ResolutionTools::posX(windowHeight);
    // With restY 100, a height of 800 and a window of 545, y ends between -155 and 100. A
    // scrollable list is taller than its window, which keeps the lower bound below restY, as
    // std::clamp requires.
    tween(list, 200ms).y(std::clamp(list->y, highest, restY));
}

void WordTileList::select(const Ref<MovieClip>& tile) {
    // Null stands for a press that hit no tile.
    if (!tile) return;
    if (selected) selected->gotoAndStop(normalFrame);
    selected = tile;
    tile->gotoAndStop(selectedFrame);
    wordChosen.dispatch(tile->name);
}

}  // namespace kz
