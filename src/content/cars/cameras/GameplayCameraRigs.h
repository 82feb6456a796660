#pragma once

namespace fc::content {

/// The three templates under "Cameras/", and "CameraAssets/<CarName>_Camera" for every model.
void RegisterGameplayCameras();

} // namespace fc::content
