#pragma once

#include "runtime/display/MovieClip.h"

namespace kz {

// Libraries carry no code. A clip that needs some (a button, a memory card) names a class that the app has listed here.
class ClipBehaviours {
public:
    // T derives from MovieClip and is constructed from a ClipSource.
    template <class T>
    static void add(const std::string& name) {
        add(name, [](const ClipSource& source) -> Ref<MovieClip> { return make<T>(source); });
    }

    // A clip whose behaviour is not listed is a plain MovieClip, which is all that a preview needs.
    static Ref<MovieClip> create(const ClipSource& source);

private:
    using Factory = Ref<MovieClip> (*)(const ClipSource&);
    struct Table;

    static void add(const std::string& name, Factory factory);
};

}  // namespace kz
