/*
 * Calls the registration function of each area of the content in turn, from the boot scenes to the
 * sounds. Game's constructor runs it before it loads the first scene, because scenes and resources
 * are asked for by name and must be known by then. A new area of content needs its own call here,
 * or its names stay unknown to the engine.
 */
#include "content/Content.h"

#include "content/cars/CarModels.h"

#include "content/boot/BootContent.h"
#include "content/career/RideMarkers.h"
#include "content/cars/cameras/GameplayCameraRigs.h"
#include "content/cars/tuning/EngineTemplates.h"
#include "content/cars/upgrades/Upgrades.h"
#include "content/cities/City.h"
#include "content/cities/CityScenes.h"
#include "content/company/FleetConfig.h"
#include "content/people/PeopleContent.h"
#include "content/props/StreetProps.h"
#include "content/screens/company/CompanyPopups.h"
#include "content/screens/company/StatisticsScreen.h"
#include "content/screens/garage/CustomizeScreens.h"
#include "content/screens/hud/HudScreens.h"
#include "content/screens/menus/MenuScreens.h"
#include "content/screens/online/OnlineScreens.h"
#include "content/screens/platform/AdCards.h"
#include "content/screens/platform/ProfileScreens.h"
#include "content/screens/start/StartScreens.h"
#include "content/sounds/Sounds.h"
#include "content/traffic/TrafficContent.h"
#include "content/weather/Weather.h"

namespace fc::content {

void RegisterContent() {
    // Brings the text table as a reader function, so the file is not opened at this point.
    RegisterBootContent();

    // Cars
    RegisterUpgrades();
    RegisterGameplayCameras();
    RegisterEngineTemplates();
    // Loops over the car and wheel enumerations, so a value added there gets its template without
    // another call.
    RegisterCarModels();

    // Cities
    traffic::RegisterTrafficContent();
    RegisterStreetProps();
    RegisterWeather();
    RegisterCityScenes();
    RegisterCityContent();

    // The fleet
    RegisterFleetConfig();

    // People
    people::RegisterPeople();

    // Rides
    RegisterRideMarkers();

    // Screens
    RegisterStartScreens();
    RegisterHudScreens();
    RegisterAdCards();
    RegisterProfileScreens();
    RegisterMenuScreens();
    RegisterCompanyPopups();
    RegisterStatisticsPopup();
    RegisterOnlineScreens();
    RegisterCustomizeScreens();

    // Sounds
    RegisterSounds();
}

} // namespace fc::content
