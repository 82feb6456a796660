#pragma once

#include <algorithm>
#include <fmt/core.h>
#include <span>
#include <string>
#include <vector>

namespace fc::GeneralFunctions {

/// Rows of equal length.
template <class T>
using Matrix = std::vector<std::vector<T>>;

struct Point {
    int X = 0;
    int Y = 0;

    bool operator==(const Point&) const = default;
};

/// Fills a 7x7 matrix row by row; cells beyond the last value hold -1.
Matrix<int> ConvertArrayToMatrix(std::span<const int> values);
std::vector<int> ConvertMatrixToArray(const Matrix<int>& matrix);

/// Cell `index` of the square ring `radius` cells out from (0, 0), counted from (-radius, -radius) along +X first.
Point RoundIndexToPoint(int index, int radius);

template <class T>
std::string ConvertMatrixToString(const Matrix<T>& matrix) {
    std::string text;
    for (const auto& row : matrix) {
        for (const T& cell : row)
            text += fmt::format(" {}", cell);
        text += '\n';
    }
    return text;
}

/// Moves every ring round the centre by an eighth of a turn. The result is square.
template <class T>
Matrix<T> Rotate45(const Matrix<T>& source) {
    const int rows = static_cast<int>(source.size());
    const int columns = source.empty() ? 0 : static_cast<int>(source.front().size());
    const int side = std::max(rows, columns);
    const int centre = (side - 1) / 2;
    Matrix<T> result(side, std::vector<T>(side));
    for (int radius = 0; radius <= centre; ++radius) {
        for (int index = 0; index <= 8 * radius; ++index) {
            const Point from = RoundIndexToPoint(index, radius);
            const Point to = RoundIndexToPoint(index + radius, radius);
            const int row = (rows - 1) / 2 + from.X;
            const int column = (columns - 1) / 2 + from.Y;
            if (row >= 0 && row < rows && column >= 0 && column < columns)
                result[centre + to.X][centre + to.Y] = source[row][column];
        }
    }
    return result;
}

/// Swaps rows and columns.
template <class T>
Matrix<T> Rotate90(const Matrix<T>& source) {
    Matrix<T> result(source.empty() ? 0 : source.front().size());
    for (const auto& row : source)
        for (std::size_t column = 0; column < result.size(); ++column)
            result[column].push_back(row[column]);
    return result;
}

} // namespace fc::GeneralFunctions
