#pragma once

#include "engine/ui/widgets/Control.h"

#include <optional>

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
    /// Where the content stands, as its bar shows it: 0 at the bottom (or left), 1 at the top (or right).
    float NormalizedPosition() const;
    /// Takes effect at the next layout, so it may follow changes to the content at once.
    void SetNormalizedPosition(float position) { pendingPosition = position; }

    void Update() override;
    void BeforeLayout() override { GetRect().masksChildren = true; }
    void AfterLayout() override;
    void Draw(DrawList& list, const Box& box) override;
    void OnPointerDown(const Pointer&) override { velocity = {}; }
    void OnDrag(const Pointer& pointer) override;
    bool KeepsDrag() const override { return true; }

private:
    /// The local positions that the content may take.
    Box Limits() const;
    void Move(Vec2 distance);

    Vec2 velocity{};
    std::optional<float> pendingPosition;
};

} // namespace fc::ui
