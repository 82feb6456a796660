#pragma once

#include "game/core/screens/GenericInterfaceController.h"
#include "game/garage/CameraPosition.h"

namespace fc {

class CategoryButton;
class VisualPanel;
namespace ui {
class Rect;
class Text;
} // namespace ui

/// Where the player tunes and dresses the car on show: four tabs, Performance, Paint, Rims and Plate, each a panel
/// that slides in and brings the showroom camera to what it changes. The car must be one the player owns.
class CustomizeInterface final : public GenericInterfaceController {
public:
    CustomizeInterface();

    Ref<CategoryButton> paintButton, rimsButton, licensePlateButton, performanceButton;
    Ref<VisualPanel> paintPanel, rimsPanel, numberPlatePanel, performancePanel;
    Ref<ui::Text> performanceLabel, paintLabel, rimsLabel, plateLabel;
    /// The part of the window that the panels leave to the car.
    Ref<ui::Rect> carArea;

    /// Frames the showroom car in the middle of that area, or of the window when there is none.
    static void FrameCar(ui::Rect* area);

    const VisualPanel* SelectedPanel() const { return lastSelectedPanel.Get(); }

    void OnCreate() override;
    void Start() override;
    void Update() override { FrameCar(carArea); }
    void OnDestroy() override;
    void PerformClickActions(GameObject& button, int id) override;

protected:
    void BackButtonPresssed() override;

private:
    void PerformanceCategorySelected();
    void PaintCategorySelected();
    void RimsCategorySelected();
    void LicensePlateCategorySelected();
    void CategoryChangedInternal(CategoryButton& newButton, VisualPanel& newPanel, CameraPosition cameraPosition);
    void GoBack();

    Ref<CategoryButton> lastSelectedButton;
    Ref<VisualPanel> lastSelectedPanel;
};

} // namespace fc
