/*
 * Lays out the calendar's cards in a grid on one clip that is dragged up and down, and tells taps
 * from swipes. A press anywhere on the clip starts a drag. At the release, endSwipe lets the clip
 * glide on or, after a very short move, puts it back and dispatches NOT_SWIPED on what lies under
 * the pointer, which is how a card gets opened. Opened cards are remembered by year in UserData,
 * and the sounds added during construction are removed at disposal.
 */
#include "app/view/interfaces/AdventCalendarView.h"

#include <algorithm>

#include "app/model/ActivityContent.h"
#include "app/model/analytics/AnalyticsManager.h"
#include "app/model/dataschemes/UserData.h"
#include "app/sound/SoundManager.h"
#include "app/utils/DataFormat.h"
#include "app/utils/global.h"
#include "runtime/display/Stage.h"
#include "runtime/sound/SoundLibrary.h"
#include "runtime/text/TextField.h"

namespace kz {
namespace {

using ResolutionTools::posX;

constexpr const char* NOT_SWIPED = "NOT_SWIPED";
constexpr const char* successSound = "calendrier_mot_trouve";
// The cards were handed out day by day until then; since, all of them can be opened.
constexpr std::chrono::year lastSeason{2019};
constexpr int cardsPerRow = 4;
constexpr Point firstCard{96, -78};
constexpr Point cardGap{33, 72};
constexpr int longestTap = 34;
constexpr int highestColumn = -504;
constexpr int lowestColumn = 181;
// In clip units.
constexpr double reachUp = 300;
constexpr double reachDown = 400;
constexpr double flickFactor = 1.5;

std::chrono::year_month_day today() {
    return DataFormat::timestampToDate(DataFormat::currentTimestamp()).day;
}

// The index counts from 0, so card 0 opens on 1 December and card 23 on the 24th. Up to the last
// season, no card is open in another month.
bool isReached(int index) {
    const auto date = today();
    if (date.year() > lastSeason) return true;
    return date.month() == std::chrono::December && date.day() > std::chrono::day(index);
}

std::string storedName(const std::string& key) {
    // The year in the name makes a card start closed again each year: key "x" is stored as "x2019"
    // in 2019.
    return key + std::to_string(static_cast<int>(today().year()));
}

}  // namespace

AdventCalendarView::AdventCalendarView()
    : ChildScreen("AdventCalendarUI"), swipeSprite(ui->child("calendarContainer")) {
    pinToCorner(ResolutionTools::LEFT, {"btnBack"});
    onClick("btnBack", [this] { dispose(); });
    SoundManager::addFile(successSound, successSound);
    swipeSprite.on(Event::pointerDown).add(this, &AdventCalendarView::startSwipe);
    // A card's place in the list decides its day and its place in the grid.
    for (int index = 0; const std::string& key : ActivityContent::getCalendarList()) {
        addCard(key, index, isReached(index));
        ++index;
    }
}

void AdventCalendarView::addCard(const std::string& key, int index, bool openable) {
    const auto card = global::getMCInterface("CalendarCard");
    const Point step = Point{card->width(), card->height()} + ResolutionTools::pos(cardGap);
    // Index 6 gives column 6 % 4 = 2 and row 6 / 4 = 1, and the card is labelled 7.
    const int column = index % cardsPerRow;
    const int row = index / cardsPerRow;
    card->name = key;
    // Makes the card itself the target of a release, not a clip inside it, so that NOT_SWIPED
    // arrives where it is listened for.
    card->touchChildren = false;
    card->setPosition(ResolutionTools::pos(firstCard) + Point{column * step.x, row * step.y});
    card->child("illustration").gotoAndStop(key);
    card->textField("day").setText(std::to_string(index + 1));
    swipeSprite.addChild(card);
    SoundManager::addFile(key, "calendar/" + key);
    // A locked card gets no listener, so a tap on it does nothing.
    if (!openable) return show(*card, Face::locked);
    show(*card, UserData::isCardOpened(storedName(key)) ? Face::opened : Face::closed);
    card->on(NOT_SWIPED).add(this, [this, tapped = card.get()] { open(*tapped); });
}

void AdventCalendarView::show(MovieClip& card, Face face) {
    // The values of Face are the clip's frame numbers, hence their start at 1.
    card.gotoAndStop(static_cast<int>(face));
    card.textField("day").visible = face == Face::locked;
    card.child("illustration").visible = face == Face::opened;
}

void AdventCalendarView::startSwipe() {
    const double start = swipeSprite.y;
    // A glide still running would pull against the finger.
    killTweens(swipeSprite);
    // Zero width keeps the drag vertical; the clip can go 300 units up and 400 down from where it
    // was pressed.
    swipeSprite.startDrag(this, Rect{swipeSprite.x, start - reachUp, 0, reachUp + reachDown});
    // Listened for on the stage, because the finger may have left the clip by then.
    stage().on(Event::pointerUp).addOnce(this, [this, start](const Event& release) { endSwipe(release, start); });
}

void AdventCalendarView::endSwipe(const Event& release, double startSwipePosition) {
    swipeSprite.stopDrag();
    const int distance = toInt(startSwipePosition - swipeSprite.y);
    if (std::abs(distance) <= posX(longestTap)) {
        swipeSprite.y = startSwipePosition;
        return release.target->dispatchEvent(NOT_SWIPED);
    }
    // An upward drag gives a positive distance. From 100 to 0 the distance is 100 and the target 0
    // - 1.5 * 100 = -150, so the glide goes on the same way, but not beyond the two limits.
    const int target = std::clamp(toInt(swipeSprite.y - flickFactor * distance), highestColumn, lowestColumn);
    tween(swipeSprite, 500ms).y(posX(target)).ease(Ease::expoOut);
}

void AdventCalendarView::open(MovieClip& card) {
    AnalyticsManager::logEvent("Advent Calendar: clicked on card");
    // The picture's visibility, set by show, serves as the record of an opened card. Such a card
    // just says its word again and is not stored twice.
    if (card.child("illustration").visible) return SoundManager::play(card.name);
    show(card, Face::opened);
    SoundManager::play(successSound);
    // Leaves the success sound a moment before the word. The name is copied, so the call does not
    // need the card.
    delayedCall(this, 200ms, [key = card.name] { SoundManager::play(key); });
    UserData::addCalendarCard(storedName(card.name));
}

void AdventCalendarView::onDispose() {
    ChildScreen::onDispose();
    for (const std::string& key : ActivityContent::getCalendarList()) soundLibrary().remove(key);
    soundLibrary().remove(successSound);
    backClicked.dispatch();
}

}  // namespace kz
