#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace fc::services {

/// Values that can be changed without a new release. Fetched values take effect only once they are activated,
/// and then stay in effect across runs until the next activation.
class RemoteConfig {
public:
    struct FetchOutcome {
        bool fetched = false;
        /// Why nothing came, when that is known.
        std::string failure;
    };

    virtual ~RemoteConfig() = default;

    /// Values, written as texts, for the keys that no activation has set.
    virtual void SetDefaults(std::map<std::string, std::string> defaults) = 0;
    /// `done` is told whether fresh values came. It runs on the main thread in a later frame.
    virtual void Fetch(std::function<void(const FetchOutcome&)> done) = 0;
    virtual void Activate() = 0;

    // Each is empty when the key has no value or default, or cannot be read in that type.
    virtual std::optional<std::string> GetText(const std::string& key) const = 0;
    virtual std::optional<double> GetDouble(const std::string& key) const = 0;
    virtual std::optional<std::int64_t> GetInteger(const std::string& key) const = 0;
    virtual std::optional<bool> GetBool(const std::string& key) const = 0;
};

} // namespace fc::services
