#include "app/activities/weather/exp/WeatherExpView.h"

#include "app/sound/SoundManager.h"
#include "runtime/core/Random.h"

namespace kz {
namespace {

// The map's cities, in the order in which they are named.
const std::vector<std::string> cities{"chicago",    "newYork",      "miami",   "denver",
                                      "losAngeles", "sanFrancisco", "seattle", "houston"};
constexpr int plainFrame = 1, settledFrame = 2;
constexpr Seconds cloudFades = 300ms, televisionComes = 500ms, iconSettles = 200ms;
// The skip's cloud drifts this far across the map until the next weather comes, and is gone by then.
constexpr double cloudDrift = 200;
constexpr Seconds cloudDrifts = 1400ms;
// As long as Tom's glad and sorry faces, which have mouths of their own.
constexpr Seconds glad = 1400ms, sorry = 1500ms;

}  // namespace

WeatherExpView::WeatherExpView()
    : television(ui->child("television")), map(ui->child("map")), cloud(ui->child("cloud")), cloudX(cloud.x) {
    cloud.setOpacity(0);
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
    killTweens(cloud);
    tween(cloud, cloudFades).alpha(0);
    city = &map.child(Random::take(citiesLeft));
    city->child("marker").visible = true;
    // Tom turns his stick to it.
    ui->child("presenter").gotoAndStop(city->name);
    city->child("weather").gotoAndStop(key);
    SoundManager::play("whiteNoise");
    television.gotoAndStop(key);
    tween(television, televisionComes).alpha(1);
    activateSoundTool();
}

void WeatherExpView::celebrate() {
    disposeKivoBubble();
    city->child("marker").visible = false;
    city->gotoAndStop(settledFrame);
    tween(city->child("weather"), iconSettles).alpha(1);
    react(ui->child("face"), "happy", nullptr, glad);
}

// The place stays used for this round of the map, its dot without a weather. The weather left unsaid drifts over the
// map in its cloud and on out of the studio.
void WeatherExpView::skip() {
    disposeKivoBubble();
    city->child("marker").visible = false;
    killTweens(cloud);
    cloud.child("animation").gotoAndStop(television.currentLabel());
    cloud.x = cloudX;
    tween(cloud, cloudFades).alpha(1);
    tween(cloud, cloudDrifts, Replace::properties).x(cloudX + cloudDrift).ease(Ease::sineInOut).then([this] {
        tween(cloud, cloudFades, Replace::properties).alpha(0);
    });
    react(ui->child("face"), "sad", nullptr, sorry);
}

}  // namespace kz
