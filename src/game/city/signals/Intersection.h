#pragma once

#include "engine/scene/Component.h"
#include "game/city/signals/IntersectionRoad.h"

namespace fc {

/// A signalled crossing, on its road tile. Each approach gets green in turn, then all the pedestrians do.
/// Until it is first updated it shows green to every approach.
class Intersection : public Component {
public:
    static constexpr int kYellowSeconds = 3;
    /// A road's phase is drawn from the whole seconds from the least up to, but without, the most; with equal bounds
    /// it is the least.
    static constexpr int kMinGreenSeconds = 10, kMaxGreenSeconds = 10;
    static constexpr int kPeopleCrossingSeconds = 20;

    void OnCreate() override;
    /// Every frame while the player is near.
    void UpdateIntersection();

    /// Ends this phase now and gives the next to the trigger's approach.
    void SetSemaphoreInstant(const IntersectionTriggerSyncronize* trigger);
    /// The same, without the yellow.
    void SetSemaphoreInstantGreen(const IntersectionTriggerSyncronize* trigger);
    /// Lets this phase run out and gives the next to the trigger's approach.
    void SetSemaphoreNextOne(const IntersectionTriggerSyncronize* trigger);
    /// The index of the trigger's approach, or -1.
    int GetPlayerWay(const IntersectionTriggerSyncronize* trigger) const;

    /// In the order of their phases.
    std::vector<IntersectionRoad> intersectionRoads;

private:
    int PeoplePhase() const { return static_cast<int>(intersectionRoads.size()); }
    void SetGreenRoad();
    Routine ChangeRoadColor(int road, IntersectionColors color);
    Routine ChangePeopleColor(int road, IntersectionColors color);

    int currentGreenRoad = 0;
    int carsCrossingTime = kMinGreenSeconds;
    /// Length of this phase, and how much of it has passed.
    float greenTime = 0, currentTime = 0;
    /// How long the colour changes of the next phase will take.
    float currentYellowTime = 0;
};

} // namespace fc
