/*
 * Finds a file among those compiled into the program and cuts it into rows of cells; the first
 * line kept serves as the headings.
 */
#include "catalogue/Table.h"

#include <algorithm>

#include "runtime/core/Text.h"

namespace kz::Catalogue {
namespace {

struct EmbeddedFile {
    std::string_view path;
    std::string_view text;
};

constexpr EmbeddedFile embeddedFiles[] = {
#include "Tables.inc"
};

}  // namespace

Table::Table(std::string_view path) {
    const auto* file = std::ranges::find(embeddedFiles, path, &EmbeddedFile::path);
    if (file == std::end(embeddedFiles)) return;
    for (const std::string& line : Text::split(file->text, "\n")) {
        if (!line.empty() && !line.starts_with('#')) lines.push_back(Text::split(line, "\t"));
    }
}

// An unknown column gives the index just past the last heading. Like a row that is too short, this
// yields an empty string unless the row has more cells than there are headings.
std::string Table::cell(std::string_view key, std::string_view column) const {
    const auto row = std::ranges::find_if(lines, [&](const Row& line) { return line.front() == key; });
    if (row == lines.end()) return {};
    const Row& headings = lines.front();
    const auto index = static_cast<std::size_t>(std::ranges::find(headings, column) - headings.begin());
    return index < row->size() ? (*row)[index] : std::string();
}

}  // namespace kz::Catalogue
