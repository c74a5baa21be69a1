#pragma once

#include "app/view/parentsareaportrait/PAreaScreenBase.h"

namespace kz {

// The method tab: how the app teaches, and its themes.
class PAreaMethode : public PAreaScreenBase {
protected:
    void buildContent() override;
};

}  // namespace kz
