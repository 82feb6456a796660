#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

namespace fc {

FC_ENUM(LevelStatus, Start, Complete, Fail);

/// Short design events, whose ids have the form "Area:Event".
class ICustomAnalytics {
public:
    virtual ~ICustomAnalytics() = default;

    virtual void NewDesignEvent(std::string_view message) = 0;
    virtual void NewDesignEvent(std::string_view message, float value) = 0;
    virtual void NewProgressionEvent(LevelStatus levelStatus, std::string_view levelName) = 0;
    virtual void InitializeSDK() = 0;
};

/// Reached through `GameManager::Analytics`.
class AnalyticsManager final : public Component, public ICustomAnalytics {
public:
    void NewDesignEvent(std::string_view message) override;
    void NewDesignEvent(std::string_view message, float value) override;
    void NewProgressionEvent(LevelStatus levelStatus, std::string_view levelName) override;
    /// The service starts by itself on first use; this only brings that forward.
    void InitializeSDK() override;
};

} // namespace fc
