/*
 * Writes each event as one JSON line at the end of a file, which is opened anew for every event.
 * Before writing, a file that the line would push over the limit is renamed.
 */
#include "services/analytics/AnalyticsFile.h"

#include "engine/core/Log.h"
#include "engine/storage/RecordJson.h"

#include <filesystem>
#include <fstream>

namespace fc::services {
namespace {

std::string ToJsonLine(std::string_view name, const EventParameters& parameters) {
    Json params = Json::object();
    // Parameters become keys of one object, so the later of two with the same name wins.
    for (const EventParameter& parameter : parameters)
        std::visit([&](const auto& value) { params[parameter.name] = value; }, parameter.value);
    const Json line = {{"event", name}, {"params", params}};
    return JsonText(line) + '\n';
}

} // namespace

AnalyticsFile::AnalyticsFile(std::string path, std::size_t maxBytes) : path(std::move(path)), maxBytes(maxBytes) {}

void AnalyticsFile::LogEvent(std::string_view name, const EventParameters& parameters) {
    const std::string line = ToJsonLine(name, parameters);

    std::error_code error;
    const std::uintmax_t bytes = std::filesystem::file_size(path, error);
    // A missing file sets the error and has no usable size, so it is tested first. With a limit of
    // 524288, a file of 524200 bytes and a line of 100 make 524300, and the file is renamed.
    if (!error && bytes + line.size() > maxBytes)
        std::filesystem::rename(path, path + ".old", error);

    std::ofstream file(path, std::ios::app);
    if (!(file << line << std::flush))
        Log::Error("The event {} could not be written to {}", name, path);
}

} // namespace fc::services
