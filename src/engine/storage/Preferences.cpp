/*
 * Keeps all values in one JSON object, which is loaded when the store is constructed. Getters look
 * only at that object; setters change it and then write it out whole.
 */
#include "engine/storage/Preferences.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/storage/RecordJson.h"

namespace fc::Preferences {
namespace {

constexpr std::string_view kFileName = "Preferences";

struct Store {
    Store() {
        // A failed load may leave a null or discarded value behind, so the store starts over with
        // an empty object.
        if (!LoadJson(kFileName, values))
            values = Json::object();
    }

    Json values;
};

template <class T>
T Get(std::string_view key, T value) {
    const Json& values = Global<Store>().values;
    // The fallback doubles as the target: FromJson leaves it untouched on a mismatch, so GetInt
    // with fallback 5 on a stored "abc" returns 5.
    if (const auto found = values.find(key); found != values.end())
        FromJson(*found, value);
    return value;
}

void Set(std::string_view key, const Json& value) {
    Json& values = Global<Store>().values;
    // The exchange stores the new value and yields the old one; an equal value needs no write. A
    // new key starts as null, which differs from any number or string.
    if (std::exchange(values[std::string(key)], value) == value)
        return;
    if (const SaveResult result = SaveJson(kFileName, values); !result)
        Log::Error("{}", result.message);
}

} // namespace

bool Has(std::string_view key) {
    return Global<Store>().values.contains(key);
}

int GetInt(std::string_view key, int ifAbsent) {
    return Get(key, ifAbsent);
}

float GetFloat(std::string_view key, float ifAbsent) {
    return Get(key, ifAbsent);
}

std::string GetString(std::string_view key, std::string ifAbsent) {
    return Get(key, std::move(ifAbsent));
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, value);
}

} // namespace fc::Preferences
