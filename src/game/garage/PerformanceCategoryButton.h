#pragma once

#include "engine/animation/Tween.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/widgets/Control.h"
#include "game/catalogue/upgrades/CarUpgradesTypes.h"

#include <functional>

namespace fc {

namespace ui {
class Image;
}

/// One upgrade type in the performance tab: an icon on a tile that grows wider while selected.
class PerformanceCategoryButton final : public ui::Control {
public:
    static constexpr float TWEEN_DURATION = 0.2f;
    static constexpr Color NORMAL_ICON_COLOR{1, 1, 1, 0.5f};

    /// The type, and what puts this button back in its plain look.
    Event<CarUpgradesTypes, std::function<void()>> OnCategorySelected;

    /// Canvas units added to the width while selected.
    float selectedSizeIncrease = 30;
    Ref<ui::Image> icon;
    /// The tile; by default the image on the button's own object.
    Ref<ui::Image> categoryImage;
    /// Of the tile.
    Color normalColor;
    Color selectedColor;

    PerformanceCategoryButton& Initialize(CarUpgradesTypes upgradeType, const ui::Sprite& sprite);
    CarUpgradesTypes Type() const { return type; }
    bool IsSelected() const { return selected; }
    /// Selects it as a click does, taking input or not.
    void Press();
    void Deselect();

    void OnCreate() override;
    void OnPointerClick(const ui::Pointer& pointer) override;

private:
    void Animate(Vec2 size, Color tile, Color iconColor);

    CarUpgradesTypes type{};
    Vec2 initialSize{0, 0};
    bool initialized = false;
    Tween currentSequence;
    bool selected = false;
};

} // namespace fc
