#pragma once

#include <QFont>
#include <QPainterPath>
#include <QRawFont>
#include <filesystem>
#include <map>
#include <mutex>
#include <tuple>

#include "platform/Graphics.h"

namespace kz {

// The fonts that ship with the app. A family that is not among them is shown in the rounded font, so that text looks
// the same on every machine; the system's fonts only supply letters that ours lack.
class Fonts {
public:
    explicit Fonts(const std::filesystem::path& folder);

    // Returns the family's name.
    std::string add(BytesView data);
    // The font of a format, with all lengths multiplied by `scale`.
    [[nodiscard]] QFont fontFor(const TextFormat& format, double scale) const;
    // The outline of one of the font's glyphs. Qt loads it from the font afresh each time, running the font's hinting
    // program at the size that texts are set at, which costs more than all the rest of setting a short text such as
    // a timer's: each is loaded once.
    [[nodiscard]] QPainterPath outlineOf(const QRawFont& font, quint32 glyph) const;

private:
    struct Face {
        QString systemName;
        int weight = QFont::Normal;
    };

    // The lightest face of a family is its regular one and the heaviest its bold one.
    std::map<std::string, std::vector<Face>, std::less<>> families;
    // By family, face, weight, slant, size and glyph.
    using GlyphKey = std::tuple<QString, QString, int, int, double, quint32>;
    mutable std::mutex outlinesInUse;
    mutable std::map<GlyphKey, QPainterPath> outlines;
};

}  // namespace kz
