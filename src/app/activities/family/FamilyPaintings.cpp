#include "app/activities/family/FamilyPaintings.h"

namespace kz {

const FamilyPaintings& familyPaintings() {
    static const FamilyPaintings paintings{
        {"painting1", {"grandmother", "grandfather", "granddaughter", "grandson"}},
        {"painting1b", {"grandmother", "grandfather", "granddaughter", "grandson"}},
        {"painting2", {"baby", "dad", "daughter", "son"}},
        {"painting2b", {"daughter", "mum", "son"}},
        {"painting3", {"brother", "sister"}},
        {"painting3b", {"brother", "sister"}},
        {"painting4", {"husband", "wife"}},
        {"painting4b", {"husband", "wife"}},
        {"painting5", {"baby", "dad", "mum"}},
        {"painting6", {"aunt", "cousin", "uncle"}},
        {"painting6b", {"aunt", "cousin", "uncle"}},
    };
    return paintings;
}

}  // namespace kz
