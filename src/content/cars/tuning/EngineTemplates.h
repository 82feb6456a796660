#pragma once

namespace fc::content {

/// The drivable half of every model, "CarEngines/<CarName>-Engine", and the assets that all cars share.
void RegisterEngineTemplates();

} // namespace fc::content
