/*
 * Reads the machine's memory and language once, when a Device is constructed.
 */
#include "engine/core/Device.h"

#include <cstdlib>
#include <unistd.h>

namespace fc {
namespace {

int PhysicalMemoryMb() {
    constexpr long long kBytesPerMb = 1 << 20;
    // Widened before multiplying, so the byte count fits even where long has 32 bits.
    return static_cast<int>(static_cast<long long>(sysconf(_SC_PHYS_PAGES)) * sysconf(_SC_PAGESIZE) / kBytesPerMb);
}

std::string SystemLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // Unset and empty variables both fall through to the next; "fr_CA.UTF-8" gives "fr".
        if (const std::string locale = value ? value : ""; !locale.empty())
            return locale.substr(0, locale.find_first_of("_.@"));
    }
    return {};
}

} // namespace

Device::Device() : memoryMb(PhysicalMemoryMb()), language(SystemLanguage()) {}

} // namespace fc
