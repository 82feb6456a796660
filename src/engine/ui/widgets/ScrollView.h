#pragma once

#include "engine/ui/widgets/Control.h"

namespace fc::ui {

/// Moves its content, a child that is larger than it, by dragging, flinging and the wheel. The scroll position is the
/// content's local position, which game code may set; it is kept within the content's edges.
class ScrollView final : public Control {
public:
    Ref<Rect> content;
    bool horizontal = false;
    bool vertical = true;
    /// Of the bar along the right or bottom edge, shown while there is something to scroll.
    Color barColor = kClear;

    void TurnWheel(float notches);

    void Update() override;
    void BeforeLayout() override { GetRect().masksChildren = true; }
    void AfterLayout() override { Move({}); }
    void Draw(DrawList& list, const Box& box) override;
    void OnPointerDown(const Pointer&) override { velocity = {}; }
    void OnDrag(const Pointer& pointer) override;
    bool KeepsDrag() const override { return true; }

private:
    /// The local positions that the content may take.
    Box Limits() const;
    void Move(Vec2 distance);

    Vec2 velocity{};
};

} // namespace fc::ui
