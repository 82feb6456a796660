#pragma once

#include "engine/core/Color.h"
#include "engine/render/mesh/MeshBuilder.h"
#include "engine/scene/GameObject.h"
#include "game/core/GameEnums.h"
#include "game/core/GameLayers.h"

#include <vector>

namespace fc {
class MeshRenderer;
class RoadVehicle;
} // namespace fc

namespace fc::content::traffic {

/// A traffic vehicle's measurements in car space: metres from the ground midway between the axles, z forward.
struct Frame {
    float width = 1.8f, height = 1.45f;
    /// z of the foremost and rearmost points.
    float nose = 2.2f, tail = -2.2f;
    float clearance = 0.2f;
    float wheelRadius = 0.32f, wheelWidth = 0.22f;
    /// From tyre centre to tyre centre; 0 for a two-wheeler.
    float track = 1.55f;
    /// z of each axle, the steered one first.
    std::vector<float> axles{1.35f, -1.35f};
    float mass = 1200;
    /// The speed that full throttle would reach against the drag, in m/s; it never gets there.
    float flatOutSpeed = 21;
    /// The engine's sound; none without cylinders.
    int cylinders = 4;
    float idleHz = 28;
    /// Of the body: "Bots", or "Bycicle" for a bicycle.
    int layer = GameLayers::botsLayer;
};

/// One lit patch of a lamp, in car space.
struct LampSpot {
    Vec3 centre;
    Vec2 size;
    /// Which way it shines: forwards, backwards or sideways.
    Vec3 facing;
};

/// A traffic vehicle while it is being built: one skinned mesh, whose bones are the parts that turn or switch, so
/// that the whole vehicle is a single draw call.
class VehicleBuild {
public:
    explicit VehicleBuild(GameObject& root) : root(root) {}

    /// Everything added to the mesh from now on follows this object, until the next call. Points are in the root's
    /// space.
    MeshBuilder& OnBone(GameObject& bone);
    /// The same, with points in the bone's own space until the scope ends: `auto scope = build.mesh.Scoped();`.
    MeshBuilder& InBone(GameObject& bone);
    MeshBuilder& OnBody() { return OnBone(root); }
    /// A switched lamp: lit patches and a halo for each, hidden with its object.
    GameObject& AddLamp(GameObject& parent, std::string name, const std::vector<LampSpot>& spots, Color color,
                        float haloStrength, float haloRadius);
    /// Draws a wheel on its graphic object, round its x axis.
    void AddWheel(GameObject& graphic, float radius, float width, Color hub);
    /// Makes the renderer. The paint shows where the vertices have paint, tinted by the renderer.
    MeshRenderer& Finish();

    GameObject& root;
    MeshBuilder mesh;

private:
    std::vector<GameObject*> bones{&root};
};

/// The working parts of every traffic vehicle: body, wheels, bumper point, detectors, shadow and engine. `T` is its
/// RoadVehicle. Lamps are the caller's.
template <class T>
T& RigVehicle(VehicleBuild& build, const Frame& frame);

/// The colliders, wheels and detectors, for RigVehicle.
void RigParts(VehicleBuild& build, const Frame& frame, RoadVehicle& vehicle);

template <class T>
T& RigVehicle(VehicleBuild& build, const Frame& frame) {
    T& vehicle = build.root.AddComponent<T>();
    RigParts(build, frame, vehicle);
    return vehicle;
}

/// Traffic of every kind drives in every city.
std::vector<GameCities> EveryCity();

/// The paints of ordinary traffic: mostly greys, whites and dark colours, with a few bright ones.
const std::vector<Color>& TrafficPaints();

} // namespace fc::content::traffic
