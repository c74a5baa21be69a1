#pragma once

#include "runtime/core/Ref.h"
#include "runtime/library/LibraryData.h"

namespace kz {

class Bitmap;
class MovieClip;

// A loaded asset library, which makes instances by name. Hold it in a shared_ptr: its clips keep it alive.
// Asking for a name that it lacks throws an error with that name in it.
class Library : public std::enable_shared_from_this<Library> {
public:
    explicit Library(LibraryData data) : contents(std::move(data)) {}

    [[nodiscard]] bool hasClip(std::string_view name) const { return contents.clips.contains(name); }
    [[nodiscard]] bool hasImage(std::string_view name) const { return contents.drawings.contains(name); }
    [[nodiscard]] bool hasSound(std::string_view name) const { return contents.sounds.contains(name); }

    [[nodiscard]] Ref<MovieClip> createClip(std::string_view name) const;
    [[nodiscard]] Ref<Bitmap> createImage(std::string_view name) const;
    [[nodiscard]] std::shared_ptr<const Bytes> soundBytes(std::string_view name) const;

    // One visual for all uses of a drawing, so that they share what the painter has cached.
    [[nodiscard]] VisualPtr visual(std::string_view name) const;
    [[nodiscard]] const LibraryData& data() const { return contents; }

private:
    LibraryData contents;
    mutable std::map<std::string, VisualPtr, std::less<>> visuals;
};

}  // namespace kz
