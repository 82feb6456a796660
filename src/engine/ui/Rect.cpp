#include "engine/ui/Rect.h"

#include "engine/ui/Canvas.h"

namespace fc::ui {

Vec2 Rect::LaidOutSize() {
    Canvas::LayOutAll();
    const bool shown = Owner().IsActiveInHierarchy() && Owner().GetComponentInParent<Canvas>();
    return shown ? placed.inParent.Size() : glm::max(size, Vec2{0, 0});
}

Box Rect::ScreenBox() {
    Canvas::LayOutAll();
    return placed.toScreen.Bounds(LocalBox());
}

void Rect::CenterOn(Rect& other) {
    const Vec2 onScreen = other.ScreenCenter() - ScreenCenter();
    const Vec2 inParent = Owner().Parent()->Require<Rect>().placed.toScreen.Inverse().Direction(onScreen);
    Owner().SetLocalPosition(Owner().LocalPosition() + Vec3{inParent, 0});
}

Vec2 Rect::FractionAt(Vec2 screenPoint) const {
    const Box box = LocalBox();
    const Vec2 local = placed.toScreen.Inverse()(screenPoint);
    return {InverseLerp(box.min.x, box.max.x, local.x), InverseLerp(box.min.y, box.max.y, local.y)};
}

} // namespace fc::ui
