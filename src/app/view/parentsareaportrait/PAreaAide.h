#pragma once

#include "app/view/parentsareaportrait/PAreaScreenBase.h"

namespace kz {

// The help tab: the online help, seven questions and the app's version.
class PAreaAide : public PAreaScreenBase {
protected:
    void buildContent() override;
};

}  // namespace kz
