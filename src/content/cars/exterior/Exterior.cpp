/*
 * Assembles a car's exterior under one root object and records in its CarExteriorGraphics the
 * parts that are worked later. A Coachwork carries the shared meshes and bones from step to step:
 * doors, lamps, wing, fittings, seats, plate and exhausts add to it, and AddSkins then turns it
 * into renderers. The taxi sign, the outside-only parts, the wheel holders, the camera points, the
 * smoke and the ground shadow come afterwards as objects or components of their own.
 */
#include "content/cars/exterior/Exterior.h"

#include "content/cars/tuning/DrivingEffects.h"

#include "content/cars/body/Marks.h"
#include "content/cars/cameras/GameplayCameraRigs.h"
#include "content/cars/exterior/Fittings.h"
#include "content/cars/exterior/Furniture.h"
#include "content/cars/exterior/Lamps.h"
#include "content/cars/exterior/MovingParts.h"
#include "content/cars/exterior/TaxiLivery.h"
#include "content/cars/wheels/Wheels.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/effects/ContactShadow.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Resources.h"
#include "game/catalogue/CarDefaults.h"
#include "game/core/GameLayers.h"
#include "game/vehicle/cameras/CameraProperties.h"
#include "game/vehicle/view/TaxiSign.h"

namespace fc::content::cars {
namespace {

void AddNumberPlate(Coachwork& work) {
    const Body& body = work.body;
    // A spare wheel hangs on the middle of the tail, so the plate moves down to clear it.
    const float level = body.shape.design.Has("spare") ? 0.4f : 0.585f;
    const Corner mount = PanelMap(body.shape, Panel::Tail).Probe(body.shell, {0, level});
    // The layers are spaced to avoid flicker. Measured back from the body's surface, the gloss
    // backing ends at 23 mm, the white plate at 26 mm, and the text lies at 29 mm.
    const Vec3 centre = mount.position - kForward * 0.018f;
    Use(work.solid, Finish::Gloss).Box(centre + kForward * 0.025f, {0.5f, 0.13f, 0.06f});
    Use(work.solid, Finish::White).SetGloss(0.2f).SetEmission(0.2f).Box(centre, {0.47f, 0.108f, 0.016f});

    TextMesh& text = work.root.CreateChild("NumberPlate", centre - kForward * 0.011f).AddComponent<TextMesh>();
    text.color = kBlack;
    text.size = 0.105f;
    text.maxWidth = 0.43f;
    text.lit = true;
    work.view.textMeshPro = text;
}

void AddExhausts(Coachwork& work, CarName car) {
    const Body& body = work.body;
    const BodyDesign& design = body.shape.design;
    // Created before the electric cars leave, so the view has a holder for every car, though
    // theirs stays empty.
    work.view.ExhaustFlameHolder = work.root.CreateChild("Exhausts");
    if (CarDefaults::GetCarCaracteristics(car).isElectric)
        return;

    const bool racer = design.Has("rear.race");
    const float radius = racer || design.Has("rear.sport") ? 0.048f : 0.036f;
    const PanelMap tail(body.shape, Panel::Tail);
    // Shares of the half width. A racer gets two pipes on each side, four in all; other cars get
    // one on each side.
    for (const float across : racer ? std::vector{0.55f, 0.665f} : std::vector{0.62f}) {
        for (const float side : {-1.0f, 1.0f}) {
            // The panel map covers the right half, so the left pipe reuses the same probe with x
            // negated. The mouth stands 45 mm behind the body, and the pipe runs 140 mm forward
            // from it, which hides its front end inside.
            const Vec3 mouth =
                tail.Probe(body.shell, {across, racer ? 0.13f : 0.08f}).position * Vec3{side, 1, 1} - kForward * 0.045f;
            Use(work.solid, Finish::Chrome).Cylinder(mouth + kForward * 0.14f, mouth, radius, radius, 10);
            // The dark disc sits 2 mm behind the mouth so that it doesn't coincide with the pipe's
            // end, and its smaller radius leaves a chrome rim.
            Use(work.solid, Finish::Void).Disc(mouth - kForward * 0.002f, -kForward, radius * 0.78f, 10);
            // Turned round so that the outlet's forward axis points backwards, out of the pipe.
            work.view.ExhaustFlameHolder->CreateChild("Outlet", mouth, Euler(0, 180, 0));
        }
    }
}

/// Darkens the body towards the ground, which shades it.
void BakeOcclusion(MeshBuilder& mesh, const BodyShape& shape) {
    mesh.Modify({}, [&](Vertex& vertex) {
        // With a clearance of 0.15, the colour is scaled by 0.76 up to a height of 0.10, by 0.88
        // at 0.335 and by 1 from 0.57 upwards.
        const float open = SmoothStep(shape.size.clearance - 0.05f, shape.size.clearance + 0.42f, vertex.position.y);
        vertex.color = vertex.color.Scaled(Lerp(0.76f, 1, open));
    });
}

SkinnedMeshRenderer& AddSkin(Coachwork& work, std::string name, MeshBuilder& mesh,
                             std::vector<std::shared_ptr<Material>> materials) {
    auto& renderer =
        work.root.CreateChild(std::move(name)).AddComponent<SkinnedMeshRenderer>(mesh.Build(), std::move(materials));
    // Every skin binds the same list, because the bone numbers stored in the vertices are indices
    // into it. A bone begun after this point would be missing from the renderer.
    renderer.Bind(work.bones);
    work.view.allRenderers.emplace_back(renderer);
    return renderer;
}

void AddSkins(Coachwork& work) {
    // Must come before the shell is built, since it changes vertex colours still held in the
    // builder.
    BakeOcclusion(work.solid, work.body.shape);
    work.view.carMesh = AddSkin(work, "Shell", work.solid, BodyMaterials());

    SkinnedMeshRenderer& glass = AddSkin(work, "Glass", work.glass, {GlassMaterial()});
    glass.Owner().SetLayer(GameLayers::carExteriorLayer);
    SkinnedMeshRenderer& checkers = AddSkin(work, "Checkers", work.checkers, {CheckerMaterial()});
    checkers.castShadows = false;
    work.view.checkers = {checkers.Owner()};
}

/// What the cockpit has finer copies of.
void AddOutsideOnly(const Body& body, CarExteriorGraphics& view) {
    GameObject& holder = view.Owner().CreateChild("OutsideOnly");
    holder.SetLayer(GameLayers::carExteriorLayer);
    MeshBuilder mesh;
    AddSimpleDashboard(mesh, body);
    holder.AddComponent<MeshRenderer>(mesh.Build()).castShadows = false;

    MeshBuilder figure;
    AddDriver(figure, body.layout);
    view.driver = holder.CreateChild("Driver");
    view.driver->AddComponent<MeshRenderer>(figure.Build()).castShadows = false;
    AddWipers(body, holder, view);
}

void AddWheelHolders(const CarDimensions& size, CarExteriorGraphics& view) {
    view.wheelScale = WheelScale(size);
    // Fills wheelsHolder in the order front left, front right, rear left, rear right. Right-hand
    // corners are turned half round, so that a wheel's outer face looks outwards on both sides.
    // The scale sits on the inner holder and leaves the corner itself unscaled.
    for (const bool front : {true, false}) {
        for (const bool right : {false, true}) {
            const std::string name = std::string(front ? "Front" : "Rear") + (right ? "Right" : "Left");
            GameObject& corner =
                view.Owner().CreateChild(name, size.WheelCentre(front, right), Euler(0, right ? 180 : 0, 0));
            view.wheelsHolder.emplace_back(corner.CreateChild("WheelHolder"))->SetLocalScale(view.wheelScale);
        }
    }
}

void AddCameraPoints(const Body& body, CarName car, CarExteriorGraphics& view) {
    const CarDimensions& size = body.shape.size;
    // The path is made from the enumerator's name, so renaming a car there means renaming its
    // camera asset too.
    const std::string asset = "CameraAssets/" + EnumName(car) + "_Camera";
    view.cameraProperties = Resources::Load<CameraProperties>(asset);
    view.cameraFollowPoint =
        view.Owner().CreateChild("CameraFollowPoint", {0, size.height + kFollowPointAboveRoofMetres, 0});
    const Vec3 onBonnet = OnDeck(body, 0, size.cabinFront + 0.05f) + kUp * 0.36f;
    view.cameraHolders = {view.Owner().CreateChild("OnHoodCamera", onBonnet, Euler(4, 0, 0))};
}

} // namespace

void BuildExterior(CarName car, GameObject& root) {
    // Held to the end of the function, because Coachwork keeps only a reference to the body.
    const std::shared_ptr<const Body> body = LoadBody(car);
    const CarDimensions& size = body->shape.size;
    CarExteriorGraphics& view = root.AddComponent<CarExteriorGraphics>();

    // Everything that adds faces or bones to this must run before AddSkins, which builds the
    // meshes and binds the bones.
    Coachwork work{*body, root, view};
    HangDoors(work, CheckerBand(*body).Add(body->shell));
    const bool popUps = body->shape.design.Has("popUps");
    // Pop-up lamps bring their own lenses; otherwise the headlamps are the Beam faces already on
    // the shell.
    AddLamps(*body, popUps ? AddPopUpLamps(work) : Lenses(body->shell, Finish::Beam), view);
    AddActiveWing(work);
    AddFittings(work.solid, *body);
    AddSeats(work.solid, *body);
    AddNumberPlate(work);
    AddExhausts(work, car);
    AddSkins(work);

    view.taxiSign = AddTaxiSign(*body, root);
    AddOutsideOnly(*body, view);
    AddWheelHolders(size, view);
    AddCameraPoints(*body, car, view);
    // Over the front axle, just under the bonnet, where a hurt engine would smoke.
    view.damageSmoke = AddEngineSmoke(root, {0, size.height * 0.62f, size.WheelCentre(true, false).z});
    // The overhangs may differ, so the shadow is centred between nose and tail: with 2.1 and -2.3
    // it moves to z = -0.1.
    root.AddComponent<ContactShadow>(Vec2{size.width, size.length}, Vec3{0, 0, (size.nose + size.tail) / 2}).opacity =
        0.75f;
}

} // namespace fc::content::cars
