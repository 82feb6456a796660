#pragma once

#include "engine/core/Color.h"
#include "engine/core/Enum.h"

#include <map>
#include <string>
#include <vector>

namespace fc {

/// One row of a shipped table. An unknown column, or a cell that is not what was asked for, is a fault.
class DataRow {
public:
    const std::string& Text(std::string_view column) const;
    /// False for an empty cell.
    bool Has(std::string_view column) const { return !Text(column).empty(); }
    int Int(std::string_view column) const;
    float Float(std::string_view column) const;
    float Float(std::string_view column, float ifEmpty) const { return Has(column) ? Float(column) : ifEmpty; }
    /// RRGGBB or RRGGBBAA.
    Color Colour(std::string_view column) const { return Checked(Color::Parse(Text(column)), column); }
    template <NamedEnum E>
    E Enum(std::string_view column) const {
        return Checked(ParseEnum<E>(Text(column)), column);
    }

private:
    friend std::vector<DataRow> LoadDataTable(std::string_view name);

    template <class T>
    T Checked(std::optional<T> value, std::string_view column) const {
        if (!value)
            Reject(column);
        return *value;
    }
    [[noreturn]] void Reject(std::string_view column) const;

    std::string place;
    std::map<std::string, std::string, std::less<>> cells;
};

/// Reads a comma-separated table from data/. The first line names the columns, cells are trimmed and never quoted,
/// and blank lines and lines that start with '#' are skipped.
std::vector<DataRow> LoadDataTable(std::string_view name);

} // namespace fc
