#pragma once

#include "engine/core/Enum.h"

namespace fc::content::cars {

/// What a piece of a car is made of. Paint and Second take the owner's colours. Led, Beam, Red, Amber and Clear are
/// lenses that light up: running lamps, headlamps, tail and brake lamps, blinkers and reversing lamps.
FC_ENUM(Finish, Paint, Second, Seam, White, Gloss, Plastic, Mesh, Void, Lining, Silver, Chrome, Glass, Panorama, Smoke,
        Lens, Ruby, Led, Beam, Red, Amber, Clear, Checker);

} // namespace fc::content::cars
