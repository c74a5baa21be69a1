#pragma once

#include "pack/clips/PictureShelf.h"
#include "pack/source/Statement.h"
#include "pack/texts/InterfaceTexts.h"

namespace kz::pack {

// Reads the options of a clip's children, turning design units into the library's.
class ChildReader {
public:
    ChildReader(PictureFinder& finder, PictureShelf& shelf, const InterfaceTexts& texts, std::string theme, double unit)
        : finder(finder), shelf(shelf), texts(texts), theme(std::move(theme)), unit(unit) {}

    // What every child takes: its name, frames, pose and keys, visibility, mask and filters.
    [[nodiscard]] Placement readCommon(Statement& statement, const std::vector<Statement>& body) const;

    // Each fills in the content of a child that `readCommon` has read.
    void readPicture(Statement& statement, Placement& child);
    void readShape(Statement& statement, Placement& child) const;
    void readText(Statement& statement, Placement& child) const;

    // A top-level `image`.
    void readImage(Statement& statement);

private:
    Drawing takeDrawing(Statement& statement);

    PictureFinder& finder;
    PictureShelf& shelf;
    const InterfaceTexts& texts;
    std::string theme;
    double unit;
};

}  // namespace kz::pack
