#pragma once

namespace fc::content {

/// Registers the builder of every scene and resource of the game with the running engine. It builds nothing.
void RegisterContent();

} // namespace fc::content
