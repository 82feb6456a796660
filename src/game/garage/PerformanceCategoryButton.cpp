/*
 * Plays the select and deselect looks of one upgrade tile and tells listeners when it is selected.
 * A click goes through Press, which widens the tile, raises the event with its type and hands over
 * a callback that undoes the look. The button knows nothing of its neighbours, so whoever listens
 * must keep that callback and run it when another is selected.
 */
#include "game/garage/PerformanceCategoryButton.h"

#include "engine/ui/widgets/Image.h"

namespace fc {

void PerformanceCategoryButton::OnCreate() {
    if (std::exchange(initialized, true))
        return;
    initialSize = GetRect().size;
    if (!categoryImage)
        categoryImage = Owner().GetComponent<ui::Image>();
}

PerformanceCategoryButton& PerformanceCategoryButton::Initialize(CarUpgradesTypes upgradeType,
                                                                 const ui::Sprite& sprite) {
    // Run here so that the resting size is recorded before a Press can widen the tile; the flag
    // turns a later call into a no-op.
    OnCreate();
    type = upgradeType;
    if (icon) {
        icon->sprite = sprite;
        icon->color = NORMAL_ICON_COLOR;
    }
    return *this;
}

void PerformanceCategoryButton::OnPointerClick(const ui::Pointer& /*pointer*/) {
    if (TakesInput())
        Press();
}

void PerformanceCategoryButton::Press() {
    if (selected)
        return;
    selected = true;
    Animate({initialSize.x + selectedSizeIncrease, initialSize.y}, selectedColor, kWhite);
    OnCategorySelected.Raise(type, WhileAlive(this, [this] { Deselect(); }));
}

void PerformanceCategoryButton::Deselect() {
    Animate(initialSize, normalColor, NORMAL_ICON_COLOR);
    selected = false;
}

void PerformanceCategoryButton::Animate(Vec2 size, Color tile, Color iconColor) {
    // The old sequence is stopped first, so a quick deselect starts from the size and colours
    // reached so far and two tweens never drive the same field.
    currentSequence.Kill();
    ui::Rect& rect = GetRect();
    currentSequence = Tween::Sequence(*this).Append(Tween::Field(rect, rect.size, size, TWEEN_DURATION));
    if (categoryImage)
        currentSequence.Join(Tween::Field(*categoryImage, categoryImage->color, tile, TWEEN_DURATION));
    if (icon)
        currentSequence.Join(Tween::Field(*icon, icon->color, iconColor, TWEEN_DURATION));
}

} // namespace fc
