/*
 * Turns a press on a button into an input setting by looking the button's name up in a table, then
 * closes and lets a running level pick up the change. The setting is stored before the level is
 * told to update its input.
 */
#include "game/menus/ControlSelectPopup.h"

#include "engine/ui/widgets/Text.h"
#include "game/city/level/LevelManager.h"
#include "game/core/settings/SettingsManager.h"
#include "game/core/text/TextLoaderManager.h"
#include "game/core/widgets/WidgetSetters.h"

namespace fc {
using widgets::SetText;
namespace {

// The names must match the button objects exactly, since they are compared as whole strings.
constexpr std::pair<std::string_view, InputOptions> kChoices[] = {
    {"ArrowsRight", InputOptions::ArrowsRight}, {"ArrowsLeft", InputOptions::ArrowsLeft},
    {"SteerLeft", InputOptions::WheelLeft},     {"SteerRight", InputOptions::WheelRight},
    {"TiltRight", InputOptions::TiltRight},     {"TiltLeft", InputOptions::TiltLeft},
};

} // namespace

void ControlSelectPopup::Start() {
    GenericPopup::Start();
    SetText(title, TextLoaderManager::GetText(TextIds::SelectControl));
}

void ControlSelectPopup::PerformClickActions(GameObject& button, int id) {
    GenericPopup::PerformClickActions(button, id);
    // Any other button leaves the setting as it was.
    for (const auto& [name, input] : kChoices)
        if (button.Name() == name)
            SettingsManager().SetSelectedInput(input);
    ClosePopup();
    // With no level there is nothing to refresh, and the stored setting is the only effect.
    if (LevelManager* level = LevelManager::Instance())
        level->UpdateInput();
}

} // namespace fc
