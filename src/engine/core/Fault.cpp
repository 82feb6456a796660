/*
 * Throws faults with the call stack written into their message, and logs and counts them once they
 * are caught. ThrowFault reads the counter that ReportFault raises, so costly stacks and log lines
 * both end at the same limit.
 */
#include "engine/core/Fault.h"

#include "engine/core/Log.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace fc {
namespace {

// A fault in an update comes back every frame; the first few say all there is to say.
constexpr int kMostLoggedFaults = 25;
constexpr std::size_t kLongestSymbol = 140;

int faultCount = 0;

std::string CallStack() {
    std::array<void*, 12> frames{};
    const int depth = backtrace(frames.data(), static_cast<int>(frames.size()));
    std::string text;
    // Leaves out the innermost frame, where the stack is taken.
    for (int i = 1; i < depth; ++i) {
        Dl_info info{};
        if (dladdr(frames[i], &info) == 0)
            continue;
        // The demangler allocates its result with malloc, hence free. It gives null for a name
        // that is not a mangled C++ one, and the line then shows only the offset.
        const std::unique_ptr<char, decltype(&std::free)> name(
            info.dli_sname ? abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, nullptr) : nullptr, &std::free);
        // Relative to where the module was loaded, so it stays the same from run to run.
        const auto offset = static_cast<char*>(frames[i]) - static_cast<char*>(info.dli_fbase);
        text += fmt::format("\n    {:#x} {:.{}}", offset, name ? name.get() : "", kLongestSymbol);
    }
    return text;
}

} // namespace

void ThrowFault(std::string_view what) {
    throw std::logic_error(std::string(what) + (faultCount < kMostLoggedFaults ? CallStack() : ""));
}

void ReportFault(const std::exception& fault) {
    // Counting goes on past the limit, so FaultCount stays exact.
    if (++faultCount <= kMostLoggedFaults)
        Log::Error("Fault: {}", fault.what());
}

int FaultCount() {
    return faultCount;
}

} // namespace fc
