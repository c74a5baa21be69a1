/*
 * Combines an editable field with an optional border and a tap zone that focuses it. The style,
 * border and width setters end in redraw, which derives the height from the font and places the
 * field, zone and border again. While frozen, a bitmap stands in for the field.
 */
#include "app/kzlayout/NativeText.h"

#include "app/utils/ResolutionTools.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Shape.h"

namespace kz {
namespace {

// Added on each side: a box 100 wide has a zone 130 wide.
constexpr Point activeZoneGap{15, 30};
// Around the text, on each side.
constexpr int gutter = 2;

}  // namespace

NativeText::NativeText(int numberOfLines)
    : numberOfLines(numberOfLines),
      activeZone(add<Sprite>()),
      drawing(activeZone->add<Shape>()),
      input(add<EditableField>(TextFormat{},
                               numberOfLines > 1 ? EditableField::Lines::several : EditableField::Lines::one)) {
    activeZone->name = "activeZone";
    activeZone->on(Event::click).add(this, [this] { input->assignFocus(); });
    on(Event::removedFromStage).add(this, [this] {
        close();
        removeChildren();
    });
    redraw();
}

void NativeText::setFontSize(int size) {
    restyle([size](TextFormat& format) { format.size = ResolutionTools::posY(size); });
}

void NativeText::setFontFamily(std::string family) {
    restyle([&](TextFormat& format) { format.font = std::move(family); });
}

void NativeText::setColor(Color color) {
    restyle([color](TextFormat& format) { format.color = color; });
}

void NativeText::setTextAlign(TextAlign align) {
    restyle([align](TextFormat& format) { format.align = align; });
}

void NativeText::restyle(const std::function<void(TextFormat&)>& change) {
    // Changes a copy of the whole format, so the other settings survive.
    TextFormat format = input->format();
    change(format);
    input->setFormat(std::move(format));
    redraw();
}

void NativeText::setBorder(int thickness, Color color, int cornerSize) {
    border = {thickness, color, cornerSize};
    redraw();
}

void NativeText::setWidth(double width) {
    box.width = toInt(width);
    redraw();
}

void NativeText::redraw() {
    const double inset = border.thickness + gutter;
    // With a border of 3 the inset is 5; two lines of 20 then make the box 50 high and leave the
    // field 40.
    box.height = toInt(input->lineHeight() * numberOfLines + 2 * inset);
    input->setPosition({inset, inset});
    input->setSize(width() - 2 * inset, height() - 2 * inset);

    const auto [gapX, gapY] = activeZoneGap;
    // The fill is fully transparent but still takes clicks. The clear() also removes the old
    // border, so a thickness of 0 leaves none.
    drawing->clear().beginFill(0xFFFF00, 0).drawRect({-gapX, -gapY, width() + 2 * gapX, height() + 2 * gapY}).endFill();
    if (border.thickness == 0) return;
    drawing->lineStyle(border.thickness, border.color);
    drawing->drawRoundRect({0, 0, width() - border.thickness, height()}, border.cornerSize / 2.0);
}

void NativeText::freeze() {
    // Drops an earlier picture and shows the field again, so that the new one is drawn from the
    // field itself.
    unfreeze();
    input->dropFocus();
    BitmapData picture(box.width, box.height, 0xFFFFFFFF);
    picture.draw(*this);
    snapshot = add<Bitmap>(picture);
    input->visible = false;
}

void NativeText::unfreeze() {
    removeChild(std::exchange(snapshot, nullptr));
    input->visible = true;
}

}  // namespace kz
