#pragma once

#include <exception>
#include <string_view>

// A fault is a programming error met while running. It abandons the hook, routine or handler in which it happened,
// is logged with its call stack and counted, and the game carries on. Any fault fails a test.

namespace fc {

[[noreturn]] void ThrowFault(std::string_view what);
void ReportFault(const std::exception& fault);
/// Since the process started.
int FaultCount();

/// Runs a call from the engine into game code.
template <class Call>
void Guarded(Call&& call) {
    try {
        call();
    } catch (const std::exception& fault) {
        ReportFault(fault);
    }
}

} // namespace fc
