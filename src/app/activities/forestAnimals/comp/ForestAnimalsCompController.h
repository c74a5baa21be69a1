#pragma once

#include <array>
#include <set>

#include "app/activities/ActivityController.h"
#include "app/activities/mechanics/PlacedWords.h"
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

// The animals of the clearing's places, each place showing one at a time, and the one asked for among those shown.
class ForestAnimalsCompModel : public ActivityModel {
public:
    ForestAnimalsCompModel() : places(*this, forestSpots, level) {}

    // Level 1 starts the places' timers; levels 2 and 3 fill the four places at once.
    void start() { places.start(); }
    // Among the animals shown. At level 1 nothing is said, and with no animal shown nothing is asked.
    void setNewItem() override;
    // The animal was freed and has gone. At levels 2 and 3 its place shows another a second later; at level 1 the
    // place goes on with its own time.
    void removeAnimal(const std::string& animal);

    [[nodiscard]] const std::vector<std::string>& animalsOnStage() const { return places.onStage(); }

    // The animals of each place come from the scene.
    PlacedWords places;
};

// The child frees an animal with a quick swipe across its place: the first place that the swipe crosses is the one
// judged. At level 1 a trapped animal is a good answer and a free one a wrong one; from level 2 only the one asked for
// counts. Karen is glad or sorry.
class ForestAnimalsCompView : public ActivityView {
public:
    ForestAnimalsCompView();

    void showAnimal(const std::string& key, int place);
    void hideAnimal(const std::string& key, int place);

    // The animals that the scene has in each place, the first place in front.
    [[nodiscard]] std::vector<std::vector<std::string>> animalsByPlace() const;
    [[nodiscard]] int placeCount() const { return static_cast<int>(forestSpots.firstArrivals.size()); }
    // The place, from 0, and the animal that a swipe across it would pick now, if any.
    [[nodiscard]] MovieClip& plane(int place) const;
    [[nodiscard]] MovieClip* pickable(int place) const;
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
