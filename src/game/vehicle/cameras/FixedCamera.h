#pragma once

#include "game/vehicle/cameras/GenericCameraScript.h"

namespace fc {

/// The view from the bonnet.
class FixedCamera final : public GenericCameraScript {};

} // namespace fc
