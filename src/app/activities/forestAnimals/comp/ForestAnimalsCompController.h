#pragma once

#include <array>
#include <set>

#include "app/activities/ActivityController.h"
#include "app/activities/mechanics/Spots.h"
#include "runtime/core/DrawPool.h"
#include "runtime/display/Shape.h"

namespace kz {

// Level 1: the four places of the clearing show an animal after these times, keep it a while, then stay empty a while.
inline constexpr Span forestArrivals[] = {{500ms, 500ms}, {1500ms, 1500ms}, {6s, 6s}, {12s, 12s}};
inline constexpr SpotsRules forestSpots{
    .firstArrivals = forestArrivals,
    .stay = {1200ms, 6200ms},
    .away = {4s, 9s},
    .refillAfter = 1s,
};

// A swipe is quick: it ends by itself at the first move after this.
inline constexpr Seconds swipeTime = 500ms;

// The animals of the clearing's four places, each place showing one at a time, and the one asked for among those shown.
class ForestAnimalsCompModel : public ActivityModel {
public:
    ForestAnimalsCompModel();

    // Level 1 starts the places' timers; levels 2 and 3 fill the four places at once.
    void start() { spots.start(); }
    // Among the animals shown. At level 1 nothing is said, and with no animal shown nothing is asked.
    void setNewItem() override;
    // The animal was freed and has gone. At levels 2 and 3 its place shows another a second later; at level 1 the
    // place goes on with its own time.
    void removeAnimal(const std::string& animal);

    [[nodiscard]] const std::vector<std::string>& animalsOnStage() const { return animalOnStage; }

    // The animal and its place, from 1.
    Signal<std::string, int> newAnimalToShow;
    Signal<std::string, int> hideAnimal;

    // The animals of each place, the first place in front.
    static const std::array<std::vector<std::string>, 4> zones;
    // The place of an animal, from 1.
    [[nodiscard]] static int zoneOf(const std::string& animal);

private:
    void setNewAnimal(int place);
    void animalLeft(int place);

    std::vector<DrawPool<>> zonesLeft;
    std::vector<std::string> animalOnStage;
    Spots spots;
};

// The child frees an animal with a quick swipe across its place: the first place that the swipe crosses is the one
// judged. At level 1 a trapped animal is a good answer and a free one a wrong one; from level 2 only the one asked for
// counts. Karen is glad or sorry.
class ForestAnimalsCompView : public ActivityView {
public:
    ForestAnimalsCompView();

    void showAnimal(const std::string& key, int zone);
    void hideAnimal(const std::string& key, int zone);

    // The place, from 1, and the animal that a swipe across it would pick now, if any.
    [[nodiscard]] MovieClip& plane(int zone) const;
    [[nodiscard]] MovieClip* pickable(int zone) const;
    // Whether freeing it would be a good answer.
    [[nodiscard]] bool isWanted(const MovieClip& animal) const;

    Signal<std::string> removeAnimal;

private:
    void onCountdownFinished() override;
    void finish() override;
    void press();
    void move();
    void endSwipe();
    void judge(MovieClip& animal);
    [[nodiscard]] static bool isTrapped(const MovieClip& animal);

    MovieClip& character;
    // The listeners of the swipe under way, and its line.
    Owner swipe;
    Ref<Shape> line;
    Seconds pressedAt{};
    Point lastPointer;
    bool over = false;
    Ref<MovieClip> animalOvered;
    // Animals freed and running off: no later swipe picks them until they are shown again.
    std::set<std::string> freed;
    bool judging = false;
};

class ForestAnimalsCompController : public GameController<ForestAnimalsCompView, ForestAnimalsCompModel> {
public:
    ForestAnimalsCompController();

private:
    void startDisplayingItems() override;
};

}  // namespace kz
