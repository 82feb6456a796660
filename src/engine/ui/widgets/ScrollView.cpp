/*
 * Scrolls by moving the content's local position. Drags move it at once and feed a smoothed speed,
 * the wheel adds to that speed, and Update spends it with friction while the view is not pressed.
 * Limits gives the allowed positions from the laid-out boxes, and Move clamps to them, so
 * AfterLayout moves by nothing to bring the content back inside after a change of size.
 */
#include "engine/ui/widgets/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/ui/draw/DrawList.h"

namespace fc::ui {
namespace {

constexpr float kFrictionPerSecond = 6;
constexpr float kRestSpeed = 5;
constexpr float kUnitsPerNotch = 130;
/// The share of each frame's speed in the speed of a fling.
constexpr float kSpeedSmoothing = 0.4f;
constexpr float kBarWidth = 6;

} // namespace

void ScrollView::TurnWheel(float notches) {
    if (TakesInput())
        velocity[vertical ? 1 : 0] += (vertical ? -notches : notches) * kUnitsPerNotch * kFrictionPerSecond;
}

float ScrollView::NormalizedPosition() const {
    if (!content)
        return 0;
    const int axis = vertical ? 1 : 0;
    const Box limits = Limits();
    if (limits.Size()[axis] < 1)
        return vertical ? 1.0f : 0.0f;
    // The limits are swapped because the highest position shows the content's bottom, which counts
    // as 0.
    return InverseLerp(limits.max[axis], limits.min[axis], content->Owner().LocalPosition()[axis]);
}

void ScrollView::AfterLayout() {
    if (content && pendingPosition) {
        const int axis = vertical ? 1 : 0;
        const Box limits = Limits();
        Vec3 position = content->Owner().LocalPosition();
        // Needs the sizes of this layout, which is why a requested position waits until here.
        position[axis] = Lerp(limits.max[axis], limits.min[axis], glm::clamp(*pendingPosition, 0.0f, 1.0f));
        content->Owner().SetLocalPosition(position);
        velocity = {};
    }
    pendingPosition.reset();
    Move({});
}

void ScrollView::Update() {
    if (IsPressed() || Length(velocity) < kRestSpeed)
        return;
    Move(velocity * Time::UnscaledDeltaTime());
    // The exponential makes the slowing nearly the same at any frame rate.
    velocity *= std::exp(-kFrictionPerSecond * Time::UnscaledDeltaTime());
}

void ScrollView::Draw(DrawList& list, const Box& box) {
    if (!content || barColor.a <= 0)
        return;
    const int axis = vertical ? 1 : 0;
    const Box limits = Limits();
    if (limits.Size()[axis] < 1)
        return;
    const float view = box.Size()[axis];
    // A view of 200 with 200 left to scroll gets a bar of 200 * 200 / 400 = 100, half the view.
    const float length = view * view / (view + limits.Size()[axis]);
    const float progress = InverseLerp(limits.max[axis], limits.min[axis], content->Owner().LocalPosition()[axis]);
    Box bar{{box.max.x - kBarWidth, box.min.y}, {box.max.x, box.min.y + kBarWidth}};
    bar.min[axis] = box.min[axis] + (view - length) * progress;
    bar.max[axis] = bar.min[axis] + length;
    list.Fill(bar, kBarWidth, Gradient::Flat(barColor));
}

void ScrollView::OnDrag(const Pointer& pointer) {
    if (!TakesInput())
        return;
    const Vec2 distance = GetRect().placed.toScreen.Inverse().Direction(pointer.delta);
    Move(distance);
    if (Time::UnscaledDeltaTime() > 0)
        velocity = Lerp(velocity, distance / Time::UnscaledDeltaTime(), kSpeedSmoothing);
}

Box ScrollView::Limits() const {
    const Box& place = content->placed.inParent;
    const Vec2 pivot = place.At(content->pivot);
    const Vec2 scale(content->Owner().LocalScale());
    // At scale 1 in a view 200 high, content from -300 to 200 with its pivot at the top gets y
    // limits of 200 - 200 = 0 and -(200 - 500) = 300.
    Box limits{GetRect().placed.inParent.Size() - (pivot + (place.max - pivot) * scale),
               -(pivot + (place.min - pivot) * scale)};
    // An axis that is off, or content smaller than the view, is pinned at 0.
    for (int axis = 0; axis < 2; ++axis)
        if (!(axis == 0 ? horizontal : vertical) || limits.min[axis] > limits.max[axis])
            limits.min[axis] = limits.max[axis] = 0;
    return limits;
}

void ScrollView::Move(Vec2 distance) {
    if (!content)
        return;
    const Box limits = Limits();
    const Vec2 position = Vec2(content->Owner().LocalPosition()) + distance;
    content->Owner().SetLocalPosition({glm::clamp(position, limits.min, limits.max), 0});
}

} // namespace fc::ui
