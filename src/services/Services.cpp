/*
 * Builds the one set of services the game uses, with implementations that run locally or on
 * addresses from services.json. The settings are loaded first and handed to the services that need
 * them.
 */
#include "services/Services.h"

#include "engine/core/Global.h"
#include "engine/core/Paths.h"
#include "services/ads/HouseAds.h"
#include "services/analytics/AnalyticsFile.h"
#include "services/desktop/LinuxDesktop.h"
#include "services/game_services/LocalProfile.h"
#include "services/notifications/DesktopNotifications.h"
#include "services/remote_config/UrlRemoteConfig.h"
#include "services/saved_games/FolderSavedGames.h"
#include "services/web/CurlWeb.h"

namespace fc::services {

// Members are initialised in the order the struct declares them, so config must stay declared
// before the services that read it here. Moving it down would pass them settings that are not yet
// constructed.
Services::Services()
    : config(ServicesConfig::Load(Paths::Persistent("services.json"))), web(std::make_unique<CurlWeb>()),
      desktop(std::make_unique<LinuxDesktop>(config.Link("rate"))),
      analytics(std::make_unique<AnalyticsFile>(Paths::Persistent("analytics.jsonl"))),
      remoteConfig(std::make_unique<UrlRemoteConfig>(config.remoteConfigUrl)),
      ads(std::make_unique<HouseAds>(config.interstitials)), consent(std::make_unique<NoConsentNeeded>()),
      gameServices(std::make_unique<LocalProfile>()), notifications(std::make_unique<DesktopNotifications>()),
      savedGames(std::make_unique<FolderSavedGames>(config.SavedGamesFolder())) {}

Services& Get() {
    return Global<Services>();
}

} // namespace fc::services
