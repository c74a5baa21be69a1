#include "app/model/dataschemes/RecordWriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include "app/model/dataschemes/RecordFields.h"
#include "runtime/core/Text.h"
#include "runtime/io/Hashes.h"

namespace kz::Records {
namespace {

// Text that is written in place. Its buffer comes from the previous save, so that a large record neither grows by
// copies nor touches fresh memory each time.
class Output {
public:
    // What was written there before is written over, which spares clearing it.
    explicit Output(std::string buffer) : text(std::move(buffer)) {}

    // Room for at least `size` more bytes, which `advance` then takes.
    char* room(std::size_t size) {
        if (size > text.size() - used) [[unlikely]]
            grow(size);
        return text.data() + used;
    }

    void advance(const char* end) { used = end - text.data(); }

    void put(char letter) {
        *room(1) = letter;
        ++used;
    }

    void put(std::string_view part) {
        std::memcpy(room(part.size()), part.data(), part.size());
        used += part.size();
    }

    std::string finish() && {
        text.resize(used);
        return std::move(text);
    }

private:
    // Within the room that is there, the text grows by steps, since each one is cleared first.
    static constexpr std::size_t stepBytes = std::size_t{64} << 10;

    [[gnu::noinline]] void grow(std::size_t size) {
        const std::size_t needed = used + size;
        const std::size_t step = std::max(needed, text.size() + stepBytes);
        text.resize(step <= text.capacity() ? step : std::max(needed, 2 * text.capacity()));
    }

    std::string text;
    std::size_t used = 0;
};

// Writes text directly. The record is saved at every change, and building a JSON tree of a family's history first
// would cost several frames.
class Writer {
public:
    Writer(Destination destination, std::string buffer)
        : remote(destination == Destination::remoteDatabase), out(std::move(buffer)) {}

    std::string finish() && { return std::move(out).finish(); }

    void write(bool value) { out.put(value ? "true" : "false"); }

    void write(int value) {
        constexpr std::size_t longestInt = 11;
        char* digits = out.room(longestInt);
        out.advance(std::to_chars(digits, digits + longestInt, value).ptr);
    }

    void write(double value) {
        if (!std::isfinite(value)) {
            out.put(remote ? R"({"$numberDouble": "NaN"})" : "null");
            return;
        }
        // Without a fraction the database would take the number for an integer.
        std::array<char, longestNumber> digits{};
        const std::string_view written(
            digits.data(), std::to_chars(digits.begin(), digits.end(), value, std::chars_format::fixed).ptr);
        out.put(written);
        if (written.find('.') == std::string_view::npos) out.put(".0");
    }

    void write(const std::string& value) {
        const auto isPlain = [](unsigned char byte) {
            return byte >= ' ' && byte <= '~' && byte != '"' && byte != '\\';
        };
        out.put('"');
        if (std::ranges::all_of(value, isPlain)) {
            out.put(value);
        } else {
            // One byte that is not UTF-8 would make the whole file unreadable.
            for (const char byte : Text::encode(Text::decode(value))) writeEscaped(byte);
        }
        out.put('"');
    }

    void write(std::string& value) { write(std::as_const(value)); }
    void write(HexField& field) { write(Hashes::hex(field.bytes)); }

    template <class Record>
    void write(Ref<Record>& record) {
        write(*record);
    }

    template <class Item>
    void write(std::vector<Item>& list) {
        open('[');
        for (Item& item : list) {
            beginEntry();
            write(item);
        }
        close(']');
    }

    template <class Item>
    void write(std::map<std::string, Item>& map) {
        open('{');
        for (auto& [key, item] : map) {
            beginEntry();
            write(key);
            out.put(": ");
            write(item);
        }
        close('}');
    }

    template <class Record>
    void write(Record& record) {
        open('{');
        if (!remote && !alias<Record>.empty()) {
            beginField(aliasKey);
            out.put('"');
            out.put(alias<Record>);
            out.put('"');
        }
        fields(record, *this);
        close('}');
    }

    template <class Field>
    void operator()(std::string_view name, Field& field) {
        beginField(name);
        write(field);
    }

    template <class Field>
    void operator()(std::string_view name, std::optional<Field>& field) {
        if (field) (*this)(name, *field);
    }

    template <class Field>
    void operator()(std::string_view name, Field& field, Presence presence) {
        if (presence != Presence::always && field.empty()) return;
        if (!remote || presence != Presence::deviceOnly) return (*this)(name, field);
        beginField(name);
        out.put("{}");
    }

private:
    // The longest double in fixed notation, such as -1.8e308 with all its digits.
    static constexpr std::size_t longestNumber = 330;
    // Down to a profile's summaries every entry has a line of its own; what lies deeper stays on its summary's line.
    static constexpr int deepestLine = 4;
    static constexpr std::string_view indents = "\n          ";
    static_assert(indents.size() > 2 * std::size_t{deepestLine});

    void writeEscaped(char byte) {
        if (byte == '"' || byte == '\\') out.put('\\');
        if (static_cast<unsigned char>(byte) < ' ') {
            out.put("\\u00" + Hashes::hex({&byte, 1}));
        } else {
            out.put(byte);
        }
    }

    void open(char bracket) {
        out.put(bracket);
        ++depth;
        isEmpty = true;
    }

    void close(char bracket) {
        --depth;
        if (!isEmpty && depth < deepestLine) newLine();
        out.put(bracket);
        isEmpty = false;
    }

    void beginEntry() {
        if (!std::exchange(isEmpty, false)) out.put(',');
        if (depth <= deepestLine) newLine();
    }

    void beginField(std::string_view name) {
        beginEntry();
        constexpr std::string_view separator = "\": ";
        char* at = out.room(1 + name.size() + separator.size());
        *at = '"';
        at = std::ranges::copy(name, at + 1).out;
        out.advance(std::ranges::copy(separator, at).out);
    }

    void newLine() { out.put(indents.substr(0, 1 + 2 * static_cast<std::size_t>(depth))); }

    bool remote;
    Output out;
    int depth = 0;
    bool isEmpty = true;
};

}  // namespace

std::string writeDeviceRecord(Destination destination, std::string buffer) {
    Writer writer(destination, std::move(buffer));
    DeviceRecord record;
    writer.write(record);
    return std::move(writer).finish();
}

}  // namespace kz::Records
