#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

/// Plain lines on standard error. Usable from any thread.
namespace fc::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view line);
/// Lines below this level are not printed.
void SetThreshold(Level level);
/// Also hands every line, printed or not, to the listener; an empty one removes it.
void SetListener(std::function<void(Level, std::string_view)> listener);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace fc::Log
