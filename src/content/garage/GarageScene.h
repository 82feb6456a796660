#pragma once

namespace fc::content {

/// The scene "Garage": the showroom with its turntable, lights, camera rig and the canvases of the menu screens.
void RegisterGarageScene();

} // namespace fc::content
