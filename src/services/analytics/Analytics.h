#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace fc::services {

struct EventParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;

    bool operator==(const EventParameter&) const = default;
};

using EventParameters = std::vector<EventParameter>;

/// Where events about play go. Sending never fails as far as the caller can tell.
class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void LogEvent(std::string_view name, const EventParameters& parameters) = 0;
};

} // namespace fc::services
