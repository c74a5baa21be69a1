#pragma once

#include <QFont>
#include <filesystem>
#include <map>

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

private:
    struct Face {
        QString systemName;
        int weight = QFont::Normal;
    };

    // The lightest face of a family is its regular one and the heaviest its bold one.
    std::map<std::string, std::vector<Face>, std::less<>> families;
};

}  // namespace kz
