/*
 * Turns services.json into settings, starting from the struct's defaults and overwriting a value
 * only when its key is present and usable. A bad key costs a warning and leaves the other keys
 * unaffected. The two lookups below work on the loaded result.
 */
#include "services/ServicesConfig.h"

#include "engine/core/Log.h"
#include "engine/storage/RecordJson.h"
#include "services/web/Web.h"

namespace fc::services {
namespace {

// An absent key is passed over without a warning, since every key is optional.
template <class T>
void ReadKey(const Json& object, const char* key, T& value) {
    if (object.contains(key) && !FromJson(object[key], value))
        Log::Warning("services.json: \"{}\" has the wrong type", key);
}

/// A number outside its range is held to the nearest bound.
template <class T>
void ReadKey(const Json& object, const char* key, T& value, T least, T most) {
    if (!object.contains(key))
        return;
    if (!object[key].is_number()) {
        Log::Warning("services.json: \"{}\" has the wrong type", key);
        return;
    }
    // The number is compared as a double before it is converted to T, so one too large for an int
    // is still held to the bound. For room_delay_ms, 20000 gives 10000 and -5 gives 0.
    const double number = object[key].get<double>();
    if (number < static_cast<double>(least) || number > static_cast<double>(most)) {
        Log::Warning("services.json: \"{}\" is out of its range, {} to {}", key, least, most);
        value = number < static_cast<double>(least) ? least : most;
        return;
    }
    // Without bounds this picks the overload above, which does the conversion.
    ReadKey(object, key, value);
}

/// A link that the browser is not asked to open would leave its button dead, so it counts as not set.
void DropLinksThatNeverOpen(std::map<std::string, std::string>& links) {
    std::erase_if(links, [](const auto& link) {
        if (IsWebLink(link.second))
            return false;
        Log::Warning("services.json: the link \"{}\" is no http(s) address and is ignored", link.first);
        return true;
    });
}

} // namespace

ServicesConfig ServicesConfig::Load(const std::string& path) {
    ServicesConfig config;
    std::string text;
    // Read gives a true result on failure, so an unreadable file ends here with the defaults and
    // no warning.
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
    // Has to follow the reading of links, so that Link can only find addresses that IsWebLink
    // accepts.
    DropLinksThatNeverOpen(config.links);
    ReadKey(object, "cloud_dir", config.cloudDir);
    ReadKey(object, "room_server", config.roomServer);
    ReadKey(object, "room_lost_states", config.roomLostStates, 0.0f, 1.0f);
    ReadKey(object, "room_delay_ms", config.roomDelayMs, 0, kMostRoomDelayMs);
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
    // Trailing slashes go so that the suffix extends the folder's own name: "/a/data/" becomes
    // "/a/data-saved-games", not a folder inside the data folder. A lone "/" is kept.
    while (data.size() > 1 && data.back() == '/')
        data.pop_back();
    return data + "-saved-games";
}

} // namespace fc::services
