#pragma once

#include "engine/scene/Template.h"
#include "game/catalogue/CarDealer.h"
#include "game/garage/CameraPosition.h"
#include "game/garage/VisualPanel.h"

#include <functional>

namespace fc {

class CategoryButton;
class TopBarGarage;
namespace ui {
class Button;
class ColorPicker;
class Text;
} // namespace ui

/// The paint tab: a part of the car (each body colour, the rims, the calipers), a colour picker whose colour shows on
/// the car at once, and the price. The only tab that takes back what has not been bought when it is hidden. Moving to
/// another part with a colour unbought asks first.
class PaintPanel final : public VisualPanel {
public:
    static constexpr int colorBodyValue = 100;
    static constexpr int colorRimsValue = 50;
    static constexpr int colorCalipersValue = 25;

    Ref<TopBarGarage> topBar;
    Ref<ui::ColorPicker> colorPicker;
    Ref<ui::Text> buyText, priceText;
    /// Paints the first body colour; cars with more have a copy of `bodySlotButton` for each further one.
    Ref<CategoryButton> bodyButton;
    Ref<CategoryButton> rimsButton, callipersButton;
    Ref<ui::Button> buyButton;
    Template bodySlotButton;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    /// The buy button is greyed out while the colour is unchanged or the coins do not cover it.
    void LateUpdate() override;
    void Revert() override;

    ColorChangingParts SelectedPart() const { return selectedPart; }
    int MaterialIndex() const { return materialIndex; }
    bool WasModified() const { return wasModified; }
    int CurrentPrice() const { return currentPrice; }
    Color WorkingColor() const { return newColor; }

private:
    void BodyButtonPressed(CategoryButton& button, int index);
    void RimsButtonPressed();
    void CallipersButtonPressed();
    void ButtonPressed(CategoryButton& button, ColorChangingParts part, int slot, CameraPosition cameraPosition);
    void RefreshUI();
    void UpdatePrice();
    void BindPicker(bool reset);
    void UnbindPicker();
    void BodyColorChange(Color color);
    void Buy();
    void AskToDiscard();
    void OnPopupAnswer(bool discard);
    void SetBuyable(bool canBuy);

    Color newColor;
    Color originalColor;
    ColorChangingParts selectedPart = ColorChangingParts::Body;
    int materialIndex = 0;
    int bodyMaterials = 1;
    bool wasModified = false;
    bool setUp = false;
    std::function<void()> lastAction;
    Ref<CategoryButton> lastSelectedButton;
    Ref<CategoryButton> clickedButton;
    int currentPrice = colorBodyValue;
    /// The state that the picker's changes and the purchases give the buy button; the coins may grey it out too.
    bool buyable = false;
};

} // namespace fc
