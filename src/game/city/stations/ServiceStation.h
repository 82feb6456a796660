#pragma once

#include "engine/scene/Component.h"

namespace fc {

class Rigidbody;

/// A bay that offers its service once to a car that has come to rest in it. The station's object also carries its
/// Waypoint of the route graph.
class ServiceStation : public Component {
public:
    void Start() override;
    void SwitchLights(bool on);
    /// For towing a car here: the station counts it as served.
    GameObject& GetParkingArea();

    Ref<GameObject> parkingArea;
    /// Optional; shown while the bay is free.
    Ref<GameObject> parkingSign;
    /// Optional.
    Ref<GameObject> lightObj;

protected:
    /// At each check while an unserved car is in the bay; metres a second.
    virtual void OnCarInBay(float /*speed*/) {}
    virtual void OfferService(Rigidbody& car) = 0;

private:
    void CheckForCollisions();

    bool insideStation = false;
};

} // namespace fc
