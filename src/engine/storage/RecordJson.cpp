/*
 * Joins JSON values to save files in the player's data folder. Text is checked for depth before it
 * is parsed, and loads, saves and new batches first see to it that an interrupted batch is
 * finished.
 */
#include "engine/storage/RecordJson.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"

namespace fc {
namespace {

/// Copying and printing a value recurse, so depth from outside must be bounded.
bool IsNestedTooDeep(std::string_view text) {
    constexpr int kDeepestNesting = 32;
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size() && depth <= kDeepestNesting; ++i) {
        // Brackets inside strings don't count, and a backslash there skips the next character, so
        // an escaped quote doesn't end the string. The 33rd open bracket stops the scan.
        if (text[i] == '"')
            inString = !inString;
        else if (inString && text[i] == '\\')
            ++i;
        else if (!inString && (text[i] == '[' || text[i] == '{'))
            ++depth;
        else if (!inString && (text[i] == ']' || text[i] == '}'))
            --depth;
    }
    return depth > kDeepestNesting;
}

constexpr std::string_view kBatchJournal = "SaveBatch";

/// A batch that a crash interrupted is finished before any record of this run is read or written.
void RecoverOnce() {
    struct Recovered {
        bool done = false;
    };
    // The open batch is tested first, so returning for it doesn't use up the single recovery. The
    // flag is set before recovering, so a failure isn't retried.
    if (SaveBatch::Open() || std::exchange(Global<Recovered>().done, true))
        return;
    if (const SaveResult result = SaveBatch::Recover(Paths::Persistent(kBatchJournal)); !result)
        Log::Error("{}", result.message);
}

} // namespace

// The comma runs recovery before the base constructor opens the batch; afterwards RecoverOnce
// would return at once.
RecordBatch::RecordBatch() : SaveBatch((RecoverOnce(), Paths::Persistent(kBatchJournal))) {}

Json ParseJson(std::string_view text) {
    return IsNestedTooDeep(text) ? Json(Json::value_t::discarded) : Json::parse(text, nullptr, false);
}

std::string JsonText(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

SaveResult SaveJson(std::string_view fileName, const Json& json) {
    RecoverOnce();
    return SaveFile(Paths::Persistent(fileName)).Save(JsonText(json));
}

SaveResult LoadJson(std::string_view fileName, Json& json) {
    RecoverOnce();
    return SaveFile(Paths::Persistent(fileName)).Load([&](const std::string& text) {
        // Each copy tried overwrites the value, even one that is then refused.
        json = ParseJson(text);
        return json.is_object();
    });
}

} // namespace fc
