#pragma once

#include <string>
#include <vector>

namespace kz::Catalogue {

// A tab-separated file of content/ that the build has put into the program, without its comments and empty lines.
class Table {
public:
    using Row = std::vector<std::string>;

    // The path is relative to content/. A file that is not there gives a table without rows.
    explicit Table(std::string_view path);

    [[nodiscard]] const std::vector<Row>& rows() const { return lines; }
    // The text in the row whose first cell is `key`, under the heading `column` of the first row. Empty for none.
    [[nodiscard]] std::string cell(std::string_view key, std::string_view column) const;

private:
    std::vector<Row> lines;
};

}  // namespace kz::Catalogue
