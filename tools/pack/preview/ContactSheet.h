#pragma once

#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayObject.h"

namespace kz::pack {

// A grid of captioned snapshots.
class ContactSheet {
public:
    struct Options {
        int width = 1600;
        // 0 chooses.
        int columns = 0;
        Color background = 0xDDE6EE;
        // Numbers in place of the captions, in a shuffled order: to check that pictures can be told without words.
        bool blind = false;
    };
    struct Cell {
        std::string caption;
        Scene scene;
        // The part of the scene that is shown.
        Rect view;
        bool marksOrigin = false;
        // Upright lines, at these x of the scene.
        std::vector<double> guides;
    };

    // In a blind sheet, the cells are left in the order shown.
    static BitmapData draw(std::vector<Cell>& cells, const Options& options);
};

}  // namespace kz::pack
