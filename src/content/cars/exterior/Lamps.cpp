/*
 * Builds the lit look of the lamps as separate objects laid over the body's own lenses. Each
 * LampGroup gathers copies of lens faces and one halo for each end of the car, and Build turns
 * them into one inactive object for the view to switch. AddLamps picks lenses from the shell by
 * finish, builds the groups, then hangs the two beams under the low and high beam objects, which
 * must exist by then.
 */
#include "content/cars/exterior/Lamps.h"

#include "content/cars/CarMaterials.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/Halo.h"
#include "engine/render/lighting/Projector.h"
#include "engine/scene/GameObject.h"
#include "game/vehicle/view/CarExteriorGraphics.h"

namespace fc::content::cars {
namespace {

struct Glow {
    Color color;
    float emission;
    float haloRadius, haloStrength;
    /// Metres above the lens: the brighter of two lights in one lens lies on top.
    float lift = 0.0015f;
};

/// One switchable group of lamps.
class LampGroup {
public:
    LampGroup(GameObject& parent, std::string name) : object(parent.CreateChild(std::move(name))) {}

    /// `lenses` are on one side of the car.
    LampGroup& Add(Surface lenses, const Glow& glow) {
        // The callback does nothing for a finish, so the glow's colour and emission stay in force
        // for the copied faces.
        mesh.SetColor(glow.color).SetEmission(glow.emission);
        Emit(mesh, lenses.Lift(glow.lift), [](MeshBuilder&, Finish) {});
        // Front and rear are averaged apart, because one centre for an indicator's front and rear
        // lenses would lie in the middle of the car. The halo sits 8 cm outside the lens.
        for (const float end : {1.0f, -1.0f})
            if (const auto centre = LampCentre(lenses, end); centre && glow.haloStrength > 0)
                halos.push_back({*centre + kForward * (0.08f * end), glow.color.WithAlpha(glow.haloStrength),
                                 glow.haloRadius, kForward * end});
        return *this;
    }
    // The sides are added one by one: averaged together, their x would cancel out and put a single
    // halo on the centre line.
    LampGroup& AddPair(const Surface& lenses, const Glow& glow) {
        return Add(lenses, glow).Add(lenses.Mirrored(), glow);
    }

    GameObject& Build() {
        // A car may lack a kind of lens. The group then gets no renderer, but the object is still
        // returned, so the view's field is set either way.
        if (!mesh.Empty()) {
            MeshRenderer& renderer = object.AddComponent<MeshRenderer>(mesh.Build());
            renderer.castShadows = renderer.receiveShadows = false;
        }
        object.AddComponent<Halo>().points = halos;
        object.SetActive(false);
        return object;
    }

private:
    GameObject& object;
    MeshBuilder mesh;
    std::vector<Halo::Point> halos;
};

// One beam on the centre line stands for both lamps. From the least height of 0.7 m, a dip of 5
// degrees meets level ground about 8 m ahead, and 2 degrees about 20 m.
Projector& AddBeam(GameObject& holder, const Body& body, float range, float dipDegrees) {
    const Vec3 source{0, std::max(body.shape.design.noseY, 0.7f), body.shape.size.nose + 0.05f};
    Projector& beam = holder.CreateChild("Beam", source, Euler(dipDegrees, 0, 0)).AddComponent<Projector>();
    beam.range = range;
    return beam;
}

/// The strip at the top of the rear window.
Surface HighBrakeLamp(const Body& body) {
    // The strip covers the last 22 cm of the glass on one side and is 5 cm high. Its far edge
    // overshoots by a metre so that the cut reaches the end, and AddPair supplies the other half.
    const float end = DistancesAlong(body.greenhouse.Foot()).back();
    const Region strip =
        Region::Box({end - 0.22f, Greenhouse::kFrameTop - 0.11f}, {end + 1, Greenhouse::kFrameTop - 0.06f});
    return body.shell.Copy(Unrolled(1).Only(Zone::Cabin), strip);
}

} // namespace

Surface Lenses(const Surface& shell, Finish finish) {
    return shell.Copy([finish](const Face& face) { return face.finish == finish; });
}

// A plain mean of face centres, not weighted by area. Faces at z 1.9, 2.1 and -2 give 2 for the
// front and -2 for the rear.
std::optional<Vec3> LampCentre(const Surface& lenses, float end) {
    Vec3 sum;
    int count = 0;
    for (const Face& face : lenses.faces) {
        if (face.Centre().z * end > 0) {
            sum += face.Centre();
            ++count;
        }
    }
    return count > 0 ? std::optional(sum / float(count)) : std::nullopt;
}

void AddLamps(const Body& body, const Surface& headlamps, CarExteriorGraphics& view) {
    GameObject& lamps = view.Owner().CreateChild("Lamps");
    const Surface red = Lenses(body.shell, Finish::Red), amber = Lenses(body.shell, Finish::Amber);
    const Glow blinker{kBlinkerLight, 2.4f, 0.4f, 0.7f};

    // The red lenses serve three groups, lifted 1, 2 and 3 mm for position, low beam and brake, so
    // the brighter state covers the dimmer when several are on.
    view.positionLights = LampGroup(lamps, "Position")
                              .AddPair(Lenses(body.shell, Finish::Led), {kRunningLight, 2, 0, 0})
                              .AddPair(red, {kTailLight.Scaled(0.8f), 0.6f, 0, 0, 0.001f})
                              .Build();
    view.shortLightsHolder = LampGroup(lamps, "LowBeams")
                                 .AddPair(headlamps, {kHeadlampLight, 3, 0.55f, 0.7f})
                                 .AddPair(red, {kTailLight, 1.1f, 0.4f, 0.3f, 0.002f})
                                 .Build();
    view.longLightsHolder = LampGroup(lamps, "HighBeams").AddPair(headlamps, {kWhite, 5, 0.95f, 0.8f, 0.003f}).Build();
    view.stopLight = LampGroup(lamps, "Brake")
                         .AddPair(red, {kTailLight, 3.2f, 0.55f, 0.6f, 0.003f})
                         .AddPair(HighBrakeLamp(body), {kTailLight, 3, 0, 0, 0.004f})
                         .Build();
    view.reverseLightsHolder =
        LampGroup(lamps, "Reverse").AddPair(Lenses(body.shell, Finish::Clear), {kWhite, 2.5f, 0.3f, 0.5f}).Build();
    view.blinkerLeft = LampGroup(lamps, "BlinkerLeft").Add(amber.Mirrored(), blinker).Build();
    view.blinkerRight = LampGroup(lamps, "BlinkerRight").Add(amber, blinker).Build();

    view.shortLightsProjectors = {AddBeam(*view.shortLightsHolder, body, 35, 5)};
    view.longLightsProjectors = {AddBeam(*view.longLightsHolder, body, 70, 2)};
}

} // namespace fc::content::cars
