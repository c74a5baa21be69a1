#pragma once

#include "app/model/kivospace/MyKivoData.h"
#include "runtime/core/Object.h"

namespace kz {

class KivoHUD;
class KivoPet;
class KivoShop;

// The buttons of debug builds that earn chilis, let time pass, grow the pet and step through its animations.
class KivoDebugAids : public Object {
public:
    KivoDebugAids(MyKivoData& data, KivoHUD& hud, KivoPet& pet, KivoShop& shop);

private:
    void onClick(const char* button, const std::function<void()>& action);
    void stepAnimation(int step);

    KivoHUD& hud;
    KivoPet& pet;
    int animationIndex = 0;
};

}  // namespace kz
