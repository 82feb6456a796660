/*
 * Switches the level's lightmap when the popup is enabled, then closes the popup again.
 */
#include "game/menus/LightMapSwitchPopup.h"

#include "game/city/level/LevelManager.h"

namespace fc {

void LightMapSwitchPopup::EnablePopup() {
    GenericPopup::EnablePopup();
    if (LevelManager* level = LevelManager::Instance())
        level->ChangeLightmap();
    ClosePopup();
}

} // namespace fc
