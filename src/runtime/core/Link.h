#pragma once

#include <memory>

namespace kz {

// Something that will call back later (a listener, a timer, a tween, a request) until it is cut.
class Link {
public:
    Link() = default;
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;
    virtual ~Link() = default;

    void cut() {
        if (wasCut) return;
        wasCut = true;
        release();
    }
    [[nodiscard]] bool isCut() const { return wasCut; }

protected:
    // Lets go of the callback and what it captured. May run inside that very callback.
    virtual void release() {}

private:
    bool wasCut = false;
};

}  // namespace kz
