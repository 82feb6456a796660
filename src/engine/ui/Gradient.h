#pragma once

#include "engine/core/Color.h"

namespace fc::ui {

/// A colour that runs from the top of a box to its bottom, or from left to right.
struct Gradient {
    Color from{};
    Color to{};
    bool horizontal = false;

    static constexpr Gradient Flat(Color color) { return {color, color}; }
    constexpr Gradient Times(Color color) const { return {from * color, to * color, horizontal}; }
};

} // namespace fc::ui
