#pragma once

#include "runtime/core/Timer.h"

namespace kz {

class KivoPet;

// Tickling the pet, by rubbing it or by tapping it fast. The longer it goes on, the louder the pet laughs.
class KivoTickling : public Object {
public:
    explicit KivoTickling(KivoPet& pet);

private:
    // The touches of one kind, counted beat by beat.
    struct Bout {
        int count = 0;
        std::size_t phase = 0;
        Timer beat{500ms};
    };

    [[nodiscard]] bool isTicklish() const;
    [[nodiscard]] bool isLaughQueued() const;

    void onPress();
    void onRelease();
    void onRub();
    void checkRubbing();

    void onTap();
    void checkTapping();
    void endTapping();

    KivoPet& pet;
    Bout rubbing;
    Bout tapping;
    // From a tap until the pet has had its laugh.
    bool isBeingTapped = false;
};

}  // namespace kz
