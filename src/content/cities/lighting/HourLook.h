#pragma once

#include "engine/render/lighting/Sky.h"
#include "game/core/GameEnums.h"

namespace fc::content::lighting {

/// How a city looks at one hour: its sky, its sun or moon, the light in the shadows and the haze.
struct HourLook {
    Sky sky;
    /// Degrees above the horizon and the compass bearing that the light travels towards.
    float sunPitch = 50;
    float sunYaw = 30;
    Color sunColor{1, 1, 1, 1};
    float sunIntensity = 1;
    Color ambientSky{};
    Color ambientGround{};
    float exposure = 1;
    float fogStart = 40;
    float fogOpacity = 0.5f;
    /// The street lamps shine at this hour, so their pools are baked into its light map.
    bool lampsLit = false;
    /// Lamp light in the light map; 1 is a street lamp at night.
    float lampStrength = 1;
};

const HourLook& HourLookOf(GameCities city, TimeOfDay time);

} // namespace fc::content::lighting
