#pragma once

#include "engine/core/Color.h"
#include "engine/render/Listed.h"

namespace fc {

/// Soft glows round lamps, always facing the camera. All halos of a frame are one draw call; on wet ground they also
/// leave streaks.
class Halo : public Listed<Halo> {
public:
    struct Point {
        Vec3 position; ///< In the object's space.
        Color color;   ///< Alpha is the strength.
        float radius = 1;
        /// When not zero, the lamp shines this way (in the object's space) and its halo fades from other sides.
        Vec3 facing{0, 0, 0};
    };

    Halo() = default;
    Halo(Color color, float radius, Vec3 facing = {0, 0, 0}) : points{{Vec3{0}, color, radius, facing}} {}

    std::vector<Point> points;
};

} // namespace fc
