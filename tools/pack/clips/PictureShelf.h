#pragma once

#include "pack/pictures/PictureBaker.h"
#include "runtime/library/LibraryData.h"

namespace kz::pack {

// The drawings of one library. Each is baked once, at the end, for the largest size at which it is shown.
class PictureShelf {
public:
    // `unit` is the library's units per design unit, and `density` the most pixels that one of its units covers.
    PictureShelf(PictureBaker& baker, double unit, double density) : baker(baker), unit(unit), density(density) {}

    // Sizes are in design units. Returns the drawing's name in the library.
    std::string addForClip(const Drawing& drawing, double longSide);
    // A picture that code asks for. With a box, it has just that size and the drawing is centred in it.
    void addImage(const std::string& name, Drawing drawing, std::optional<Point> box);

    void bakeInto(LibraryData& library) const;

private:
    struct Original {
        Drawing drawing;
        double longSide = 0;
    };
    struct Entry {
        std::string original;
        Point size;
    };

    void add(const std::string& name, const Drawing& drawing, Point size, double longSide);

    PictureBaker& baker;
    double unit;
    double density;
    std::map<std::string, Original> originals;
    std::map<std::string, Entry> entries;
};

// The largest size of the same shape that fits the box.
Point fitted(Point size, Point box);

}  // namespace kz::pack
