#pragma once

namespace fc::content {

/// The point that the chase camera follows and looks at stands this far over the middle of the car's roof.
inline constexpr float kFollowPointAboveRoofMetres = 0.1f;

/// The three templates under "Cameras/", and "CameraAssets/<CarName>_Camera" for every model.
void RegisterGameplayCameras();

} // namespace fc::content
