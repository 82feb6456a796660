#pragma once

namespace fc::content {

/// Registers what every start needs: the text table, "MainScene" with the root object, and the empty scene through
/// which every change of scene passes.
void RegisterBootContent();

} // namespace fc::content
