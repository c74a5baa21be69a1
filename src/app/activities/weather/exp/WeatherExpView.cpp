#include "app/activities/weather/exp/WeatherExpView.h"

#include "app/sound/SoundManager.h"
#include "runtime/core/Random.h"

namespace kz {
namespace {

// The map's cities, in the order in which they are named.
const std::vector<std::string> cities{"chicago",    "newYork",      "miami",   "denver",
                                      "losAngeles", "sanFrancisco", "seattle", "houston"};
constexpr int plainFrame = 1, settledFrame = 2;
constexpr Seconds televisionComes = 500ms, iconSettles = 200ms;
// A weather left unsaid goes off the television as a picture does when it is switched off: it folds to a line and
// is gone, soon after Tom's sorry face has begun. The next weather opens out of that line.
constexpr Seconds switchOffAfter = 350ms, switchesOff = 450ms;
constexpr double foldedHeight = 0.04;
// As long as Tom's glad and sorry faces, which have mouths of their own.
constexpr Seconds glad = 1400ms, sorry = 1500ms;

}  // namespace

WeatherExpView::WeatherExpView()
    : television(ui->child("television")), map(ui->child("map")), televisionScale(television.scaleY) {
    television.setOpacity(0);
    clearMap();
    std::vector<std::string> effects{"whiteNoise"};
    for (const std::string& name : cities) effects.push_back("question_" + name);
    startSounds(0.6, effects);
    addMouthForLipSync({560, 492}, 0.9);
}

void WeatherExpView::clearMap() {
    for (const auto& child : map.children()) {
        auto& place = dynamic_cast<MovieClip&>(*child);
        place.child("marker").visible = false;
        place.gotoAndStop(plainFrame);
        place.child("weather").setOpacity(0);
    }
    citiesLeft = cities;
}

std::string WeatherExpView::question() const {
    return city ? "question_" + city->name : "question";
}

void WeatherExpView::present(const std::string& key) {
    if (citiesLeft.empty()) clearMap();
    city = &map.child(Random::take(citiesLeft));
    city->child("marker").visible = true;
    // Tom turns his stick to it.
    ui->child("presenter").gotoAndStop(city->name);
    city->child("weather").gotoAndStop(key);
    SoundManager::play("whiteNoise");
    television.gotoAndStop(key);
    killTweens(television);
    if (television.alpha == 0) {
        television.scaleY = televisionScale * foldedHeight;
        tween(television, televisionComes).alpha(1).scaleY(televisionScale).ease(Ease::quadOut);
    } else {
        tween(television, televisionComes).alpha(1);
    }
    activateSoundTool();
}

void WeatherExpView::celebrate() {
    disposeKivoBubble();
    city->child("marker").visible = false;
    city->gotoAndStop(settledFrame);
    tween(city->child("weather"), iconSettles).alpha(1);
    react(ui->child("face"), "happy", nullptr, glad);
}

// The place stays used for this round of the map, its dot without a weather. The weather left unsaid goes off the
// television, which stays dark until the next one comes.
void WeatherExpView::skip() {
    disposeKivoBubble();
    city->child("marker").visible = false;
    react(ui->child("face"), "sad", nullptr, sorry);
    after(switchOffAfter, [this] {
        killTweens(television);
        tween(television, switchesOff).scaleY(televisionScale * foldedHeight).alpha(0).ease(Ease::quadIn);
    });
}

}  // namespace kz
