/*
 * Gathers the registrations of the menus in one call: the garage scene, the three full screens and
 * the popups. Each template name is tied to a builder that fills an empty root object, and has to
 * be registered before anything asks for it by that name.
 */
#include "content/screens/menus/MenuScreens.h"

#include "content/garage/GarageScene.h"
#include "content/screens/garage/GarageScreen.h"
#include "content/screens/menus/AboutScreen.h"
#include "content/screens/menus/CitySelection.h"
#include "content/screens/menus/CloudPopups.h"
#include "content/screens/menus/MenuPopups.h"
#include "content/screens/menus/RewardPopups.h"
#include "content/screens/menus/SettingsScreen.h"
#include "content/screens/menus/TitleScreen.h"
#include "engine/scene/Template.h"

namespace fc::content {

void RegisterMenuScreens() {
    RegisterGarageScene();
    RegisterTemplate("Interfaces/TitleScreenInterface", BuildTitleScreen);
    RegisterTemplate("Interfaces/SelectCityInterface", BuildCitySelection);
    RegisterTemplate("Interfaces/GarageInterface", BuildGarageScreen);
    RegisterTemplate("Popups/AboutPopup", BuildAboutPopup);
    RegisterTemplate("Popups/ChallengesPopup", BuildChallengesPopup);
    RegisterTemplate("Popups/DailyRewardPopup", BuildDailyRewardPopup);
    RegisterTemplate("Popups/SettingsPopup", BuildSettingsPopup);
    // These two groups register their own templates, because their builders are private to their
    // files.
    RegisterMenuPopups();
    RegisterCloudPopups();
}

} // namespace fc::content
