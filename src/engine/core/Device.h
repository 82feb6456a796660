#pragma once

#include "engine/core/Global.h"

#include <string>

namespace fc {

/// What the machine says of itself: `Global<Device>()`. A tool or test may overwrite it before the game starts.
struct Device {
    Device();

    int memoryMb;
    /// OpenGL ES cannot tell; 0 unless the program knows better.
    int videoMemoryMb = 0;
    /// The shader model times ten; OpenGL ES 3.0 counts as 4.0.
    int shaderLevel = 40;
    /// The player's language as a two-letter code such as "fr"; empty if unknown.
    std::string language;
};

} // namespace fc
