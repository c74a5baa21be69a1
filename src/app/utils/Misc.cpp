/*
 * Gathers helpers for range arithmetic, text checks, device facts, and the measuring of display
 * trees and text fields. Map is built from InverseLerp, Lerp and Clamp01, so its limits and its
 * exception come from them. collectShown and drawnBounds recurse through sprites and stop at
 * anything hidden or fully transparent, while disposeBitmapDataInChildren visits hidden children
 * too.
 */
#include "app/utils/Misc.h"

#include <execinfo.h>
#include <algorithm>
#include <cmath>

#include "app/model/ActivityContent.h"
#include "app/model/constants/Constants.h"
#include "app/model/dataschemes/AccountData.h"
#include "app/utils/Debugger.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "runtime/core/Random.h"
#include "runtime/core/Runtime.h"
#include "runtime/core/Text.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

namespace kz::Misc {
namespace {

const std::string lettersAndDigits = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

bool isWordOf(std::string_view text, const std::string& alsoAllowed) {
    return !text.empty() && text.find_first_not_of(lettersAndDigits + alsoAllowed) == std::string_view::npos;
}

}  // namespace

double Clamp01(double value) {
    return std::clamp(value, 0.0, 1.0);
}

double Lerp(double a, double b, double t) {
    return std::lerp(a, b, Clamp01(t));
}

double InverseLerp(double a, double b, double value) {
    if (a == b) throw std::invalid_argument("a argument must be different from b argument.");
    return (value - a) / (b - a);
}

// The clamping acts on the share between the ranges, so a falling second range works: 0.625 from
// 0.5..0.75 to 10..4 is half way and gives 7, and 0.9 gives 4. Equal first bounds throw through
// InverseLerp.
double Map(double value, double minA, double maxA, double minB, double maxB) {
    return Lerp(minB, maxB, InverseLerp(minA, maxA, value));
}

bool isStringEmail(std::string_view text) {
    const auto at = text.find('@');
    if (at == std::string_view::npos || !isWordOf(text.substr(0, at), "_.-")) return false;
    const std::vector<std::string> domain = Text::split(text.substr(at + 1), ".");
    // A second @ ends up in a label and fails, since isWordOf admits only letters, digits and the
    // hyphen here. The domain "b.co" passes, "b.c" fails on its one-letter ending.
    return domain.size() >= 2 && domain.back().size() >= 2 && isWordOf(domain.back(), "") &&
           std::ranges::all_of(domain, [](const std::string& label) { return isWordOf(label, "-"); });
}

std::string generateRandomString(int length) {
    std::string text;
    while (std::ssize(text) < length) text += Random::pick(lettersAndDigits);
    return text;
}

double getDiskSpaceAvailable() {
    constexpr double mebibyte = 1 << 20;
    const double space = static_cast<double>(platform().files->spaceAvailable()) / mebibyte;
    Debugger::log("Space Available: " + Text::fromNumber(space) + "Mo");
    return space;
}

std::string getDeviceDescription() {
    const Device& device = *platform().device;
    return Constants::isAndroid() ? device.manufacturer() + ' ' + device.model() : device.osDescription();
}

std::string getStackTrace() {
    std::array<void*, 48> frames{};
    const int count = backtrace(frames.data(), frames.size());
    // backtrace_symbols returns one allocation for all the names, so only the array is freed. It
    // is null on failure, and the trace then stays empty.
    const std::unique_ptr<char*[], decltype(&std::free)> names(backtrace_symbols(frames.data(), count), &std::free);
    std::string trace;
    // Frame 0 is this function itself and is left out.
    for (int frame = 1; names && frame < count; ++frame) trace.append("\n\t").append(names[frame]);
    return trace;
}

void disposeBitmapDataInChildren(Sprite& container) {
    for (const auto& child : container.children()) {
        if (const auto bitmap = child.as<Bitmap>()) bitmap->setVisual(nullptr);
        if (const auto inner = child.as<Sprite>()) disposeBitmapDataInChildren(*inner);
    }
}

void SolveNegativeDimensionRectangle(Rect& rect) {
    // A width of -4 at x 10 becomes a width of 4 at x 6. All four values are worked out from the
    // old rectangle before it is overwritten.
    rect = {std::min(rect.x, rect.right()), std::min(rect.y, rect.bottom()), std::abs(rect.width),
            std::abs(rect.height)};
}

bool LocalToStageRect(const DisplayObject& space, const Rect& inRect, Rect& outRect) {
    if (!space.isOnStage()) {
        outRect = inRect;
        Debugger::log("Misc.LocalToStageRect's space is not added to stage\n" + getStackTrace());
        return false;
    }
    const Point corner = space.localToGlobal(inRect.topLeft());
    const Point diagonal = space.localToGlobal({inRect.right(), inRect.bottom()}) - corner;
    outRect = {corner.x, corner.y, diagonal.x, diagonal.y};
    SolveNegativeDimensionRectangle(outRect);
    return true;
}

double stageTextFontSizeFrom(const TextField& field, const TextFormat& format) {
    const Matrix transform = field.isOnStage() ? field.stageMatrix() : Matrix{};
    // The length of the transformed x axis is the scale whatever the rotation: a = 0 and b = 2
    // double the size. Off the stage the identity matrix leaves the format's size as it is.
    return format.size * std::hypot(transform.a, transform.b);
}

void scaleTextToFitInTextField(TextField& field, int maxSize) {
    constexpr Point gutters{4, 6};
    // Each size has to be set before the text can be measured, so the field keeps the last one
    // tried: the first that fits, or 1 when none does. A maxSize below 1 leaves the field
    // untouched.
    for (int size = maxSize; size >= 1; --size) {
        field.setFontSize(size);
        const Rect box = field.localBounds();
        if (field.textWidth() <= box.width - gutters.x && field.textHeight() <= box.height - gutters.y) return;
    }
}

Point getTextFieldMeasurement(const TextField& field) {
    const LineMetrics line = field.lineMetrics(0);
    const double height = line.ascent + line.descent;
    if (field.text().empty()) return {field.width(), height};
    const Rect last = field.charBoundaries(Text::length(field.text()) - 1);
    // The last character's width is added a second time: three characters of 10 units each give
    // 40.
    return {last.right() - field.charBoundaries(0).x + last.width, height};
}

void changeFieldColor(TextField& field, Color color) {
    field.setTextColor(color);
}

std::string getLadderLevel(int starScore) {
    const double allStars =
        static_cast<double>(ActivityContent::getThemesAvailableList().size()) * AccountData::starsPerTheme;
    // The fraction is cut off before the comparison, so 24.9 percent is still Beginner, while 25
    // is Intermediate, 70 Advanced and 90 Expert.
    const int percent = toInt(starScore * 100.0 / allStars);
    if (percent < 25) return "Beginner";
    if (percent < 70) return "Intermediate";
    return percent < 90 ? "Advanced" : "Expert";
}

void collectShown(DisplayObject& root, const std::function<bool(const DisplayObject&)>& wanted,
                  std::vector<DisplayObject*>& found) {
    if (!root.visible || root.alpha <= 0) return;
    if (wanted(root)) return found.push_back(&root);
    if (auto* sprite = dynamic_cast<Sprite*>(&root)) {
        for (const auto& child : sprite->children()) collectShown(*child, wanted, found);
    }
}

double shownOpacity(const DisplayObject& object) {
    if (!object.isShown()) return 0;
    double opacity = 1;
    // An object at 0.8 inside a holder at 0.5 comes to 0.4, which looksShown counts as gone.
    for (const DisplayObject* holder = &object; holder; holder = holder->parent()) opacity *= holder->alpha;
    return opacity;
}

bool looksShown(const DisplayObject& object) {
    return shownOpacity(object) >= 0.5;
}

Rect drawnBounds(const DisplayObject& object) {
    // What is hidden or has faded away draws nothing.
    if (!object.visible || object.alpha <= 0) return {};
    Rect box;
    const auto* sprite = dynamic_cast<const Sprite*>(&object);
    if (sprite && sprite->numChildren() > 0) {
        // A sprite with children is measured by them alone, so that hidden children do not widen
        // the box.
        for (const auto& child : sprite->children()) box = box.united(drawnBounds(*child));
    } else {
        box = object.stageBounds();
    }
    // A mask outside the tree has no place of its own on the stage to cut by.
    if (const auto& mask = object.mask(); mask && mask->isOnStage()) box = box.intersected(mask->stageBounds());
    return box;
}

void collectShown(DisplayObject& root, std::initializer_list<std::string_view> names,
                  std::vector<DisplayObject*>& found) {
    // The lambda holds only a view of the names, which is enough because the search ends before
    // this call returns.
    collectShown(
        root, [names](const DisplayObject& object) { return std::ranges::find(names, object.name) != names.end(); },
        found);
}

}  // namespace kz::Misc
