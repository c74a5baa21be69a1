#include "runtime/core/Tween.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "runtime/core/Runtime.h"
#include "runtime/core/Scheduler.h"
#include "runtime/display/DisplayObject.h"

namespace kz {
namespace {

// One number on its way through a list of values; the first is its start value.
struct Track {
    std::string name;
    std::function<double()> get;
    std::function<void(double)> set;
    std::vector<double> values;

    [[nodiscard]] double at(double progress) const {
        const int legs = static_cast<int>(values.size()) - 1;
        const double position = progress * legs;
        const int leg = std::clamp(toInt(position), 0, legs - 1);
        return std::lerp(values[leg], values[leg + 1], position - leg);
    }
};

Track trackOf(DisplayObject& object, Tween::Property property) {
    const auto field = [](const char* name, double& number) {
        return Track{name, [&number] { return number; }, [&number](double value) { number = value; }};
    };
    using enum Tween::Property;
    switch (property) {
        case x: return field("x", object.x);
        case y: return field("y", object.y);
        case scaleX: return field("scaleX", object.scaleX);
        case scaleY: return field("scaleY", object.scaleY);
        case rotation: return field("rotation", object.rotation);
        case width: return {"width", [&] { return object.width(); }, [&](double value) { object.setWidth(value); }};
        case height: return {"height", [&] { return object.height(); }, [&](double value) { object.setHeight(value); }};
        case alpha: break;
    }
    return {"alpha", [&] { return object.alpha; }, [&](double value) { object.setOpacity(value); }};
}

}  // namespace

struct Tween::State : Scheduler::Task, std::enable_shared_from_this<State> {
    // Everything that may be running when the tween is cut, and so is released as one.
    struct Work {
        Ref<Object> keptAlive;
        std::vector<Track> tracks;
        std::function<void()> onStart, onUpdate, onComplete;
    };

    State(Owner& owner, TweenTarget target, Seconds start, Seconds duration, Replace replace)
        : owner(&owner),
          target(std::move(target)),
          duration(std::max(Scheduler::shortestDelay, duration)),
          replace(replace) {
        due = start;
    }

    [[nodiscard]] bool startsNow() const { return !isCut() && due <= Runtime::current().scheduler().origin(); }
    void enlist();
    void addTrack(Track track);
    void fire() override { started ? finish() : begin(); }
    void release() override { work = std::make_shared<Work>(); }

    void begin() {
        started = true;
        due += duration;
        const auto running = work;
        for (Track& track : running->tracks) {
            track.values.insert(track.values.begin(), track.get());
            auto* object = track.name == "alpha" ? dynamic_cast<DisplayObject*>(target.owner) : nullptr;
            if (object && track.values[1] > 0) object->visible = true;
        }
        if (running->onStart) running->onStart();
    }

    void show(double progress) const {
        const auto running = work;
        const double amount = eased(ease, progress);
        // A setter may start another tween, which takes tracks from this one.
        for (std::size_t i = 0; i < running->tracks.size() && !isCut(); ++i) {
            const auto set = running->tracks[i].set;
            set(running->tracks[i].at(amount));
        }
        if (running->onUpdate && !isCut()) running->onUpdate();
    }

    void finish() {
        Runtime::current().guarded([this] { show(1); });
        const auto finished = work;
        cut();
        if (finished->onComplete) finished->onComplete();
    }

    Owner* owner;
    TweenTarget target;
    Seconds duration;
    Replace replace;
    Ease ease = Ease::quadOut;
    bool started = false;
    // Whether asking for a rise in opacity has shown the target, which a delay given afterwards takes back.
    bool revealed = false;
    std::shared_ptr<Work> work = std::make_shared<Work>();
};

namespace {

struct PendingTweens {
    std::vector<std::shared_ptr<Tween::State>> all;
};

std::vector<std::shared_ptr<Tween::State>>& pendingTweens() {
    return Runtime::current().service<PendingTweens>().all;
}

std::vector<std::shared_ptr<Tween::State>> pendingOn(const TweenTarget& target) {
    std::vector<std::shared_ptr<Tween::State>> found;
    if (!Runtime::exists()) return found;
    std::ranges::copy_if(pendingTweens(), std::back_inserter(found),
                         [&](const auto& state) { return !state->isCut() && state->target == target; });
    return found;
}

}  // namespace

void Tween::State::enlist() {
    const auto self = shared_from_this();
    work->keptAlive = dynamic_cast<Object*>(target.owner);
    pendingTweens().push_back(self);
    Runtime::current().scheduler().add(self);
    owner->adopt(self);
    if (target.owner) target.owner->adopt(self);
}

void Tween::State::addTrack(Track track) {
    if (isCut()) return;
    if (replace == Replace::properties) {
        for (const auto& other : pendingOn(target)) {
            auto& theirs = other->work->tracks;
            const bool taken = std::erase_if(theirs, [&](const Track& old) { return old.name == track.name; }) > 0;
            if (taken && theirs.empty() && other.get() != this) other->cut();
        }
    }
    if (started) track.values.insert(track.values.begin(), track.get());
    work->tracks.push_back(std::move(track));
}

Tween::Tween(Owner& owner, const TweenTarget& target, Seconds duration, Replace replace)
    : state(std::make_shared<State>(owner, target, Runtime::current().scheduler().origin(), duration, replace)) {
    if (!target.owner && target.name.empty()) throw std::logic_error("A tween needs a target");
    if (replace == Replace::all && !owner.isClosed()) killTweens(target);
    state->enlist();
}

Tween& Tween::through(Property property, std::vector<double> values) {
    auto* object = dynamic_cast<DisplayObject*>(state->target.owner);
    if (!object || values.empty()) throw std::logic_error("Tweening a property needs a display object and a value");
    if (property == Property::alpha && values.front() > 0 && state->startsNow()) {
        state->revealed = !std::exchange(object->visible, true);
    }
    Track track = trackOf(*object, property);
    track.values = std::move(values);
    state->addTrack(std::move(track));
    return *this;
}

Tween& Tween::value(std::string name, std::function<double()> get, std::function<void(double)> set, double to) {
    state->addTrack({std::move(name), std::move(get), std::move(set), {to}});
    return *this;
}

Tween& Tween::value(std::string name, double& field, double to) {
    return value(
        std::move(name), [&field] { return field; }, [&field](double number) { field = number; }, to);
}

Tween& Tween::delay(Seconds delay) {
    if (delay <= 0s) return *this;
    state->due += delay;
    if (std::exchange(state->revealed, false)) static_cast<DisplayObject*>(state->target.owner)->visible = false;
    return *this;
}

Tween& Tween::ease(Ease ease) {
    state->ease = ease;
    return *this;
}

Tween& Tween::onStart(std::function<void()> call) {
    state->work->onStart = std::move(call);
    return *this;
}

Tween& Tween::onUpdate(std::function<void()> call) {
    state->work->onUpdate = std::move(call);
    return *this;
}

Tween& Tween::then(std::function<void()> call) {
    state->work->onComplete = std::move(call);
    return *this;
}

Tween Tween::next(Seconds duration) {
    const Seconds end = state->started ? state->due : state->due + state->duration;
    auto following = std::make_shared<State>(*state->owner, state->target, end, duration, Replace::none);
    following->enlist();
    return Tween(std::move(following));
}

void killTweens(const TweenTarget& target) {
    for (const auto& state : pendingOn(target)) state->cut();
}

bool isTweening(const TweenTarget& target) {
    return !pendingOn(target).empty();
}

void updateTweens(Seconds time) {
    std::erase_if(pendingTweens(), [](const auto& state) { return state->isCut(); });
    for (const auto& state : std::vector(pendingTweens())) {
        if (state->isCut() || !state->started) continue;
        const double progress = 1 - (state->due - time) / state->duration;
        // At its very start a fade-in has just been made visible, which writing its opacity of 0 would undo.
        if (progress > 1e-6) Runtime::current().guarded([&] { state->show(progress); });
    }
}

}  // namespace kz
