/*
 * Runs the customisation tabs as a single choice: a tab's event reaches its handler, which passes
 * button, panel and camera view to CategoryChangedInternal, where the old pair is closed and the
 * new one opened. The last selected button and panel carry the state from one call to the next and
 * on to the way out. While the screen lives, each update shifts the showroom view to the area left
 * for the car, and destruction centres it again.
 */
#include "game/garage/CustomizeInterface.h"

#include "engine/core/Screen.h"
#include "engine/ui/Rect.h"
#include "engine/ui/widgets/Text.h"
#include "game/core/screens/AssetsLoaderManager.h"
#include "game/core/text/TextLoaderManager.h"
#include "game/garage/CategoryButton.h"
#include "game/garage/GarageManager.h"
#include "game/garage/VisualPanel.h"

namespace fc {
namespace {

void MoveCamera(CameraPosition position) {
    if (GarageManager* garage = GarageManager::Instance())
        garage->MoveCameraInPosition(position);
}

} // namespace

void CustomizeInterface::FrameCar(ui::Rect* area) {
    GarageManager* garage = GarageManager::Instance();
    if (garage == nullptr)
        return;
    // At least one pixel each way, so that a window of zero width cannot cause a division by zero.
    const Vec2 window{std::max(Screen::Size().x, 1.f), std::max(Screen::Size().y, 1.f)};
    // Maps the area's centre from pixels to the range -1 to 1 across the window: a centre at 1200
    // in a window 1600 wide gives 0.5, and one at 800 gives 0.
    garage->SetViewShift(area != nullptr ? Vec2{area->ScreenCenter().x / window.x * 2 - 1, 0} : Vec2{0, 0});
}

void CustomizeInterface::OnDestroy() {
    // The shift is held by the garage manager and not by this screen, so it has to be undone here.
    FrameCar(nullptr);
    GenericInterfaceController::OnDestroy();
}

CustomizeInterface::CustomizeInterface() = default;

void CustomizeInterface::OnCreate() {
    GenericInterfaceController::OnCreate();
    const std::pair<Ref<ui::Text>&, TextIds> captions[] = {{performanceLabel, TextIds::Performance},
                                                           {paintLabel, TextIds::Paint},
                                                           {rimsLabel, TextIds::Rims},
                                                           {plateLabel, TextIds::Plate}};
    for (const auto& [label, id] : captions)
        if (label)
            label->text = TextLoaderManager::GetText(id);

    const std::pair<Ref<CategoryButton>&, void (CustomizeInterface::*)()> tabs[] = {
        {paintButton, &CustomizeInterface::PaintCategorySelected},
        {rimsButton, &CustomizeInterface::RimsCategorySelected},
        {licensePlateButton, &CustomizeInterface::LicensePlateCategorySelected},
        {performanceButton, &CustomizeInterface::PerformanceCategorySelected}};
    for (const auto& [button, handler] : tabs)
        if (button)
            button->OnClick.Add(this, handler);
}

void CustomizeInterface::Start() {
    GenericInterfaceController::Start();
    // Select lights the tab without raising its event, so the handler is called directly below.
    if (performanceButton)
        performanceButton->Select();
    PerformanceCategorySelected();
}

void CustomizeInterface::PerformanceCategorySelected() {
    if (performanceButton && performancePanel)
        CategoryChangedInternal(*performanceButton, *performancePanel, CameraPosition::Default);
}

void CustomizeInterface::PaintCategorySelected() {
    if (paintButton && paintPanel)
        CategoryChangedInternal(*paintButton, *paintPanel, CameraPosition::PaintBody);
}

void CustomizeInterface::RimsCategorySelected() {
    if (rimsButton && rimsPanel)
        CategoryChangedInternal(*rimsButton, *rimsPanel, CameraPosition::Rims);
}

void CustomizeInterface::LicensePlateCategorySelected() {
    if (licensePlateButton && numberPlatePanel)
        CategoryChangedInternal(*licensePlateButton, *numberPlatePanel, CameraPosition::LicensePlate);
}

void CustomizeInterface::CategoryChangedInternal(CategoryButton& newButton, VisualPanel& newPanel,
                                                 CameraPosition cameraPosition) {
    // Without this, choosing the open tab again would hide its own panel and show it anew.
    if (lastSelectedButton.Get() == &newButton)
        return;
    // Empty on the first call, which comes from Start, so opening the screen makes no tap sound.
    if (lastSelectedButton) {
        lastSelectedButton->Deselect();
        TapButtonSound();
    }
    // Through the panel's own Hide, so that the paint panel first puts the stored colour back.
    if (lastSelectedPanel)
        lastSelectedPanel->Hide();
    MoveCamera(cameraPosition);
    lastSelectedButton = newButton;
    lastSelectedPanel = newPanel;
    newPanel.Show();
}

void CustomizeInterface::PerformClickActions(GameObject& button, int id) {
    // The camera's drag area: its touches turn the camera, and a tap on it is no button press. A tab sounds only when
    // it changes the tab or the part, which its handler knows.
    if (button.Name() == "MoveCameraButton" || button.GetComponent<CategoryButton>() != nullptr)
        return;
    GenericInterfaceController::PerformClickActions(button, id);
    if (button.Name() == "BackButton")
        BackButtonPresssed();
}

void CustomizeInterface::BackButtonPresssed() {
    if (lastSelectedPanel)
        lastSelectedPanel->Hide();
    GenericInterfaceController::BackButtonPresssed();
    GoBack();
}

void CustomizeInterface::GoBack() {
    MoveCamera(CameraPosition::Default);
    // The panel was hidden by the caller but is still remembered, so it can drop its change here
    // before the garage opens.
    if (lastSelectedPanel)
        lastSelectedPanel->Revert();
    OpenScreen(GUIInterfaceNames::GarageInterface);
}

} // namespace fc
