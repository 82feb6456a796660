#pragma once

namespace fc::ui {

class DrawList;

/// Lays out the active canvases and replaces the list's content with them.
void DrawCanvases(DrawList& list);

} // namespace fc::ui
