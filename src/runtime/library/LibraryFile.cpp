/*
 * Stores a library as one compressed file and loads it again. The file is a magic word, the
 * unpacked length as four bytes, and the zlib-packed contents. Writer and Reader walk the same
 * `fields` lists, one appending each value and the other consuming it, so the order in those lists
 * is the file format. read() unpacks, reads, and then has checkLibrary() test the result before
 * returning it.
 */
#include "runtime/library/LibraryFile.h"

#include <zlib.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <utility>

#include "runtime/library/LibraryCheck.h"

namespace kz::LibraryFile {
namespace {

static_assert(std::endian::native == std::endian::little, "Numbers are stored as they lie in memory");

constexpr std::string_view magic = "KZL1";
// Four bytes of magic and four of length make 8.
constexpr std::size_t headerBytes = magic.size() + sizeof(std::uint32_t);
constexpr std::uint32_t mostBytes = 128 << 20;
// Counts list and map entries over the whole file, not for each list.
constexpr std::size_t mostItems = 1 << 20;
constexpr int compressionLevel = 4;
// No place or size in sound art comes near this, and the geometry stays finite below it.
constexpr double largestNumber = 1e6;

using File = std::shared_ptr<const Bytes>;

// Ignores const, so one list serves both the Writer, which passes const records, and the Reader,
// which fills them.
template <class T, class Expected>
concept Is = std::same_as<std::remove_const_t<T>, Expected>;

// What each record stores, in order. Writer and Reader both go by these lists, so they cannot disagree.
void fields(auto& io, Is<Rect> auto& r) {
    io(r.x, r.y, r.width, r.height);
}
void fields(auto& io, Is<Keyframe> auto& k) {
    // The ease is stored as the plain bytes of its enum. The Reader accepts any value, and
    // checkLibrary() tests the range afterwards.
    io(k.frame, k.pose.x, k.pose.y, k.pose.scaleX, k.pose.scaleY, k.pose.rotation, k.pose.alpha, k.ease);
}
void fields(auto& io, Is<Filter> auto& f) {
    io(f.color, f.alpha, f.blur, f.strength, f.distance, f.angle);
}
void fields(auto& io, Is<TextFormat> auto& f) {
    io(f.font, f.size, f.color, f.bold, f.italic, f.underline, f.align, f.leading, f.letterSpacing);
}
void fields(auto& io, Is<ClipContent> auto& c) {
    io(c.clip, c.label);
}
void fields(auto& io, Is<DrawingContent> auto& c) {
    io(c.drawing, c.box);
}
void fields(auto& io, Is<BoxContent> auto& c) {
    io(c.box, c.ellipse, c.radius, c.color, c.alpha);
}
void fields(auto& io, Is<TextContent> auto& c) {
    io(c.text, c.format, c.width, c.height, c.wrap, c.centerVertically, c.shrinkToFit, c.outlineWidth, c.outlineColor);
}
void fields(auto& io, Is<Motion> auto& m) {
    io(m.keys, m.frameCount, m.loops, m.startFrame);
}
void fields(auto& io, Is<Placement> auto& p) {
    // Reordering, adding or retyping a value in such a list changes the format: a file written
    // with the old list would be read at the wrong places.
    io(p.name, p.content, p.firstFrame, p.lastFrame, p.keys, p.visible, p.touchable, p.mask, p.filters, p.motion);
}
void fields(auto& io, Is<FrameAction> auto& a) {
    io(a.frame, a.kind, a.event, a.targetFrame);
}
void fields(auto& io, Is<FrameLabel> auto& l) {
    io(l.name, l.frame);
}
void fields(auto& io, Is<ClipDefinition> auto& c) {
    io(c.name, c.behaviour, c.frameCount, c.labels, c.children, c.actions);
}
void fields(auto& io, Is<DrawingData> auto& d) {
    io(d.file, d.width, d.height);
}
void fields(auto& io, Is<LibraryData> auto& l) {
    io(l.clips, l.drawings, l.sounds);
}

// Appends values to `bytes` without names, tags or padding between them. Classes without an
// overload of their own go through their `fields` list, and plain numbers, bools and enums are
// copied as they lie in memory.
class Writer {
public:
    void operator()(const auto&... values) { (put(values), ...); }

    Bytes bytes;

private:
    template <class T>
    void put(const T& value) {
        if constexpr (std::is_class_v<T>) {
            fields(*this, value);
        } else {
            bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
        }
    }
    // Counts take four bytes whatever the size of std::size_t, as the Reader's count() expects.
    void putCount(std::size_t count) { put(static_cast<std::uint32_t>(count)); }
    void put(const std::string& text) {
        putCount(text.size());
        bytes += text;
    }
    // A file that several names share is stored once.
    void put(const File& file) {
        // Files are told apart by content, so equal bytes under two pointers are stored once too.
        // Numbers are given in order of first use: art A, B, A is written as 0 with A's bytes, 1
        // with B's bytes, then 0 alone.
        const auto [entry, isNew] = files.emplace(*file, files.size());
        putCount(entry->second);
        if (isNew) put(*file);
    }
    template <class T>
    void put(const std::vector<T>& items) {
        putCount(items.size());
        for (const T& item : items) put(item);
    }
    template <class T>
    void put(const std::map<std::string, T, std::less<>>& items) {
        putCount(items.size());
        for (const auto& [name, item] : items) (*this)(name, item);
    }
    template <class... Kinds>
    void put(const std::variant<Kinds...>& value) {
        // The position of the kind in the variant goes first, so reordering the kinds in Placement
        // would also change the format.
        putCount(value.index());
        std::visit(*this, value);
    }

    // The keys are views into the library's own files, which must therefore stay alive and
    // unchanged while the Writer is in use.
    std::unordered_map<BytesView, std::size_t> files;
};

// Consumes the bytes from the front in the order in which the Writer appended them. Every read
// goes through take(), so none can pass the end; faults are thrown, and read() adds the file's
// name.
class Reader {
public:
    explicit Reader(BytesView bytes) : rest(bytes) {}

    void operator()(auto&... values) { (get(values), ...); }
    [[nodiscard]] bool isAtEnd() const { return rest.empty(); }

private:
    BytesView take(std::size_t count) {
        if (count > rest.size()) throw std::runtime_error("its contents end too early");
        // Moves `rest` past the bytes and returns them as a view of the old `rest`, so nothing is
        // copied here.
        return std::exchange(rest, rest.substr(count)).substr(0, count);
    }
    template <class T>
    T number() {
        T value;
        // Numbers lie at any offset, so they are copied out; reading through a cast pointer would
        // need alignment.
        std::memcpy(&value, take(sizeof value).data(), sizeof value);
        return value;
    }
    std::uint32_t count() { return number<std::uint32_t>(); }
    std::uint32_t itemCount() {
        const std::uint32_t items = count();
        // Tested before any entry is made, so a huge count in a damaged file throws instead of
        // filling memory.
        if ((itemsRead += items) > mostItems) throw std::runtime_error("it holds too many things");
        return items;
    }

    template <class T>
    void get(T& value) {
        if constexpr (std::is_class_v<T>) {
            fields(*this, value);
        } else {
            value = number<T>();
        }
    }
    // Read as a number first, because a bool must not hold a byte other than 0 or 1.
    void get(bool& value) { value = number<std::uint8_t>() != 0; }
    void get(double& value) {
        value = number<double>();
        // Negated so that NaN, which fails every comparison, is refused along with infinities and
        // large values.
        if (!(std::abs(value) <= largestNumber)) throw std::runtime_error("a number is out of range");
    }
    void get(std::string& text) { text = take(count()); }
    void get(File& file) {
        const std::size_t index = count();
        if (index > files.size()) throw std::runtime_error("a picture or sound is missing");
        // An index equal to the number of files so far announces a new one, whose bytes follow. A
        // smaller one refers back to a file already read, and the pointer is shared. A larger one
        // cannot come from the Writer, which numbers files without gaps.
        if (index == files.size()) files.push_back(std::make_shared<Bytes>(take(count())));
        file = files[index];
    }
    template <class T>
    void get(std::vector<T>& items) {
        for (auto left = itemCount(); left > 0; --left) get(items.emplace_back());
    }
    template <class T>
    void get(std::map<std::string, T, std::less<>>& items) {
        for (auto left = itemCount(); left > 0; --left) get(items[std::string(take(count()))]);
    }
    template <class... Kinds>
    void get(std::variant<Kinds...>& value) {
        const std::size_t wanted = count();
        if (wanted >= sizeof...(Kinds)) throw std::runtime_error("a child is of an unknown kind");
        // Steps through the kinds from left to right and creates and reads only the one at the
        // wanted position: 2 makes a BoxContent.
        std::size_t index = 0;
        ((index++ == wanted ? get(value.template emplace<Kinds>()) : void()), ...);
    }

    BytesView rest;
    std::vector<File> files;
    std::size_t itemsRead = 0;
};

// Checks the header and unpacks what follows it. The stated length is tested against the limit
// before that much memory is allocated.
Bytes contentsOf(BytesView file) {
    if (file.size() < headerBytes || !file.starts_with(magic)) throw std::runtime_error("it is not a library");
    std::uint32_t length = 0;
    Reader{file.substr(magic.size())}(length);
    if (length > mostBytes) throw std::runtime_error("it is too large");

    Bytes contents(length, '\0');
    // uncompress2() takes both sizes as limits and replaces them with what it wrote and consumed.
    uLongf written = length;
    uLong consumed = file.size() - headerBytes;
    const int result = uncompress2(reinterpret_cast<Bytef*>(contents.data()), &written,
                                   reinterpret_cast<const Bytef*>(file.data() + headerBytes), &consumed);
    // Z_OK alone is not enough: contents shorter than the stated length, or bytes left over after
    // the packed stream, are refused too.
    if (result != Z_OK || written != length || consumed != file.size() - headerBytes) {
        throw std::runtime_error("it is damaged or incomplete");
    }
    return contents;
}

}  // namespace

Bytes write(const LibraryData& library) {
    Writer contents;
    contents(library);
    // The length stands before the contents in the file but is known only after they are written,
    // so it gets a Writer of its own. The cast makes it the four bytes that contentsOf() reads.
    Writer length;
    length(static_cast<std::uint32_t>(contents.bytes.size()));

    // compressBound() gives the largest size the packed data can have. compress2() then sets
    // `written` to the real size, and the buffer is cut to it.
    uLongf written = compressBound(contents.bytes.size());
    Bytes packed(written, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &written,
                  reinterpret_cast<const Bytef*>(contents.bytes.data()), contents.bytes.size(),
                  compressionLevel) != Z_OK) {
        throw std::runtime_error("Cannot compress a library");
    }
    packed.resize(written);
    return Bytes(magic) + length.bytes + packed;
}

LibraryData read(BytesView file, std::string_view fileName) {
    try {
        const Bytes contents = contentsOf(file);
        Reader reader(contents);
        LibraryData library;
        reader(library);
        // Bytes left over mean that the contents do not match the lists in `fields`, even if every
        // value could be read.
        if (!reader.isAtEnd()) throw std::runtime_error("something follows its contents");
        checkLibrary(library);
        return library;
    } catch (const std::runtime_error& error) {
        // Faults in the packing, the contents and the library check all end up here and gain the
        // file's name: "Cannot load the library art: it is damaged or incomplete". Exceptions of
        // other types, such as std::bad_alloc, pass through unchanged.
        throw std::runtime_error("Cannot load the library " + std::string(fileName) + ": " + error.what());
    }
}

}  // namespace kz::LibraryFile
