#pragma once

#include <map>
#include <string>

#include "runtime/display/Bitmap.h"
#include "runtime/display/MovieClip.h"

namespace kz {

// Shortcuts that every screen uses.
class global {
public:
    // Placeholder names, with or without their braces, and what stands for them.
    using Replacements = std::map<std::string, std::string>;

    // An interface text. `cleanup` turns each pair of blanks into one.
    static std::string getText(std::string_view id, const Replacements& replaceMap = {}, bool cleanup = false);

    static Ref<MovieClip> getMCInterface(std::string_view name);
    static Ref<MovieClip> getMCMenu(std::string_view name);
    // A small magenta square stands in for a picture that cannot be had.
    static Ref<Bitmap> getBitmapMenu(std::string_view name);

    // The score that the selected child's speech must reach.
    static int getCurrentSelectedAccountSoapboxThreshold();
};

}  // namespace kz
