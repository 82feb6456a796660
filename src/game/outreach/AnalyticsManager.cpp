/*
 * Passes events straight to the analytics service: a design event goes out under its own text,
 * with any number as "value", while progression shares one event name and carries its status and
 * level as parameters.
 */
#include "game/outreach/AnalyticsManager.h"

#include "services/Services.h"

namespace fc {

void AnalyticsManager::NewDesignEvent(std::string_view message) {
    services::Get().analytics->LogEvent(message, {});
}

void AnalyticsManager::NewDesignEvent(std::string_view message, float value) {
    services::Get().analytics->LogEvent(message, {{"value", value}});
}

void AnalyticsManager::NewProgressionEvent(LevelStatus levelStatus, std::string_view levelName) {
    services::Get().analytics->LogEvent("progression",
                                        {{"status", EnumName(levelStatus)}, {"level", std::string(levelName)}});
}

void AnalyticsManager::InitializeSDK() {
    services::Get();
}

} // namespace fc
