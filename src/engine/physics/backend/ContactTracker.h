#pragma once

#include "engine/physics/backend/Report.h"

#include <vector>

class btDispatcher;
class btPersistentManifold;

namespace fc::physics {

/// Turns Bullet's contact points into the beginnings, continuations and ends of touches between bodies.
class ContactTracker {
public:
    /// Makes Bullet heed each collider's own layer and material, also inside a compound.
    ContactTracker();

    void Update(btDispatcher& dispatcher, std::vector<Report>& reports);

private:
    struct Touch {
        /// The two bodies' ids, the lower first.
        std::pair<std::uint32_t, std::uint32_t> key;
        float distance;
        bool awake;
        Report report;
    };

    static std::optional<Touch> DeepestTouch(const btPersistentManifold& manifold);

    /// Both sorted by key.
    std::vector<Touch> touches, previous;
};

} // namespace fc::physics
