#include "services/remote_config/UrlRemoteConfig.h"

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/storage/RecordJson.h"
#include "services/Services.h"

namespace fc::services {
namespace {

constexpr char kFileName[] = "ActiveRemoteConfig";
constexpr std::size_t kMaxAnswerBytes = 64 * 1024;

struct Activation {
    std::string url;
    std::map<std::string, std::string> values;
};
FC_RECORD(Activation, url, values)

std::optional<std::map<std::string, std::string>> ReadValues(const WebResponse& response) {
    const Json object = ParseJson(response.body);
    if (!object.is_object()) {
        Log::Warning("No remote configuration: {}", response.Ok() ? "the answer is not a JSON object" : response.error);
        return std::nullopt;
    }
    std::map<std::string, std::string> values;
    for (const auto& entry : object.items())
        values[entry.key()] = entry.value().is_string() ? entry.value().get<std::string>() : JsonText(entry.value());
    return values;
}

} // namespace

UrlRemoteConfig::UrlRemoteConfig(std::string address) : url(std::move(address)) {
    if (Activation earlier; !url.empty() && LoadRecord(kFileName, earlier) && earlier.url == url)
        active = std::move(earlier.values);
}

void UrlRemoteConfig::Fetch(std::function<void(bool)> done) {
    if (url.empty()) {
        mainThread.Post([done = std::move(done)] { done(false); });
        return;
    }
    services::Get().web->Get(url, kMaxAnswerBytes,
                             WhileAlive(this, [this, done = std::move(done)](const WebResponse& response) {
                                 fetched = ReadValues(response);
                                 done(fetched.has_value());
                             }));
}

void UrlRemoteConfig::Activate() {
    if (!fetched)
        return;
    active = *std::exchange(fetched, std::nullopt);
    if (const SaveResult result = SaveRecord(kFileName, Activation{url, active}); !result)
        Log::Error("{}", result.message);
}

std::optional<std::string> UrlRemoteConfig::GetText(const std::string& key) const {
    const auto value = active.find(key);
    return value != active.end() ? std::optional(value->second) : std::nullopt;
}

template <class T>
std::optional<T> UrlRemoteConfig::Get(const std::string& key) const {
    T value{};
    return FromJson(ParseJson(GetText(key).value_or("")), value) ? std::optional(value) : std::nullopt;
}

std::optional<double> UrlRemoteConfig::GetDouble(const std::string& key) const {
    return Get<double>(key);
}

std::optional<std::int64_t> UrlRemoteConfig::GetInteger(const std::string& key) const {
    return Get<std::int64_t>(key);
}

std::optional<bool> UrlRemoteConfig::GetBool(const std::string& key) const {
    return Get<bool>(key);
}

} // namespace fc::services
