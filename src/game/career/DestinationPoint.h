#pragma once

#include "engine/scene/Component.h"

namespace fc {

class GenericMan;

/// A ride marker on the road. The car is "in" it while it is inside the marker's trigger; the template's layer lets
/// only the player's car touch it.
class DestinationPoint : public Component {
public:
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    /// Gives the copy back to its pool.
    virtual void Disable();

    /// Optional: shown above the marker while the car is not in it.
    Ref<GameObject> flagObject;
    bool isInTrigger = false;

protected:
    void SetInTrigger(bool inside);

private:
    /// A car is several colliders; it is in while any of them is.
    int touching = 0;
};

/// The marker beside a waiting client.
class PickupPoint final : public DestinationPoint {
public:
    PickupPoint& Initialize(GenericMan* client);
    /// Also tells a client who still waits that he may walk on.
    void Disable() override;
    /// A client who has stopped waiting, or has been parked, takes his marker with him.
    void Update() override;

    Ref<GenericMan> man;

private:
    /// The client's placement this marker was put down for: once he has been parked, his body may be waiting
    /// elsewhere for another marker.
    int placement = 0;
    bool OwnClientWaits() const;
};

} // namespace fc
