#pragma once

namespace fc::content {

/// "GarageCameraAsset/<CarName>_CameraGarage" for every model: its showroom views, framed by its size.
void RegisterGarageCameras();

} // namespace fc::content
