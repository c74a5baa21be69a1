/*
 * Keeps track of what a figure still lacks and keeps its clip in step. init must run first, since
 * putting things on, borders and faces all reach through the view it builds; after dispose that
 * view is null again until the next init.
 */
#include "app/activities/mechanics/FittedFigure.h"

#include <algorithm>

#include "app/activities/ActivityView.h"
#include "app/activities/mechanics/Halo.h"
#include "app/model/ActivityContent.h"
#include "runtime/core/Random.h"

namespace kz {

void FittedFigure::init() {
    view = ActivityView::getClip(name);
    const auto& words = ActivityContent::themeWords();
    things.clear();
    for (const auto& child : view->children()) {
        if (std::ranges::find(words, child->name) != words.end()) things.push_back(child->name);
    }
    itemsLeft = things;
    asked.clear();
    for (const std::string& key : things) {
        // With gaps, the child is the empty place, shown until addItem hides it; with things it is
        // the other way round.
        view->child(key).visible = children == Children::gaps;
        if (auto* before = view->find("before_" + key)) before->visible = true;
    }
    if (auto* botched = view->find("wrong")) botched->visible = false;
}

void FittedFigure::dispose() {
    // A happy face still pending from addItem would reach through the view, which is null from
    // here on.
    cancelAll();
    if (const auto shown = std::exchange(view, nullptr)) shown->removeFromParent();
}

std::string FittedFigure::getNewItem() {
    asked = Random::take(itemsLeft);
    return asked;
}

void FittedFigure::addItem(const std::string& key) {
    // Another thing that it lacks than the one asked for may be put on: that one is no longer to ask for, and the one
    // asked is, again.
    if (key != asked && std::erase(itemsLeft, key) > 0 && !asked.empty()) itemsLeft.push_back(asked);
    // Say hat is asked and shoe goes on: shoe has left itemsLeft, hat is back in it, and nothing
    // is asked. A key outside the things, such as "wrong", leaves the word asked as it was.
    if (std::ranges::find(things, key) != things.end()) asked.clear();
    view->child(key).visible = children == Children::things;
    if (auto* before = view->find("before_" + key)) before->visible = false;
    if (key != "wrong") delayedCall(this, 800ms, [this] { pullFace("happy"); });
}

void FittedFigure::showBorders() {
    view->filters = {halo(8, 0.8)};
}

void FittedFigure::hideBorders() {
    view->filters.clear();
}

void FittedFigure::sadFace() {
    pullFace("sad");
}

void FittedFigure::pullFace(const char* label) {
    if (auto* face = view->find<MovieClip>("face")) face->gotoAndPlay(label);
}

}  // namespace kz
