#pragma once

#include "game/traffic/RoadVehicle.h"

namespace fc {

class ManScriptRagdoll;
class Material;
class MeshRenderer;

/// A traffic vehicle on two wheels, with a rider made for each spawn. When the player hits it the rider turns
/// see-through for a moment.
class TwoWheelVehicle : public RoadVehicle {
public:
    static constexpr float kSeeThroughSeconds = 2;
    static constexpr float kSeeThroughAlpha = 0.35f;

    void Initialize(Waypoint* firstWaypoint, bool isNight, bool isRaining, QualityLevel quality) override;
    bool Move() override;
    void Drive(float acc) override;
    void RemoveBot() override;
    void RemoveManToPrepareRagdoll() override;
    void HandleCollision(const Collision& collision) override;
    void FixedUpdate() override;
    void OnDestroy() override;

    /// Makes a rider and seats it under `ragdollHolder`. The targets are for the rider's body and head, if any.
    virtual void InstantiateRagdoll(GameObject* bodyTarget, GameObject* headTarget);

    GameObject* Rider() const { return newRagdollObject; }
    bool RiderSeeThrough() const { return disableTime > 0; }
    /// The rider's renderers while see-through.
    std::size_t SeeThroughCount() const { return renderers.size(); }

    Ref<GameObject> ragdollHolder;

protected:
    void EndSeeThrough();

    Ref<GameObject> newRagdollObject;
    /// The rider's body, dressed at each spawn.
    Ref<ManScriptRagdoll> ragdoll;
    Ref<RaycastWheelSimple> wheelFront;

private:
    struct SeeThrough {
        Ref<MeshRenderer> renderer;
        std::vector<std::shared_ptr<Material>> materials;
        Color tint;
        bool hidden = false;
    };
    std::vector<SeeThrough> renderers;
    double disableTime = 0;
};

} // namespace fc
