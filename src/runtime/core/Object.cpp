#include "runtime/core/Object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>
#include <typeinfo>

namespace kz {
namespace {

// Never destroyed: static references let go of their objects after every other static has gone.
std::vector<Object*>& doomedObjects() {
    static auto* const objects = new std::vector<Object*>;
    return *objects;
}

}  // namespace

void detail::retain(Object* object) {
    if (object) ++object->references;
}

void detail::release(Object* object) {
    if (!object || --object->references > 0 || object->doomed) return;
    object->doomed = true;
    doomedObjects().push_back(object);
}

void detail::throwEmptyReference(const char* where) {
    throw std::logic_error(std::string("Empty reference used: ") + where);
}

Object::~Object() {
    close();
    // Only after a constructor has thrown is an object destroyed while it is still listed.
    if (doomed) std::erase(doomedObjects(), this);
}

std::string Object::className() const {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = readable ? readable.get() : typeid(*this).name();
    name = name.substr(0, name.find('<'));
    return name.substr(name.rfind(':') + 1);
}

void Object::collect() {
    auto& objects = doomedObjects();
    while (!objects.empty()) {
        Object* object = objects.back();
        objects.pop_back();
        object->doomed = false;
        if (object->references == 0) delete object;
    }
}

}  // namespace kz
