/*
 * Keeps one shared record of the paths whose last reported save failed, with the reason of the
 * latest failure. Report updates it, Trouble reads it.
 */
#include "engine/storage/SaveHealth.h"

#include "engine/core/Global.h"

#include <set>

namespace fc::SaveHealth {
namespace {

struct Health {
    std::set<std::string> failing;
    SaveTrouble latest = SaveTrouble::None;
};

Health& State() {
    return Global<Health>();
}

} // namespace

SaveTrouble TroubleOf(std::error_code error) {
    if (!error)
        return SaveTrouble::None;
    // A used-up quota counts as a full disk.
    if (error == std::errc::no_space_on_device || error.value() == EDQUOT)
        return SaveTrouble::DiskFull;
    if (error == std::errc::read_only_file_system || error == std::errc::permission_denied ||
        error == std::errc::operation_not_permitted)
        return SaveTrouble::ReadOnly;
    return SaveTrouble::Other;
}

void Report(const std::string& path, std::error_code error) {
    Health& health = State();
    if (!error) {
        // Leaves `latest` alone: if A fails as DiskFull, then B as ReadOnly, and B recovers,
        // Trouble still gives ReadOnly until A succeeds.
        health.failing.erase(path);
        return;
    }
    health.failing.insert(path);
    health.latest = TroubleOf(error);
}

SaveTrouble Trouble() {
    const Health& health = State();
    return health.failing.empty() ? SaveTrouble::None : health.latest;
}

} // namespace fc::SaveHealth
