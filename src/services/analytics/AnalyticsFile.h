#pragma once

#include "services/analytics/Analytics.h"

namespace fc::services {

/// Appends each event to a file as a line of JSON. A full file becomes `<path>.old`, replacing the one before.
class AnalyticsFile final : public Analytics {
public:
    static constexpr std::size_t kDefaultMaxBytes = 512 * 1024;

    explicit AnalyticsFile(std::string path, std::size_t maxBytes = kDefaultMaxBytes);

    void LogEvent(std::string_view name, const EventParameters& parameters) override;

private:
    std::string path;
    std::size_t maxBytes;
};

} // namespace fc::services
