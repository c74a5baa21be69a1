#pragma once

#include "app/view/parentsareaportrait/PAreaScreenBase.h"

namespace kz {

// The children tab: a box for each profile, with its progress and, where speech is scored, the strictness.
class PAreaEnfants : public PAreaScreenBase {
protected:
    void buildContent() override;
};

}  // namespace kz
