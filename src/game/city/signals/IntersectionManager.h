/*
 * Passes the frame update on to a list of intersections that is replaced as a whole; one that
 * drops out keeps its phase and clock until it is listed again.
 */
#pragma once

#include "game/city/signals/Intersection.h"

namespace fc {

/// Runs the signals near the player; all others stand still.
class IntersectionManager : public Component {
public:
    void UpdateActiveIntersections(std::vector<Ref<Intersection>> intersections) {
        activeIntersections = std::move(intersections);
    }

    void UpdateIntersections() {
        // Entries are used without a test, so the list must hold no null.
        for (const Ref<Intersection>& intersection : activeIntersections)
            intersection->UpdateIntersection();
    }

    const std::vector<Ref<Intersection>>& ActiveIntersections() const { return activeIntersections; }

private:
    std::vector<Ref<Intersection>> activeIntersections;
};

} // namespace fc
