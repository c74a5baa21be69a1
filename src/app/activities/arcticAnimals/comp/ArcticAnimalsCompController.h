#pragma once

#include <array>

#include "app/activities/ActivityController.h"
#include "app/activities/mechanics/PlacedWords.h"
#include "app/activities/mechanics/Scribble.h"

namespace kz {

inline constexpr int arcticZoneCount = 4;
// At level 1 the zones fill one after the other, the last well into the game.
inline constexpr Span arcticFirstArrivals[arcticZoneCount] = {{500ms, 500ms}, {1500ms, 1500ms}, {6s, 6s}, {12s, 12s}};
inline constexpr SpotsRules arcticSpots{
    .firstArrivals = arcticFirstArrivals,
    .stay = {800ms, 5800ms},
    .away = {3s, 18s},
    .refillAfter = 1s,
};
inline constexpr ScribbleRules arcticBrush{.longerThan = 500ms, .width = 20, .color = 0x7BB0C6, .alpha = 0.8};

// Four zones of the snowfield, each with its own animals. At level 1 animals come and go on the zones' timers; from
// level 2 every zone keeps its animal until it is found, and the target is one of those on show.
class ArcticAnimalsCompModel : public ActivityModel {
public:
    ArcticAnimalsCompModel() : places(*this, arcticSpots, level) {}

    // Level 1 arms the zone timers, levels 2 and 3 fill the four zones. Called once the view listens.
    void start() { places.start(); }
    void setNewItem() override;
    // A found animal has left its zone.
    void removeAnimal(const std::string& animal);

    [[nodiscard]] const std::vector<std::string>& onStage() const { return places.onStage(); }

    // The animals of each zone come from the scene.
    PlacedWords places;
};

// A snowfield where animals hide under the snow. The child presses one and rubs the snow off it; a press held long
// enough on an animal that is fully there is judged.
class ArcticAnimalsCompView : public ActivityView, public ScribbleGame {
public:
    ArcticAnimalsCompView();

    // Zones count from 0.
    void showAnimal(const std::string& animal, int zone);
    void removeAnimalByZone(int zone);
    // The animals that the scene brings to each zone.
    [[nodiscard]] std::vector<std::vector<std::string>> animalsByZone() const;

    [[nodiscard]] std::vector<Ref<DisplayObject>> rubbable() const override;
    [[nodiscard]] bool isWanted(const DisplayObject& animal) const override;

    // Sent when a found animal has faded away in its zone.
    Signal<std::string> animalRemoved;

private:
    [[nodiscard]] MovieClip& zone(int index) const { return ui->child("zone" + std::to_string(index + 1)); }
    [[nodiscard]] bool isJudgeable(const DisplayObject& animal) const;
    void press(MovieClip& animal);
    void judge(DisplayObject& animal);
    void reveal(MovieClip& animal);
    void finish() override;

    // Whether the press now held began on the animal asked for.
    bool pressedOnTarget = false;
};

class ArcticAnimalsCompController : public GameController<ArcticAnimalsCompView, ArcticAnimalsCompModel> {
public:
    ArcticAnimalsCompController();

private:
    void startDisplayingItems() override;
};

}  // namespace kz
