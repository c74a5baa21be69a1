#pragma once

#include "platform/Graphics.h"
#include "runtime/display/DisplayObject.h"

namespace kz {

// Vector drawing from code: shape->beginFill(0xFFFFFF).drawRect({0, 0, 80, 40}). Touches on it go to its parent.
class Shape : public DisplayObject {
public:
    // Forgets the drawing and the styles.
    Shape& clear();
    // Both styles hold for what is drawn next.
    Shape& beginFill(Color color, double alpha = 1);
    Shape& endFill();
    // A width of 0 draws no line.
    Shape& lineStyle(double width, Color color = 0x000000, double alpha = 1);

    Shape& moveTo(Point point);
    Shape& lineTo(Point point);
    Shape& curveTo(Point control, Point end);
    Shape& drawRect(const Rect& box) { return drawRoundRect(box, 0); }
    Shape& drawRoundRect(const Rect& box, double radius);
    Shape& drawEllipse(const Rect& box);
    Shape& drawCircle(Point center, double radius) { return drawEllipse(Rect{center.x, center.y}.grown(radius)); }

protected:
    [[nodiscard]] Rect boundsUnder(const Matrix& transform) const override;
    void renderContent(Scene& scene, const Matrix& transform, double opacity) const override;
    [[nodiscard]] bool covers(Point local) const override;

private:
    Figure& restyle();
    Shape& append(const PathStep& step);
    Shape& drawRounded(const Rect& box, Point radii);
    [[nodiscard]] const VisualPtr& visual() const;

    std::vector<Figure> figures{1};
    Point pen;
    mutable VisualPtr built;
};

}  // namespace kz
