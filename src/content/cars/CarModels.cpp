#include "content/cars/CarModels.h"

#include "content/cars/exterior/Exterior.h"
#include "content/cars/wheels/Wheels.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/render/texture/Noise.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "game/core/GameLayers.h"

namespace fc::content {
namespace {

/// A film of dust with spatters of mud; `amount` is 0 to 1. The shader lays it on thickest low down.
constexpr Color kDust = Color::Hex(0x9A8668), kMud = Color::Hex(0x6E5A40);

std::shared_ptr<Texture> MakeDirt(float amount) {
    return std::make_shared<Texture>(Bitmap::Generate(128, 128, [amount](Vec2 uv) {
        // A soft film with faint spatter: strong blotches read as camouflage from the chase camera.
        const float spatter = SmoothStep(0.7f - 0.25f * amount, 0.8f - 0.15f * amount, TilingNoise(uv, 24, 3));
        const float film = amount * Lerp(0.4f, 0.85f, TilingNoise(uv, 4, 3, 7));
        return Lerp(kDust, kMud, spatter * 0.7f).WithAlpha(Clamp01(film + spatter * 0.2f));
    }));
}

void BuildReflectionCamera(GameObject& root) {
    // Above the tallest roof, and blind to everything that moves: six views must stay cheap.
    root.SetLocalPosition({0, 2.2f, 0});
    Camera& camera = root.AddComponent<Camera>();
    camera.nearClip = 1;
    camera.farClip = 120;
    camera.cullingMask = MaskOf(GameLayers::buildingsLayer, GameLayers::roadLayer);
}

} // namespace

void RegisterCarModels() {
    for (const CarName car : EnumValues<CarName>())
        RegisterTemplate("CarExteriors/" + EnumName(car) + "-Exterior",
                         [car](GameObject& root) { cars::BuildExterior(car, root); });
    for (const WheelName wheel : EnumValues<WheelName>())
        RegisterTemplate("CarWheels/" + EnumName(wheel), [wheel](GameObject& root) { cars::BuildWheel(wheel, root); });
    RegisterTemplate("BrakeDisks/" + EnumName(CaliperName::BrakeDisk), cars::BuildCaliper);
    RegisterTemplate("Cameras/ReflectionCamera", BuildReflectionCamera);

    Resources::Register<Texture>("DirtTextures/Dirt_Light", [] { return MakeDirt(0.45f); });
    Resources::Register<Texture>("DirtTextures/Dirt_Medium", [] { return MakeDirt(0.75f); });
    Resources::Register<Texture>("DirtTextures/Dirt_Full", [] { return MakeDirt(1); });
}

} // namespace fc::content
