/*
 * Reads a comma-separated file into rows that map column names to text, and converts a cell only
 * when it is asked for. The typed getters pass through Text and Checked, so a missing column and
 * an unparsable cell both end in Reject, whose message starts with the row's file name and line
 * number.
 */
#include "engine/core/DataTable.h"

#include "engine/core/Fault.h"
#include "engine/core/Paths.h"
#include "engine/core/Strings.h"

#include <fmt/core.h>

#include <fstream>

namespace fc {

const std::string& DataRow::Text(std::string_view column) const {
    const auto cell = cells.find(column);
    if (cell == cells.end())
        Reject(column);
    return cell->second;
}

int DataRow::Int(std::string_view column) const {
    return Checked(ParseInt(Text(column)), column);
}

float DataRow::Float(std::string_view column) const {
    return Checked(ParseFloat(Text(column)), column);
}

void DataRow::Reject(std::string_view column) const {
    ThrowFault(fmt::format("{}: no usable value in column '{}'", place, column));
}

std::vector<DataRow> LoadDataTable(std::string_view name) {
    std::ifstream file(Paths::Shipped(name));
    if (!file)
        ThrowFault(fmt::format("Cannot read {}", Paths::Shipped(name)));

    std::vector<std::string> columns;
    std::vector<DataRow> rows;
    std::string line;
    // Skipped lines count too, so the number matches what an editor shows.
    for (int lineNumber = 1; std::getline(file, line); ++lineNumber) {
        if (Trim(line).empty() || line.starts_with('#'))
            continue;
        const std::vector<std::string_view> cells = Split(line, ',');
        if (columns.empty()) {
            // The cells are views of the line, which the next getline overwrites, so the names are
            // copied.
            for (const std::string_view cell : cells)
                columns.emplace_back(Trim(cell));
            continue;
        }
        DataRow& row = rows.emplace_back();
        row.place = fmt::format("{}:{}", name, lineNumber);
        if (cells.size() > columns.size())
            ThrowFault(row.place + ": more cells than columns");
        // A short row gets empty text for its missing cells: with columns a,b,c the line "1,2"
        // leaves c empty, so Has returns false instead of faulting.
        for (std::size_t i = 0; i < columns.size(); ++i)
            row.cells.emplace(columns[i], i < cells.size() ? Trim(cells[i]) : "");
    }
    return rows;
}

} // namespace fc
