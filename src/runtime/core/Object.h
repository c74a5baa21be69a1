#pragma once

#include <string>

#include "runtime/core/Owner.h"
#include "runtime/core/Ref.h"

namespace kz {

// A shared thing (display object, controller, model), created with make<T>() and held by Ref<T>. It is destroyed at
// the end of the frame in which its last reference went, so it can be dropped inside its own callbacks.
class Object : public Owner {
public:
    ~Object() override;

    // The name of the C++ class, without namespace.
    [[nodiscard]] std::string className() const;

    // Destroys the objects that nothing refers to any more. The frame loop calls this.
    static void collect();

private:
    friend void detail::retain(Object* object);
    friend void detail::release(Object* object);

    int references = 0;
    bool doomed = false;
};

}  // namespace kz
