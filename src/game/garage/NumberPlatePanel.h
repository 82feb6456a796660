#pragma once

#include "game/garage/PlateEdit.h"

#include "engine/core/Color.h"
#include "game/garage/VisualPanel.h"

namespace fc {

class TopBarGarage;
namespace ui {
class Button;
class ColorPicker;
class InputField;
class Text;
} // namespace ui

/// The plate tab: the plate's text and the colour of its characters, both on the car as they are typed and picked,
/// bought together for coins. What has not been bought stays in the tab and on the car when the tab is hidden.
class NumberPlatePanel final : public VisualPanel {
public:
    static constexpr int colorValue = 100;

    Ref<TopBarGarage> topBar;
    Ref<ui::ColorPicker> colorPicker;
    Ref<ui::InputField> inputField;
    Ref<ui::Text> buyText, priceText;
    Ref<ui::Button> buyButton;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    /// The buy button follows the changes, and is greyed out while the coins do not cover the price.
    void LateUpdate() override;

    bool HasChanges() const { return edit.HasChanges(); }

private:
    void PlateColorChange(Color color);
    void TextInputOnValueChanged(const std::string& text);
    void TextInputEditEnded(const std::string& text);
    void Buy();
    void UnbindPicker();
    std::string FieldText() const;

    PlateEdit edit;
    bool setUp = false;
};

} // namespace fc
