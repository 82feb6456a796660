#include "engine/core/Global.h"

#include <vector>

namespace fc {
namespace {

std::vector<std::function<void()>>& Actions() {
    // Never freed: without an Engine, globals simply last as long as the process.
    static auto& actions = *new std::vector<std::function<void()>>;
    return actions;
}

} // namespace

void AtShutdown(std::function<void()> action) {
    Actions().push_back(std::move(action));
}

void RunShutdownActions() {
    while (!Actions().empty()) {
        const std::function<void()> action = std::move(Actions().back());
        Actions().pop_back();
        action();
    }
}

} // namespace fc
