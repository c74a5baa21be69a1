#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drive/Driver.h"

namespace kz {

// The shapes that every scene must fit: 4:3, 16:9 and 19.5:9.
inline const std::vector<Size> screenShapes{{1024, 768}, {1334, 750}, {2436, 1125}};

inline std::string screenName(const testing::TestParamInfo<Size>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

// What of a box of the stage lies under the bar of a game (the time and score panel, the word-book and quit buttons)
// or beyond an edge of the screen: nothing, if the child can see all of it.
inline std::vector<std::string> hiddenParts(const Rect& box, Size screen) {
    std::vector<std::string> parts;
    for (const char* name : {"timeScoreInterface", "btnKivoBook", "btnQuit"}) {
        if (const DisplayObject* part = Driver::find(name); part && box.intersects(part->stageBounds()))
            parts.emplace_back(name);
    }
    if (box.x < 0 || box.y < 0 || box.right() > screen.width || box.bottom() > screen.height)
        parts.emplace_back("edge");
    return parts;
}

}  // namespace kz
