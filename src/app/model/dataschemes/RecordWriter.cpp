#include "app/model/dataschemes/RecordWriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "app/model/dataschemes/RecordFields.h"
#include "runtime/core/Text.h"
#include "runtime/io/Hashes.h"

namespace kz::Records {
namespace {

// Writes text directly. The record is saved at every change, and building a JSON tree of a family's history first
// would cost several frames.
class Writer {
public:
    explicit Writer(Destination destination) : remote(destination == Destination::remoteDatabase) {}

    std::string text;

    void write(bool value) { text += value ? "true" : "false"; }

    void write(int value) {
        std::array<char, 12> digits{};
        text.append(digits.data(),
                    std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr - digits.data());
    }

    void write(double value) {
        if (!std::isfinite(value)) {
            text += remote ? R"({"$numberDouble": "NaN"})" : "null";
            return;
        }
        // Without a fraction the database would take the number for an integer.
        const std::string digits = Text::fromNumber(value);
        text += digits.find_first_of(".e") == std::string::npos ? digits + ".0" : digits;
    }

    void write(const std::string& value) {
        const auto isPlain = [](unsigned char byte) {
            return byte >= ' ' && byte <= '~' && byte != '"' && byte != '\\';
        };
        text += '"';
        if (std::ranges::all_of(value, isPlain)) {
            text += value;
        } else {
            // One byte that is not UTF-8 would make the whole file unreadable.
            for (const char byte : Text::encode(Text::decode(value))) writeEscaped(byte);
        }
        text += '"';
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
            text += ": ";
            write(item);
        }
        close('}');
    }

    template <class Record>
    void write(Record& record) {
        open('{');
        if (!remote && !alias<Record>.empty()) {
            beginField(aliasKey);
            text.append("\"").append(alias<Record>) += '"';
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
        text += "{}";
    }

private:
    // Down to a profile's summaries every entry has a line of its own; what lies deeper stays on its summary's line.
    static constexpr int deepestLine = 4;

    void writeEscaped(char byte) {
        if (byte == '"' || byte == '\\') text += '\\';
        if (static_cast<unsigned char>(byte) < ' ') {
            text += "\\u00" + Hashes::hex({&byte, 1});
        } else {
            text += byte;
        }
    }

    void open(char bracket) {
        text += bracket;
        ++depth;
        isEmpty = true;
    }

    void close(char bracket) {
        --depth;
        if (!isEmpty && depth < deepestLine) newLine();
        text += bracket;
        isEmpty = false;
    }

    void beginEntry() {
        if (!std::exchange(isEmpty, false)) text += ',';
        if (depth <= deepestLine) newLine();
    }

    void beginField(std::string_view name) {
        beginEntry();
        text += '"';
        text.append(name).append("\": ");
    }

    void newLine() { text.append("\n").append(2 * static_cast<std::size_t>(depth), ' '); }

    bool remote;
    int depth = 0;
    bool isEmpty = true;
};

}  // namespace

std::string writeDeviceRecord(Destination destination) {
    Writer writer(destination);
    DeviceRecord record;
    writer.write(record);
    return std::move(writer.text);
}

}  // namespace kz::Records
