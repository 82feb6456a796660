#pragma once

#include "engine/core/MainThreadQueue.h"
#include "engine/core/Ref.h"
#include "services/remote_config/RemoteConfig.h"

#include <map>

namespace fc::services {

/// Fetches one JSON object from an address. A value may be written in its own type or as a text: 2, "2", [] and "[]"
/// are all understood.
class UrlRemoteConfig final : public RemoteConfig, public Tracked {
public:
    /// Takes up the values that an earlier run activated from the same address. With no address, every fetch fails.
    explicit UrlRemoteConfig(std::string address);

    void SetDefaults(std::map<std::string, std::string> values) override;
    void Fetch(std::function<void(const FetchOutcome&)> done) override;
    void Activate() override;

    std::optional<std::string> GetText(const std::string& key) const override;
    std::optional<double> GetDouble(const std::string& key) const override;
    std::optional<std::int64_t> GetInteger(const std::string& key) const override;
    std::optional<bool> GetBool(const std::string& key) const override;

private:
    using Values = std::map<std::string, std::string>;

    template <class T>
    std::optional<T> Get(const std::string& key) const;

    std::string url;
    Values defaults;
    Values active;
    std::optional<Values> fetched;
    MainThreadQueue mainThread;
};

} // namespace fc::services
