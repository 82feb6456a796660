#include "content/traffic/CarLamps.h"

#include "content/cars/CarMaterials.h"
#include "content/cars/body/Body.h"
#include "content/cars/exterior/Lamps.h"
#include "content/traffic/TrafficRig.h"
#include "engine/render/effects/Halo.h"
#include "engine/scene/GameObject.h"
#include "game/traffic/RoadVehicle.h"

namespace fc::content::traffic {
namespace {

struct Glow {
    Color color;
    float emission, haloStrength, haloRadius, lift;
};

/// Lit copies of the lenses, a little proud of them, on a bone of their own.
GameObject& LensLamp(VehicleBuild& build, GameObject& parent, std::string name, const cars::Surface& rightHalf,
                     bool mirrored, bool both, const Glow& glow) {
    GameObject& lamp = parent.CreateChild(std::move(name));
    Halo& halo = lamp.AddComponent<Halo>();
    auto scope = build.mesh.Scoped();
    build.OnBone(lamp).SetColor(glow.color).SetEmission(glow.emission).SetPaint(0).SetGloss(0);
    std::vector<cars::Surface> halves;
    if (both || !mirrored)
        halves.push_back(rightHalf);
    if (both || mirrored)
        halves.push_back(rightHalf.Mirrored());
    for (cars::Surface& half : halves) {
        cars::Emit(build.mesh, half.Lift(glow.lift), [](MeshBuilder&, cars::Finish) {});
        for (const float end : {1.0f, -1.0f})
            if (const auto centre = cars::LampCentre(half, end); centre && glow.haloStrength > 0)
                halo.points.push_back({*centre + kForward * (0.08f * end), glow.color.WithAlpha(glow.haloStrength),
                                       glow.haloRadius, kForward * end});
    }
    lamp.SetActive(false);
    return lamp;
}

} // namespace

void AddCarLamps(VehicleBuild& build, const cars::Body& body, RoadVehicle& car) {
    GameObject& lamps = build.root.CreateChild("Lamps");
    const cars::Surface& shell = body.shell;
    const cars::Surface red = cars::Lenses(shell, cars::Finish::Red);
    const cars::Surface amber = cars::Lenses(shell, cars::Finish::Amber);
    car.frontLights = LensLamp(build, lamps, "FrontLights", cars::Lenses(shell, cars::Finish::Beam), false, true,
                               {cars::kHeadlampLight, 3, 0.6f, 0.8f, 0.004f});
    car.backLights = LensLamp(build, lamps, "BackLights", red, false, true,
                              {cars::kTailLight.Scaled(0.85f), 1.1f, 0.35f, 0.35f, 0.004f});
    car.brakeLights =
        LensLamp(build, lamps, "BrakeLights", red, false, true, {cars::kTailLight, 3.2f, 0.55f, 0.6f, 0.007f});
    car.reverseLights = LensLamp(build, lamps, "ReverseLights", cars::Lenses(shell, cars::Finish::Clear), false, true,
                                 {kWhite, 2.5f, 0.3f, 0.5f, 0.004f});
    const Glow blinker{cars::kBlinkerLight, 2.4f, 0.45f, 0.6f, 0.006f};
    car.blinkerLeftLights = LensLamp(build, lamps, "BlinkerLeft", amber, true, false, blinker);
    car.blinkerRightLights = LensLamp(build, lamps, "BlinkerRight", amber, false, false, blinker);
}

} // namespace fc::content::traffic
