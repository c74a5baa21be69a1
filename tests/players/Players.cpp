#include "players/Players.h"

#include <algorithm>

#include "app/KivoZam.h"
#include "app/activities/ActivityController.h"
#include "app/activities/alphabet/comp/AlphabetCompController.h"
#include "app/activities/farmAnimals/comp/FarmAnimalsCompController.h"
#include "app/activities/numbers2050/comp/Numbers2050CompView.h"
#include "app/controller/MainController.h"
#include "app/model/account/AccountManager.h"
#include "app/view/interfaces/ScoresView.h"
#include "players/CatchingPlayer.h"
#include "players/ClockPlayer.h"
#include "players/DropPlayer.h"
#include "players/LineToolPlayer.h"
#include "players/MemoryPlayer.h"
#include "players/RoomsPlayer.h"
#include "players/SalonPlayer.h"
#include "players/ScannerPlayer.h"
#include "players/ScribblePlayer.h"
#include "players/SnowballPlayer.h"
#include "players/SpeakingPlayer.h"
#include "players/SwipePlayer.h"
#include "players/TreasurePlayer.h"
#include "runtime/core/Random.h"

namespace kz {
namespace {

// Makes one move, right or wrong, if the game is of this player's mechanic.
using Player = bool (*)(Driver&, ActivityView&, bool right);

// Whether a game of that mechanic plays by it now: a game that drags at one level and scribbles at another offers
// nothing to drag to where it scribbles.
template <class View>
bool playsBy(const View&) {
    return true;
}
bool playsBy(const DropView& view) {
    return !view.zones.empty() || !dynamic_cast<const ScribbleGame*>(&view);
}

template <class View, void (*move)(Driver&, View&, bool)>
bool player(Driver& driver, ActivityView& view, bool right) {
    auto* known = dynamic_cast<View*>(&view);
    if (!known || !playsBy(*known)) return false;
    move(driver, *known, right);
    return true;
}

constexpr Player players[] = {
    player<CatchingView, playCatching>,
    // Before the players of the mechanics that it builds on.
    player<RoomsView, playRooms>,
    player<DropView, playDropping>,
    player<ExpView, playSpeaking>,
    player<MemoryView, playMemory>,
    player<WinterClothesCompView, playSnowballs>,
    player<Numbers020CompView, playTreasureHunt>,
    player<ScannerView, playScanning>,
    player<LineToolGame, playLineTool>,
    player<ScribbleGame, playScribbling>,
    player<TimeCompView, playClock>,
    player<ForestAnimalsCompView, playSwiping>,
    player<HairdresserCompView, playSalon>,
};

// Out of the quit pop-up or the word book.
void backToPlay(Driver& driver) {
    if (Driver::find("btnNo")) return driver.tap("btnNo");
    if (Driver::topScreen() != runningGame()->aview.get()) driver.back();
}

void move(Driver& driver, ActivityView& view, Skill skill) {
    if (skill == Skill::idle) return;
    if (view.paused) return backToPlay(driver);
    if (skill == Skill::random) return moveAtRandom(driver);
    const auto plays = [&](Player tried) { return tried(driver, view, skill == Skill::perfect); };
    if (std::ranges::none_of(players, plays)) throw std::runtime_error("No player knows " + view.className());
}

}  // namespace

bool booksWrongAnswers(const ActivityView& view) {
    if (dynamic_cast<const AlphabetCompView*>(&view)) return false;
    // At level 1 the egg hunter takes any egg, and a child that the farmer is brought is sent out of the yard, which is
    // no mistake: nothing given can be wrong.
    const bool anyIsRight =
        dynamic_cast<const Numbers2050CompView*>(&view) || dynamic_cast<const FarmAnimalsCompView*>(&view);
    return !(anyIsRight && view.level == 1);
}

Ref<ActivityController> runningGame() {
    const auto& flow = KivoZam::getInstance().getMainController();
    return flow ? flow->activity() : nullptr;
}

std::string playToNextWord(Driver& driver, Skill skill) {
    ActivityView& view = *runningGame()->aview;
    const std::string before = view.target();
    while (view.isPlaying() && view.target() == before) play(driver, skill, 100ms);
    driver.waitUntil([&] { return !view.target().empty(); });
    return view.target();
}

PlayResult play(Driver& driver, Skill skill, Seconds limit, bool endsAtAnswer) {
    const Ref<ActivityController> game = runningGame();
    if (!game) throw std::runtime_error("No game is running; the screen is " + Driver::screen());
    const Ref<ActivitySummary> summary = AccountManager::currentAccountSelected->currentActivitySummary;
    PlayResult result;
    Owner counting;
    game->aview->wrongAnswer.add(&counting, [&] { ++result.wrong; });

    const Seconds end = now() + limit;
    const int answersBefore = summary->goodAnswers();
    // Whatever ends play, the driver is not left asking about it.
    struct Forget {
        Driver& driver;
        ~Forget() { driver.stopWhen = nullptr; }
    } forget{driver};
    if (endsAtAnswer) {
        // A thing or a hand that is held is carried on to where the player means it to go: let go halfway, it would
        // show, and be taken for, an answer that the player never gave.
        driver.stopWhen = [&] {
            return now() >= end && summary->goodAnswers() + result.wrong > answersBefore && !stage().isPointerDown();
        };
    }
    try {
        while (now() < end && !game->finished && runningGame() == game && !Runtime::current().hasExited()) {
            if (game->aview->isPlaying()) move(driver, *game->aview, skill);
            driver.wait(0s);
        }
    } catch (const Driver::Stopped&) {
        // The answer has come: the rest of the move is not played.
    }
    driver.stopWhen = nullptr;
    if (auto* catching = dynamic_cast<CatchingView*>(game->aview.get());
        catching && (skill == Skill::perfect || skill == Skill::wrong) && runningGame() == game) {
        letGoOfCatcher(driver, *catching, skill == Skill::perfect);
    }
    if (stage().isPointerDown()) driver.release();
    result.good = summary->goodAnswers();
    result.errors = summary->errors();
    result.finished = game->finished;
    if (!result.finished) return result;
    result.stars = ScoresView::starsFor(result.good);
    result.chilis = summary->chiliScore;
    return result;
}

void moveAtRandom(Driver& driver) {
    const auto anywhere = [] {
        return Point{Random::between(0, stage().size().width), Random::between(0, stage().size().height)};
    };
    const Point start = anywhere();
    switch (Random::index(4)) {
        case 0: return driver.wait(Seconds(Random::fraction()));
        case 1: return driver.tap(start);
        default: {
            const Point end = anywhere();
            driver.drag(start, end, Seconds(Random::fraction() / 2));
        }
    }
}

}  // namespace kz
