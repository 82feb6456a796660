#include "services/ServicesConfig.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace fc::services {
namespace {

template <class T>
void ReadKey(const nlohmann::json& object, const char* key, T& value) {
    try {
        value = object.value(key, value);
    } catch (const nlohmann::json::type_error&) {
        Log::Warning("services.json: \"{}\" has the wrong type and is ignored", key);
    }
}

} // namespace

ServicesConfig ServicesConfig::Load(const std::string& path) {
    ServicesConfig config;
    std::ifstream file(path);
    if (file.peek() == std::ifstream::traits_type::eof())
        return config;

    const auto object = nlohmann::json::parse(file, nullptr, /*allow_exceptions=*/false);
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
    return config;
}

std::string ServicesConfig::Link(const std::string& name) const {
    const auto link = links.find(name);
    return link != links.end() ? link->second : std::string();
}

} // namespace fc::services
