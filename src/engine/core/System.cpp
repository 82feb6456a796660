#include "engine/core/System.h"

#include "engine/core/Fault.h"

#include <algorithm>
#include <vector>

namespace fc {
namespace {

// A system that has ended leaves a null behind, so that the loop over them can go on.
std::vector<System*> systems;

} // namespace

System::System() {
    systems.push_back(this);
}

System::~System() {
    *std::ranges::find(systems, this) = nullptr;
}

void System::RunAll(Phase phase) {
    std::erase(systems, nullptr);
    for (std::size_t i = 0; i < systems.size(); ++i)
        if (systems[i])
            Guarded([&] { systems[i]->Run(phase); });
}

} // namespace fc
