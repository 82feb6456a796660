#pragma once

#include "game/core/GameEnums.h"

#include <string_view>

namespace fc {

class GameObject;

/// What the street lamps do once an hour has loaded.
enum class LampState {
    Dark,
    Lit,
    /// Halos only, with the props light lighting the car instead of the lamps' own lights.
    Halos,
};

/// Lamps at night, and in New York at dusk too; below Medium quality only their halos.
LampState LampStateFor(TimeOfDay time, GameCities city, QualityLevel quality);

/// The lights of a level's streets and stations, for the level driver once an hour has loaded.
struct StreetLights {
    static constexpr std::string_view kPropsLightName = "Directinal_LIght_Realtime_Props";
    static constexpr std::string_view kRainSkyPath = "Skyboxes/Skybox_Rain";

    /// The children of these two carry the lamps; either may be missing.
    const GameObject* roadsHolder = nullptr;
    const GameObject* additionalReadElements = nullptr;
    QualityLevel quality = QualityLevel::Low;

    /// The lamps by the hour, then at a rainy night the rain sky.
    void Apply(TimeOfDay time, GameCities city, bool raining) const;
    /// Every active lamp under the holders' children, then the service stations, which stay dark at Low.
    void SwitchLightsOnLampost(bool on, bool haloRemain) const;
};

} // namespace fc
