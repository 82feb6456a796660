#pragma once

#include "engine/scene/Layers.h"

#include <optional>
#include <string_view>

namespace fc::GameLayers {

// The numbers of the physics and rendering layers: `MaskOf(GameLayers::roadLayer, GameLayers::botsLayer)`.

inline constexpr int defaultLayer = 0;
inline constexpr int waterLayer = 4; ///< Also the triggers on the approaches to an intersection.
inline constexpr int wheelLayer = 8;
inline constexpr int carExteriorLayer = 9; ///< The player's car.
inline constexpr int carInteriorLayer = 10;
inline constexpr int carDoorTrigger = 11;
inline constexpr int carTrigger = 12; ///< Triggers that only the player's car sets off: ride markers, station bays.
inline constexpr int roadLayer = 13;
inline constexpr int buildingsLayer = 14; ///< Seen but never touched, as are the other players' cars.
inline constexpr int pointLightsLayer = 15;
inline constexpr int propsDynamicLayer = 16;
inline constexpr int propsStaticLayer = 17;
inline constexpr int peopleLayer = 18;
inline constexpr int foliageLayer = 19;
inline constexpr int botsLayer = 20;
inline constexpr int botTrigger = 21; ///< The obstacle detectors of traffic vehicles.
inline constexpr int buildingCollidersLayer = 22;
inline constexpr int bycicleLayer = 23;
inline constexpr int bycicleDetectorLayer = 24;
inline constexpr int trafficLights = 25; ///< Stop-line triggers.
inline constexpr int propsStaticBaked = 26;
inline constexpr int advertismentLayer = 27;

/// The number of a layer such as "CarExterior".
std::optional<int> NameToLayer(std::string_view name);

/// The layers whose colliders and triggers meet those of `layer`. Symmetric; queries are not bound by it.
LayerMask CollisionMask(int layer);
/// Hands these masks to the physics.
void ApplyCollisionMatrix();

} // namespace fc::GameLayers
