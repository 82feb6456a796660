#pragma once

#include "services/ServicesConfig.h"
#include "services/ads/Ads.h"
#include "services/ads/Consent.h"
#include "services/analytics/Analytics.h"
#include "services/desktop/Desktop.h"
#include "services/game_services/GameServices.h"
#include "services/notifications/Notifications.h"
#include "services/remote_config/RemoteConfig.h"
#include "services/saved_games/SavedGames.h"
#include "services/web/Web.h"

#include <memory>

namespace fc::services {

/// The outside world of one run. A port to another platform, or a test, replaces members before the game uses them.
struct Services {
    /// Reads `services.json` and makes the implementations that need no account.
    Services();

    ServicesConfig config;
    std::unique_ptr<Web> web;
    std::unique_ptr<Desktop> desktop;
    std::unique_ptr<Analytics> analytics;
    std::unique_ptr<RemoteConfig> remoteConfig;
    std::unique_ptr<Ads> ads;
    std::unique_ptr<Consent> consent;
    std::unique_ptr<GameServices> gameServices;
    std::unique_ptr<Notifications> notifications;
    std::unique_ptr<SavedGames> savedGames;
};

/// Made on first use; ends with the engine.
Services& Get();

} // namespace fc::services
