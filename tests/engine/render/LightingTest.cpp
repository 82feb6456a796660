/*
 * Checks how a Lighting picks its directional lights from the scene: one main sun for the view as
 * a whole, and one sun for each layer. Two lights compete, a weak one for every layer and a strong
 * one for two layers.
 */
#include "engine/render/pipeline/Lighting.h"

#include "engine/render/lighting/Light.h"
#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"

namespace fc {
namespace {

using LightingTest = EngineTest;

Light& AddSun(Vec3 degrees, float intensity, LayerMask layers = kAllLayers) {
    GameObject& object = GameObject::Create("Sun");
    object.SetEulerAngles(degrees);
    Light& light = object.AddComponent<Light>(LightType::Directional, kWhite, intensity);
    light.cullingMask = layers;
    return light;
}

View RoughView() {
    View view;
    view.rough = true;
    return view;
}

TEST_F(LightingTest, ALightKeptToAFewLayersLightsThemAloneAndLeavesTheSkysSunWhereItIs) {
    constexpr int kCar = 9;
    Light& moon = AddSun({45, 90, 0}, 0.2f);
    const Light& fill = AddSun({30, 270, 0}, 0.6f, MaskOf(0, kCar));
    // A light shines along its object's forward axis, so the direction towards it is the reverse.
    const Vec3 towardsMoon = -moon.Owner().Forward(), towardsFill = -fill.Owner().Forward();

    // Layers 0 and 9 take the stronger fill, 0.6 against 0.2. Layers 5 and 14 are not in its mask
    // and keep the moon.
    const Lighting lighting(RoughView());
    EXPECT_LT(Distance(lighting.mainSun.towards, towardsMoon), 1e-4f) << "the brighter fill does not move the moon";
    for (const int layer : {0, kCar})
        EXPECT_LT(Distance(lighting.sunOfLayer[layer].towards, towardsFill), 1e-4f) << layer;
    for (const int layer : {5, 14})
        EXPECT_LT(Distance(lighting.sunOfLayer[layer].towards, towardsMoon), 1e-4f) << layer;

    // The choice is made when a Lighting is built, so a new one is needed to see the change.
    moon.SetEnabled(false);
    EXPECT_LT(Distance(Lighting(RoughView()).mainSun.towards, towardsFill), 1e-4f)
        << "with nothing that lights everything, the brightest light stands for the sun";
}

} // namespace
} // namespace fc
