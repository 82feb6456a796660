#include "engine/storage/RecordJson.h"

namespace fc {

Json ParseJson(std::string_view text) {
    // Copying and printing a value recurse, so depth from outside must be bounded.
    constexpr int kDeepestNesting = 32;
    bool tooDeep = false;
    const auto watchDepth = [&](int depth, Json::parse_event_t, Json&) {
        tooDeep |= depth > kDeepestNesting;
        return true;
    };
    Json json = Json::parse(text, watchDepth, false);
    return tooDeep ? Json(Json::value_t::discarded) : std::move(json);
}

std::string JsonText(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

SaveResult SaveJson(std::string_view fileName, const Json& json) {
    return SaveFile(Paths::Persistent(fileName)).Save(JsonText(json));
}

SaveResult LoadJson(std::string_view fileName, Json& json) {
    return SaveFile(Paths::Persistent(fileName)).Load([&](const std::string& text) {
        json = ParseJson(text);
        return json.is_object();
    });
}

} // namespace fc
