/*
 * Fetches a JSON object of settings from one address and serves its values as texts or typed
 * values. An answer is first held in fetched, and Activate moves it to active and saves it for
 * later runs. Lookups try active before defaults, so a fetch alone changes nothing the game reads.
 */
#include "services/remote_config/UrlRemoteConfig.h"

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/storage/RecordJson.h"
#include "services/Services.h"

#include <variant>

namespace fc::services {
namespace {

constexpr char kFileName[] = "ActiveRemoteConfig";
constexpr std::size_t kMaxAnswerBytes = 64 * 1024;

// The saved form of an activation. The address is kept with the values to show where they came
// from.
struct Activation {
    std::string url;
    std::map<std::string, std::string> values;
};
FC_RECORD(Activation, url, values)

/// The values, or why there are none.
std::variant<std::map<std::string, std::string>, std::string> ReadValues(const WebResponse& response) {
    const Json object = ParseJson(response.body);
    if (!object.is_object())
        return response.Ok() ? std::string("the answer is not a JSON object") : response.error;
    std::map<std::string, std::string> values;
    // Texts are stored bare and everything else as JSON, so "blue" stays blue, 5 becomes "5" and
    // true becomes "true".
    for (const auto& entry : object.items())
        values[entry.key()] = entry.value().is_string() ? entry.value().get<std::string>() : JsonText(entry.value());
    return values;
}

} // namespace

UrlRemoteConfig::UrlRemoteConfig(std::string address) : url(std::move(address)) {
    // Values saved under another address are not taken over, so changing the address brings back
    // the defaults until the next activation.
    if (Activation earlier; !url.empty() && LoadRecord(kFileName, earlier) && earlier.url == url)
        active = std::move(earlier.values);
}

void UrlRemoteConfig::SetDefaults(std::map<std::string, std::string> values) {
    defaults = std::move(values);
}

void UrlRemoteConfig::Fetch(std::function<void(const FetchOutcome&)> done) {
    if (url.empty()) {
        // Posted instead of called, so that done does not run inside Fetch here either.
        mainThread.Post([done = std::move(done)] { done({.failure = "services.json sets no remote_config_url"}); });
        return;
    }
    // The namespace is spelled out because the class has a Get of its own, which would hide the
    // function.
    services::Get().web->Get(url, kMaxAnswerBytes,
                             WhileAlive(this, [this, done = std::move(done)](const WebResponse& response) {
                                 auto values = ReadValues(response);
                                 if (auto* failure = std::get_if<std::string>(&values)) {
                                     // A failed fetch also discards an earlier answer that was not
                                     // yet activated, so Activate then does nothing.
                                     fetched.reset();
                                     done({.failure = std::move(*failure)});
                                     return;
                                 }
                                 fetched = std::move(std::get<Values>(values));
                                 done({.fetched = true});
                             }));
}

void UrlRemoteConfig::Activate() {
    if (!fetched)
        return;
    // The exchange empties fetched, so a second Activate without a new fetch has no effect. The
    // whole map is replaced: a key missing from the new answer falls back to its default.
    active = *std::exchange(fetched, std::nullopt);
    if (const SaveResult result = SaveRecord(kFileName, Activation{url, active}); !result)
        Log::Error("{}", result.message);
}

std::optional<std::string> UrlRemoteConfig::GetText(const std::string& key) const {
    for (const Values* values : {&active, &defaults})
        if (const auto value = values->find(key); value != values->end())
            return value->second;
    return std::nullopt;
}

template <class T>
std::optional<T> UrlRemoteConfig::Get(const std::string& key) const {
    // The stored text is parsed again as JSON, so "2.5" can be read as a double, while a plain
    // word such as blue is not valid JSON and gives nothing.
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
