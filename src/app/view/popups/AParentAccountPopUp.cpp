/*
 * Lays out the form fields shared by the parent account pop-ups. The constructor places the clip
 * and hides its error line; derived classes then call addField for each row. Rows may start at
 * different places, but they share one right edge.
 */
#include "app/view/popups/AParentAccountPopUp.h"

#include "app/utils/LayoutUtils.h"
#include "app/utils/ResolutionTools.h"
#include "runtime/text/TextField.h"

namespace kz {

using namespace ResolutionTools;

AParentAccountPopUp::AParentAccountPopUp(std::string_view clipName, int fieldsEnd)
    : APopUp(clipName), fieldsEnd(fieldsEnd) {
    // These clips are drawn on the width of a 4:3 screen, which starts here on the canvas.
    constexpr int narrowScreenLeft = 320;
    ui->x = posX(narrowScreenLeft);
    ui->textField("error").visible = false;
    dismissOn("btnClose");
}

// The caption must have its text before its width is read, as the field starts behind it. If posX
// changed nothing, a caption at 100 with a width of 200 would put the field at 320, and a
// fieldsEnd of 880 would make it 560 wide. A label must therefore end well before fieldsEnd.
Ref<NativeText> AParentAccountPopUp::addField(const std::string& fieldName, std::string_view label,
                                              const std::string& labelText) {
    TextField& caption = ui->textField(label);
    caption.setAutoSize(AutoSize::left);
    caption.setText(labelText);
    const Point place = caption.position() + Point{caption.width() + posX(20), -1.0 * posY(4)};
    return LayoutUtils::addFormField(*ui, fieldName, place, posX(fieldsEnd) - place.x);
}

}  // namespace kz
