#pragma once

#include "game/garage/PlateEdit.h"

#include "engine/core/Color.h"
#include "game/core/screens/GenericInterfaceController.h"

namespace fc {

class TopBarGarage;
namespace ui {
class Rect;
class Button;
class ColorPicker;
class InputField;
class Text;
} // namespace ui

/// A screen of its own for the plate, as the plate tab but for leaving: after a change it asks first, and it always
/// puts the stored plate back on the car before the garage screen.
class NumberPlateInterface final : public GenericInterfaceController {
public:
    static constexpr int colorValue = 100;

    NumberPlateInterface();

    Ref<TopBarGarage> topBar;
    /// The part of the window that the panel leaves to the car.
    Ref<ui::Rect> carArea;
    Ref<ui::ColorPicker> colorPicker;
    Ref<ui::InputField> inputField;
    Ref<ui::Text> buyText, priceText;
    Ref<ui::Button> buyButton;

    void Start() override;
    void LateUpdate() override;
    void EnableButtons() override;
    void DisableButtons() override;
    void OnDestroy() override;

    bool WasModified() const { return wasModified; }

protected:
    /// Leaves at once, without asking.
    void BackButtonPresssed() override { Leave(); }

private:
    void BindPicker();
    void UnbindPicker();
    void ColorChange(Color color);
    void TextChange(const std::string& text);
    void Buy();
    void AskOrLeave();
    void Leave();
    void OnPopupAnswer(bool discard);
    std::string FieldText() const;

    PlateEdit edit;
    bool wasModified = false;
};

} // namespace fc
