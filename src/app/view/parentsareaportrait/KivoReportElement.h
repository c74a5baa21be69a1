#pragma once

#include "app/kzlayout/extensions/elements/DisplayObjectElement.h"

namespace kz {

class AccountData;

// A child's stars, words and level, as they are when it is made.
class KivoReportElement : public DisplayObjectElement {
public:
    explicit KivoReportElement(const AccountData& account);
};

}  // namespace kz
