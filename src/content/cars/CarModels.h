#pragma once

namespace fc::content {

/// The exteriors, the rims, the caliper, the dirt textures and the reflection camera.
void RegisterCarModels();

} // namespace fc::content
