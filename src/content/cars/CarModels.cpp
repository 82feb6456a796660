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

/// A film of dust with blotches of mud; `amount` is 0 to 1.
std::shared_ptr<Texture> MakeDirt(float amount) {
    constexpr Color kDust = Color::Hex(0x9A8668), kMud = Color::Hex(0x5C4832);
    return std::make_shared<Texture>(Bitmap::Generate(128, 128, [amount](Vec2 uv) {
        const float blotch = SmoothStep(0.72f - 0.3f * amount, 0.85f - 0.2f * amount, TilingNoise(uv, 8, 4));
        const float film = amount * Lerp(0.3f, 0.75f, TilingNoise(uv, 3, 3, 7));
        return Lerp(kDust, kMud, blotch).WithAlpha(Clamp01(film + blotch * 0.6f));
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

    Resources::Register<Texture>("DirtTextures/Dirt_Light", [] { return MakeDirt(0.35f); });
    Resources::Register<Texture>("DirtTextures/Dirt_Medium", [] { return MakeDirt(0.65f); });
    Resources::Register<Texture>("DirtTextures/Dirt_Full", [] { return MakeDirt(1); });
}

} // namespace fc::content
