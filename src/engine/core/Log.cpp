/*
 * Sends each line to one logger shared by the whole process, then to the listener if there is one.
 * Both happen under one mutex, which keeps lines from different threads whole and in the same
 * order for both. The listener runs with that lock held, so it must not log or call SetListener
 * itself.
 */
#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <array>
#include <mutex>

namespace fc::Log {
namespace {

struct Output {
    Output() { logger.set_pattern("%T %L %v"); }

    std::mutex mutex;
    // The single-threaded sink does no locking of its own and relies on the mutex above.
    spdlog::logger logger{"farecrest", std::make_shared<spdlog::sinks::stderr_sink_st>()};
    std::function<void(Level, std::string_view)> listener;
};

Output& TheOutput() {
    static Output output;
    return output;
}

spdlog::level::level_enum Translate(Level level) {
    // Indexed by Level, so the order must match its enumerators.
    constexpr std::array kLevels{spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    return kLevels[static_cast<std::size_t>(level)];
}

} // namespace

void Write(Level level, std::string_view line) {
    Output& output = TheOutput();
    const std::scoped_lock lock(output.mutex);
    output.logger.log(Translate(level), line);
    if (output.listener)
        output.listener(level, line);
}

void SetThreshold(Level level) {
    TheOutput().logger.set_level(Translate(level));
}

void SetListener(std::function<void(Level, std::string_view)> listener) {
    const std::scoped_lock lock(TheOutput().mutex);
    TheOutput().listener = std::move(listener);
}

} // namespace fc::Log
