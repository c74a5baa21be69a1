#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Geometry.h"
#include "runtime/core/Ease.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Ref.h"

namespace kz {

class Owner;

// What a new tween does to those pending on its target: cancel them all, take over only the properties that it moves
// itself, or leave them alone.
enum class Replace { all, properties, none };

// What a tween belongs to: any Owner (a clip, a view, a controller), or a name such as a sound id.
struct TweenTarget {
    TweenTarget(Owner* owner) : owner(owner) {}
    TweenTarget(Owner& owner) : owner(&owner) {}
    template <class T>
    TweenTarget(const Ref<T>& reference) : owner(reference.get()) {}
    TweenTarget(std::string name) : name(std::move(name)) {}
    TweenTarget(const char* name) : name(name) {}

    bool operator==(const TweenTarget&) const = default;

    Owner* owner = nullptr;
    std::string name;
};

// Describes a tween that Owner::tween has started: tween(ship, 500ms).moveTo(stop).then([this] { ... });
// Start values are read when it begins, after its delay. A replaced tween never completes; a finished one ends exactly
// on its values.
class Tween {
public:
    enum class Property { x, y, scaleX, scaleY, rotation, alpha, width, height };

    Tween(Owner& owner, const TweenTarget& target, Seconds duration, Replace replace);

    // These need a display object as the target.
    Tween& x(double to) { return through(Property::x, {to}); }
    Tween& y(double to) { return through(Property::y, {to}); }
    Tween& moveTo(Point to) { return x(to.x).y(to.y); }
    Tween& scaleX(double to) { return through(Property::scaleX, {to}); }
    Tween& scaleY(double to) { return through(Property::scaleY, {to}); }
    Tween& scale(double to) { return scaleX(to).scaleY(to); }
    Tween& rotation(double degrees) { return through(Property::rotation, {degrees}); }
    Tween& width(double to) { return through(Property::width, {to}); }
    Tween& height(double to) { return through(Property::height, {to}); }
    // Visibility follows: the target shows as a rise starts and hides on reaching 0.
    Tween& alpha(double to) { return through(Property::alpha, {to}); }
    // Passes through each value in turn, in equal shares of the time.
    Tween& through(Property property, std::vector<double> values);

    // Any other number. `name` tells it from the target's other properties.
    Tween& value(std::string name, std::function<double()> get, std::function<void(double)> set, double to);
    // A field of the owner or of the target.
    Tween& value(std::string name, double& field, double to);

    Tween& delay(Seconds delay);
    // The default is Ease::quadOut.
    Tween& ease(Ease ease);
    Tween& onStart(std::function<void()> call);
    Tween& onUpdate(std::function<void()> call);
    Tween& then(std::function<void()> call);
    // A further tween of the same target that starts when this one ends.
    Tween next(Seconds duration);

    struct State;

private:
    explicit Tween(std::shared_ptr<State> state) : state(std::move(state)) {}

    std::shared_ptr<State> state;
};

// Cancels the tweens and delayed calls pending on a target, whoever started them. An empty target has none.
void killTweens(const TweenTarget& target);
bool isTweening(const TweenTarget& target);

// Moves the running tweens to where they are at this time. The frame loop calls this.
void updateTweens(Seconds time);

}  // namespace kz
