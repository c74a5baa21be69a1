#pragma once

#include "runtime/display/Sprite.h"
#include "runtime/text/EditableField.h"

namespace kz {

class Shape;

// A text input of the landscape screens, with its top left corner at the origin, an optional rounded border and a tap
// zone larger than itself. It moves, scales and hides with its parents. Once it has left the stage it is finished.
class NativeText final : public Sprite {
public:
    explicit NativeText(int numberOfLines = 1);

    // Its signals, masking, length limit, focus and selection.
    [[nodiscard]] EditableField& field() const { return *input; }
    [[nodiscard]] std::string text() const { return input->text(); }
    void setText(std::string_view text) { input->setText(text); }

    // In design units.
    void setFontSize(int size);
    void setFontFamily(std::string family);
    void setColor(Color color);
    void setTextAlign(TextAlign align);
    void setBorder(int thickness, Color color, int cornerSize);

    // The width is cut to whole units. The height follows from the font and cannot be set.
    [[nodiscard]] double width() const override { return box.width; }
    [[nodiscard]] double height() const override { return box.height; }
    void setWidth(double width) override;
    void setHeight(double) override {}

    // Puts a still picture of the field in its place, and takes it away again.
    void freeze();
    void unfreeze();

private:
    struct Border {
        int thickness = 0;
        Color color = 0x000000;
        int cornerSize = 0;
    };

    void restyle(const std::function<void(TextFormat&)>& change);
    void redraw();

    int numberOfLines;
    Size box{100, 0};
    Border border;
    Ref<Sprite> activeZone;
    Ref<Shape> drawing;
    Ref<EditableField> input;
    Ref<DisplayObject> snapshot;
};

}  // namespace kz
