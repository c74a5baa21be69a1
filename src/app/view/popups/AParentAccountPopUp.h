#pragma once

#include "app/view/popups/APopUp.h"

namespace kz {

class NativeText;

// A pop-up with a form about the parent account: each field follows its label on the same line.
class AParentAccountPopUp : public APopUp {
protected:
    // `fieldsEnd` is the design x, in the clip, at which every field ends.
    AParentAccountPopUp(std::string_view clipName, int fieldsEnd);

    Ref<NativeText> addField(const std::string& fieldName, std::string_view label, const std::string& labelText);

private:
    int fieldsEnd;
};

}  // namespace kz
