/*
 * Makes clips, pictures and sounds from the library's data by name. All lookups go through
 * entryOf(), and visual() remembers what it has made.
 */
#include "runtime/library/Library.h"

#include "platform/Graphics.h"
#include "runtime/core/Runtime.h"
#include "runtime/display/Bitmap.h"
#include "runtime/library/ClipBehaviours.h"

namespace kz {
namespace {

// Returns a reference into the table, valid as long as the entry stays there. For a missing clip
// "door" the error reads "Clip door not found in its library".
template <class Table>
const auto& entryOf(const Table& table, std::string_view name, const char* kind) {
    const auto found = table.find(name);
    if (found == table.end()) throw std::runtime_error(kind + (" " + std::string(name)) + " not found in its library");
    return found->second;
}

}  // namespace

Ref<MovieClip> Library::createClip(std::string_view name) const {
    // The definition is passed as a plain pointer into this library, so a share of the library
    // goes with it. shared_from_this() throws if no shared_ptr holds the library.
    return ClipBehaviours::create({shared_from_this(), &entryOf(contents.clips, name, "Clip")});
}

Ref<Bitmap> Library::createImage(std::string_view name) const {
    return make<Bitmap>(visual(name));
}

std::shared_ptr<const Bytes> Library::soundBytes(std::string_view name) const {
    return entryOf(contents.sounds, name, "Sound");
}

VisualPtr Library::visual(std::string_view name) const {
    // The cache is mutable, so that this const method can fill it. A name that is missing from the
    // drawings throws before anything is cached.
    if (const auto known = visuals.find(name); known != visuals.end()) return known->second;
    const DrawingData& drawing = entryOf(contents.drawings, name, "Picture");
    auto made = platform().graphics->drawing(std::string(name), drawing.file, drawing.width, drawing.height);
    return visuals.emplace(name, std::move(made)).first->second;
}

}  // namespace kz
