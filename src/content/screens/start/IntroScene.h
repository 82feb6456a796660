#pragma once

namespace fc::content {

/// The logo drives in between two chequered bands, stands for a moment and fades to black.
void BuildIntroScene();

} // namespace fc::content
