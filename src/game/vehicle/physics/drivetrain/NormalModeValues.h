#pragma once

namespace fc {

/// The engine's figures in normal mode, as fractions of those in sport mode.
struct NormalModeValues {
    float PowerPercentage = 1;
    float TorquePercentage = 1;
};

} // namespace fc
