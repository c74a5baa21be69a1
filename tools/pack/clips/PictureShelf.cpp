/*
 * Collects drawings under their ids, and the names and sizes under which the library offers them,
 * then bakes all of them in one go. Baking waits until the end because a later use can still raise
 * the size that a drawing needs.
 */
#include "pack/clips/PictureShelf.h"

#include "runtime/core/Text.h"

namespace kz::pack {

// Enlarges as well as shrinks: 10 by 5 in a box of 40 by 40 becomes 40 by 20.
Point fitted(Point size, Point box) {
    return size * std::min(box.x / size.x, box.y / size.y);
}

void PictureShelf::add(const std::string& name, const Drawing& drawing, Point size, double longSide) {
    // A known id keeps its first drawing and only its long side can grow. A known name likewise
    // keeps its first size.
    Original& original = originals.try_emplace(drawing.id, Original{drawing}).first->second;
    original.longSide = std::max(original.longSide, longSide);
    entries.try_emplace(name, Entry{drawing.id, size});
}

std::string PictureShelf::addForClip(const Drawing& drawing, double longSide) {
    add(drawing.id, drawing, fitted(drawing.size, {longSide, longSide}), longSide);
    return drawing.id;
}

void PictureShelf::addImage(const std::string& name, Drawing drawing, std::optional<Point> box) {
    if (entries.contains(name)) throw std::runtime_error("there is an image '" + name + "' already");
    const Point size = box.value_or(drawing.size);
    Rect& view = drawing.viewBox;
    // Widens the view around its center until it has the shape of the image. A 100 by 100 view for
    // a 200 by 100 image becomes 200 by 100. The ratio goes into the id so that the padded drawing
    // is not mixed up with the plain one.
    const Point padded = size * std::max(view.width / size.x, view.height / size.y);
    view = {view.center().x - padded.x / 2, view.center().y - padded.y / 2, padded.x, padded.y};
    drawing.id += " shaped " + Text::fromNumber(size.x / size.y);
    add(name, drawing, size, std::max(size.x, size.y));
}

void PictureShelf::bakeInto(LibraryData& library) const {
    std::map<std::string, std::shared_ptr<const Bytes>> files;
    for (const auto& [id, original] : originals) {
        files[id] = std::make_shared<Bytes>(baker.bake(original.drawing, original.longSide * unit * density));
    }
    // Names with the same original share one baked file and differ only in size.
    for (const auto& [name, entry] : entries) {
        library.drawings[name] = {files[entry.original], entry.size.x * unit, entry.size.y * unit};
    }
}

}  // namespace kz::pack
