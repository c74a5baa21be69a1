#pragma once

#include <array>
#include <concepts>
#include <cstring>
#include <tuple>
#include <type_traits>

#include "runtime/core/Object.h"

namespace kz {

// What all signals share, whatever their arguments.
class SignalBase {
public:
    SignalBase() = default;
    SignalBase(const SignalBase&) = delete;
    SignalBase& operator=(const SignalBase&) = delete;
    ~SignalBase();

    // Removes every listener that this owner added.
    void remove(const Owner* owner);
    void removeAll();
    [[nodiscard]] int listenerCount() const;

protected:
    using Call = std::function<void(void* arguments)>;
    // The bytes of a function or method pointer; all zero for a lambda, which is equal to no other listener.
    using Identity = std::array<char, 2 * sizeof(void*)>;

    template <class Function>
    static Identity identityOf(Function function) {
        Identity identity{};
        std::memcpy(identity.data(), &function, sizeof function);
        return identity;
    }

    void connect(Owner* owner, const Identity& identity, Call call, bool once);
    void disconnect(const Owner* owner, const Identity& identity);
    void notify(void* arguments, const bool& stop);

private:
    struct Slot;
    void sweep();

    std::vector<std::shared_ptr<Slot>> listeners;
};

// Publish and subscribe: synchronous, in subscription order, re-entrant, and safe to edit or destroy while dispatching
// (a listener removed meanwhile is not called). A listener takes all of the signal's arguments or none, and is one of
//   add(this, &View::onScore)     a method; adding it twice counts once
//   add(this, [this] { ... })     a lambda; it ends with its owner, as a method does
//   add(&Manager::onScore)        a static function; adding it twice counts once
template <class... Arguments>
class Signal : public SignalBase {
public:
    template <std::derived_from<Owner> Subscriber, class Listener>
    void add(Subscriber* owner, Listener listener) {
        subscribe(owner, std::move(listener), false);
    }
    template <std::derived_from<Owner> Subscriber, class Listener>
    void addOnce(Subscriber* owner, Listener listener) {
        subscribe(owner, std::move(listener), true);
    }
    template <class Result, class... Parameters>
    void add(Result (*function)(Parameters...)) {
        connect(nullptr, identityOf(function), wrap(function), false);
    }
    template <class Result, class... Parameters>
    void addOnce(Result (*function)(Parameters...)) {
        connect(nullptr, identityOf(function), wrap(function), true);
    }

    using SignalBase::remove;
    template <class Method>
    void remove(const Owner* owner, Method method) {
        disconnect(owner, identityOf(method));
    }
    template <class Result, class... Parameters>
    void remove(Result (*function)(Parameters...)) {
        disconnect(nullptr, identityOf(function));
    }

    // Arguments are copied, so a listener may change or destroy what they were taken from.
    void dispatch(Arguments... arguments) { dispatchUntil(false, arguments...); }
    // Skips the remaining listeners once one of them has set `stop`.
    void dispatchUntil(const bool& stop, Arguments... arguments) {
        Packed packed{arguments...};
        notify(&packed, stop);
    }

private:
    using Packed = std::tuple<Arguments&...>;

    template <class Subscriber, class Listener>
    void subscribe(Subscriber* owner, Listener listener, bool once) {
        if constexpr (!std::is_member_function_pointer_v<Listener>) {
            connect(owner, {}, wrap(std::move(listener)), once);
        } else if constexpr (std::is_invocable_v<Listener, Subscriber*, Arguments&...>) {
            connect(owner, identityOf(listener), wrap([=](Arguments&... values) { (owner->*listener)(values...); }),
                    once);
        } else {
            connect(owner, identityOf(listener), wrap([=] { (owner->*listener)(); }), once);
        }
    }

    template <class Listener>
    static Call wrap(Listener listener) {
        return [listener = std::move(listener)]([[maybe_unused]] void* packed) mutable {
            if constexpr (std::is_invocable_v<Listener&, Arguments&...>) {
                std::apply(listener, *static_cast<Packed*>(packed));
            } else {
                listener();
            }
        };
    }
};

}  // namespace kz
