#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/Geometry.h"

namespace kz {
class DisplayObject;
class Sprite;
class TextField;
struct TextFormat;
}  // namespace kz

// Small helpers for numbers, texts and text fields.
namespace kz::Misc {

double Clamp01(double value);
// `t` is held within 0..1.
double Lerp(double a, double b, double t);
// Not clamped. Equal bounds throw std::invalid_argument.
double InverseLerp(double a, double b, double value);
// From one range to another, clamped. The second range may run downward.
double Map(double value, double minA, double maxA, double minB = 0, double maxB = 1);

inline bool stringIsNullOrEmpty(std::string_view text) {
    return text.empty();
}
bool isStringEmail(std::string_view text);
// Of letters and digits.
std::string generateRandomString(int length);

// In mebibytes, in the storage folder.
double getDiskSpaceAvailable();
// What the device record, error reports and support mail say about this device.
std::string getDeviceDescription();
// One frame a line, each after a tab.
std::string getStackTrace();

template <class Class, class Ancestor>
inline constexpr bool classHasClassAncestor = std::is_base_of_v<Ancestor, Class>;

// Lets go of the pictures of all bitmaps inside the container, which keeps its children.
void disposeBitmapDataInChildren(Sprite& container);
void SolveNegativeDimensionRectangle(Rect& rect);
// False, with `outRect` a copy of `inRect`, when `space` is not on the stage.
bool LocalToStageRect(const DisplayObject& space, const Rect& inRect, Rect& outRect);

// The format's size as the field draws it on the stage.
double stageTextFontSizeFrom(const TextField& field, const TextFormat& format);
// Gives the text the largest whole size, from `maxSize` down to 1, at which it fits the field.
void scaleTextToFitInTextField(TextField& field, int maxSize);
// The width of the text with room for one more character, and the height of its first line.
Point getTextFieldMeasurement(const TextField& field);
void changeFieldColor(TextField& field, Color color = 0x000000);

// The shown objects under `root` (itself included) that are wanted, not looking inside those found.
void collectShown(DisplayObject& root, const std::function<bool(const DisplayObject&)>& wanted,
                  std::vector<DisplayObject*>& found);
// Those of these names: the scenes call what stands for a face `head` or `face`.
void collectShown(DisplayObject& root, std::initializer_list<std::string_view> names,
                  std::vector<DisplayObject*>& found);

// How opaque an object is drawn: its own opacity and that of everything that holds it, none while it or a holder is
// hidden.
double shownOpacity(const DisplayObject& object);
// Whether it is drawn at least half opaque: fainter, as it fades away, it is as good as gone, and what lights it up or
// points at it goes with it.
bool looksShown(const DisplayObject& object);

// What of an object is drawn on the stage: its shown parts that have not faded away, each cut to its mask that is on
// the stage.
Rect drawnBounds(const DisplayObject& object);

// "Beginner", "Intermediate", "Advanced" or "Expert", by the share of all the stars there are to win.
std::string getLadderLevel(int starScore);

}  // namespace kz::Misc
