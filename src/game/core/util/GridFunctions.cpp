/*
 * Turns flat lists of numbers into 7x7 grids and back, and maps a running index onto the cells of
 * a square ring, which `Rotate45` in the header uses to shift each ring.
 */
#include "game/core/util/GridFunctions.h"

namespace fc::GeneralFunctions {

Matrix<int> ConvertArrayToMatrix(std::span<const int> values) {
    constexpr std::size_t kSide = 7;
    Matrix<int> matrix(kSide, std::vector<int>(kSide, -1));
    // Values past the 49th are dropped.
    for (std::size_t i = 0; i < std::min(values.size(), kSide * kSide); ++i)
        matrix[i / kSide][i % kSide] = values[i];
    return matrix;
}

std::vector<int> ConvertMatrixToArray(const Matrix<int>& matrix) {
    std::vector<int> values;
    for (const auto& row : matrix)
        values.insert(values.end(), row.begin(), row.end());
    return values;
}

Point RoundIndexToPoint(int index, int radius) {
    if (radius <= 0)
        return {};
    const int sideLength = 2 * radius;
    const int ringLength = 4 * sideLength;
    // Wraps an index beyond the ring, negative ones too: radius 1 has 8 cells, so -1 becomes 7,
    // the cell (-1, 0).
    const int onRing = (index % ringLength + ringLength) % ringLength;
    // Each side owns its first corner and leaves its last to the next side, so no corner is
    // counted twice.
    const int along = onRing % sideLength;
    switch (onRing / sideLength) {
        case 0: return {-radius + along, -radius};
        case 1: return {radius, -radius + along};
        case 2: return {radius - along, radius};
        default: return {-radius, radius - along};
    }
}

} // namespace fc::GeneralFunctions
