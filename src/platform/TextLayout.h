#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Scene.h"

namespace kz {

enum class TextAlign { left, center, right };

struct TextFormat {
    // A family, or a name that the app's font table maps to one. Empty is the app's rounded font.
    std::string font;
    double size = 12;
    Color color = 0x000000;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    TextAlign align = TextAlign::left;
    // Extra space between lines.
    double leading = 0;
    double letterSpacing = 0;

    bool operator==(const TextFormat&) const = default;
};

struct TextRun {
    std::string text;
    TextFormat format;
    std::string link;
};

struct TextBlock {
    std::vector<TextRun> runs;
    // Lines are aligned within this width and, with `wrap`, broken to fit it.
    double width = 0;
    bool wrap = false;
    // A border around the letters, as on titles.
    double outlineWidth = 0;
    Color outlineColor = 0xFFFFFF;
};

struct LineMetrics {
    // In Unicode characters.
    int firstCharacter = 0;
    int length = 0;
    Rect box;
    double ascent = 0;
    double descent = 0;
};

// Laid-out text, with its first line's top at y = 0.
class TextLayout : public Visual {
public:
    // Never empty: a block without text has one empty line.
    [[nodiscard]] virtual const std::vector<LineMetrics>& lines() const = 0;
    // For an index at the end of the text, a box of no width where the caret goes.
    [[nodiscard]] virtual Rect characterBox(int index) const = 0;
};

}  // namespace kz
