#pragma once

#include "engine/ui/Rect.h"

namespace fc::ui {

/// The root of a tree of interface objects. It covers the window and is scaled so that it measures at least
/// kReferenceSize both ways: a wide window adds width, a narrow one height, and nothing is ever cut off.
class Canvas final : public Component {
public:
    static constexpr Vec2 kReferenceSize{1920, 1080};

    /// Higher canvases lie on top.
    int sortOrder = 0;
    /// Keeps keys from pressing anything on the canvases below.
    bool modal = false;

    static float PixelsPerUnit();
    /// Lays out the active canvases and returns their rectangles, bottom first. Layout runs only on demand (a drawn
    /// frame, a press, a question about a size), so fields can be set freely and an idle frame costs nothing.
    static std::vector<Rect*> LayOutAll();

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace fc::ui
