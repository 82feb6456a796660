#pragma once

#include "game/core/GameEnums.h"

namespace fc {

struct DeviceValues {
    int ram = 0;         ///< In megabytes.
    int vram = 0;        ///< In megabytes.
    int shaderLevel = 0; ///< The shader model times ten.
};

// What a device can be expected to manage.

QualityLevel SuggestedQualityLevel(const DeviceValues& device);
QualityLevel SuggestedResolutionLevel(const DeviceValues& device);
bool SuggestsMirror(const DeviceValues& device);

/// The renderer's preset, 0 to 3, that stands for a quality level on this device.
int QualityPresetIndex(const DeviceValues& device, QualityLevel level);
/// The share of the native resolution at which the 3D view is drawn. The width is in pixels.
float ResolutionScale(float nativeWidth, QualityLevel level);

} // namespace fc
