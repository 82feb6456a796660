#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

namespace fc {

class RoadVehicle;

FC_ENUM(TriggerSide, Front, Back);

/// On an obstacle detector of a traffic vehicle: hands what enters and leaves it to the vehicle.
class BotTrigger : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Ref<RoadVehicle> genericBot;
    TriggerSide side = TriggerSide::Front;
    /// Watches for bicycles to pass.
    bool byicileDetector = false;
};

} // namespace fc
