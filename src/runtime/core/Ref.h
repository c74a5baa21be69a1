#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace kz {

class Object;

namespace detail {
void retain(Object* object);
void release(Object* object);
}  // namespace detail

// A shared reference to an Object. It converts from a pointer or a reference, so a function that takes a
// `const Ref<T>&` accepts `clip`, `*clip` and `this` alike.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Ref(U* pointer) : target(pointer), object(pointer) {
        detail::retain(object);
    }
    template <class U>
    requires std::derived_from<U, Object> && std::derived_from<U, T> Ref(U& reference) : Ref(&reference) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}
    Ref(const Ref& other) : target(other.target), object(other.object) { detail::retain(object); }
    Ref(Ref&& other) noexcept
        : target(std::exchange(other.target, nullptr)), object(std::exchange(other.object, nullptr)) {}
    ~Ref() { detail::release(object); }

    Ref& operator=(Ref other) noexcept {
        std::swap(target, other.target);
        std::swap(object, other.object);
        return *this;
    }

    [[nodiscard]] T* get() const { return target; }
    // An empty reference throws instead of crashing: the error is logged and the app goes on.
    T* operator->() const { return target ? target : throwEmpty(); }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return target != nullptr; }
    bool operator==(const Ref& other) const { return target == other.target; }
    bool operator==(const T* other) const { return target == other; }

    // Empty when the object is of another class.
    template <class U>
    [[nodiscard]] Ref<U> as() const {
        return dynamic_cast<U*>(target);
    }

private:
    [[noreturn]] static T* throwEmpty();

    T* target = nullptr;
    Object* object = nullptr;
};

namespace detail {
[[noreturn]] void throwEmptyReference(const char* where);
}

template <class T>
T* Ref<T>::throwEmpty() {
    detail::throwEmptyReference(__PRETTY_FUNCTION__);
}

// The only way to create an Object.
template <class T, class... Arguments>
Ref<T> make(Arguments&&... arguments) {
    return new T(std::forward<Arguments>(arguments)...);
}

}  // namespace kz
