#include "services/ServicesConfig.h"

#include "engine/core/Log.h"
#include "engine/storage/RecordJson.h"

namespace fc::services {
namespace {

template <class T>
void ReadKey(const Json& object, const char* key, T& value) {
    if (object.contains(key) && !FromJson(object[key], value))
        Log::Warning("services.json: \"{}\" has the wrong type", key);
}

} // namespace

ServicesConfig ServicesConfig::Load(const std::string& path) {
    ServicesConfig config;
    std::string text;
    if (Disk::Real().Read(path, text))
        return config;

    const Json object = ParseJson(text);
    if (!object.is_object()) {
        Log::Warning("{} is not a JSON object and is ignored", path);
        return config;
    }
    ReadKey(object, "remote_config_url", config.remoteConfigUrl);
    ReadKey(object, "interstitials", config.interstitials);
    ReadKey(object, "promo_url", config.promoUrl);
    ReadKey(object, "links", config.links);
    ReadKey(object, "cloud_dir", config.cloudDir);
    ReadKey(object, "room_server", config.roomServer);
    ReadKey(object, "room_lost_states", config.roomLostStates);
    ReadKey(object, "room_delay_ms", config.roomDelayMs);
    return config;
}

std::string ServicesConfig::Link(const std::string& name) const {
    const auto link = links.find(name);
    return link != links.end() ? link->second : std::string();
}

std::string ServicesConfig::SavedGamesFolder() const {
    if (!cloudDir.empty())
        return cloudDir;
    std::string data = Paths::Persistent();
    while (data.size() > 1 && data.back() == '/')
        data.pop_back();
    return data + "-saved-games";
}

} // namespace fc::services
