#include "drive/Reports.h"

#include "engine/core/Screen.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Inspector.h"
#include "game/core/screens/AssetsLoaderManager.h"
#include "game/core/screens/GenericPopup.h"
#include "game/core/state/GameStatusTracker.h"
#include "game/garage/GarageManager.h"

namespace fc::drive {
namespace {

Json ScreenName() {
    const auto* loader = GameObject::FindComponent<AssetsLoaderManager>();
    const GameObject* screen = loader ? loader->GetCurrentInterface() : nullptr;
    return screen ? Json(screen->Name()) : Json();
}

Json PopupNames() {
    Json names = Json::array();
    for (const GenericPopup* popup : GameObject::FindComponents<GenericPopup>())
        names.push_back(popup->Owner().Name());
    return names;
}

/// In the showroom, the car on show.
Json ShowroomCar() {
    const GarageManager* garage = GarageManager::Instance();
    return garage && garage->ActiveCar() ? Json{{"name", EnumName(garage->CurrentCar())}} : Json();
}

} // namespace

Json ReportState() {
    auto* status = GameObject::FindComponent<GameStatusTracker>();
    return {{"scene", Scenes::Main()},
            {"screen", ScreenName()},
            {"popups", PopupNames()},
            {"money", status ? Json(status->TotalMoney()) : Json()},
            {"coins", status ? Json(status->TotalCoins()) : Json()},
            {"xp", status ? Json(status->TotalXP()) : Json()},
            {"missing", Resources::Missing()},
            {"faults", FaultCount()},
            {"car", ShowroomCar()},
            {"level", nullptr},
            {"ride", nullptr}};
}

Json ReportWidgets() {
    Json widgets = Json::array();
    for (const ui::WidgetInfo& widget : ui::VisibleWidgets()) {
        const ui::Box& box = widget.box;
        widgets.push_back({{"name", widget.name},
                           {"rect",
                            {RoundToInt(box.min.x), Screen::Height() - RoundToInt(box.max.y), RoundToInt(box.Size().x),
                             RoundToInt(box.Size().y)}},
                           {"text", widget.text},
                           {"pressable", widget.pressable},
                           {"clipped", widget.clipped},
                           {"missing_glyphs", widget.missingGlyphs}});
    }
    return widgets;
}

} // namespace fc::drive
