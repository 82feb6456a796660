#pragma once

#include <cstdlib>

namespace fc {

/// The number that the environment variable holds, or `fallback` while it is unset or empty: how long, how often or
/// from which seed the long tests play.
inline double EnvNumber(const char* name, double fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::atof(text) : fallback;
}

} // namespace fc
