/*
 * Supplies the behaviour that the cameras inherit or build on: drawing distances, the target and
 * the listener. InitializeCamera hands over the listener, and until then Follow moves nothing.
 * From then on each Follow puts it where the lens is, so a derived camera that moves its lens can
 * call the base version to carry the sound along.
 */
#include "game/vehicle/cameras/GenericCameraScript.h"

#include "engine/render/Camera.h"
#include "engine/render/effects/GlowEffect.h"
#include "engine/scene/GameObject.h"
#include "game/core/GameLayers.h"

namespace fc {
namespace {

struct DrawDistance {
    int layer;
    float metres;
};

// At low quality; the higher levels see a bonus further.
constexpr float kFarClipMetres = 200;
constexpr DrawDistance kDrawDistances[] = {
    {GameLayers::propsDynamicLayer, 100}, {GameLayers::foliageLayer, 170},          {GameLayers::pointLightsLayer, 50},
    {GameLayers::propsStaticLayer, 120},  {GameLayers::buildingCollidersLayer, 40}, {GameLayers::propsStaticBaked, 120},
    {GameLayers::roadLayer, 200},
};
constexpr float kMediumBonusMetres = 50;
constexpr float kHighBonusMetres = 100;

} // namespace

void GenericCameraScript::InitializeCamera(GameObject*, GameObject*, GameObject* listenerHolder,
                                           const CameraProperties&, bool) {
    audioListener = listenerHolder;
}

void GenericCameraScript::SetCameraQuality(QualityLevel qualityLevel, GameCities city, bool raining) {
    // Rain holds High down to the medium bonus: static props end at 120 + 50 = 170 m rather than
    // 220, and the far clip at 250 m rather than 300.
    if (qualityLevel != QualityLevel::Low)
        increaseValue = qualityLevel == QualityLevel::Medium || raining ? kMediumBonusMetres : kHighBonusMetres;

    myCamera->farClip = kFarClipMetres + increaseValue;
    // Cleared first, so that the road, which gets no distance in Los Angeles, does not keep one
    // from an earlier call for another city.
    myCamera->layerCullDistances = {};
    for (const DrawDistance& distance : kDrawDistances)
        if (distance.layer != GameLayers::roadLayer || city != GameCities::LosAngeles)
            myCamera->layerCullDistances[distance.layer] = distance.metres + increaseValue;
    Destroy(myCamera->Owner().GetComponent<GlowEffect>());
}

void GenericCameraScript::SetTarget(GameObject* newTarget) {
    target = newTarget;
}

Vec3 GenericCameraScript::GetTargetPosition() const {
    return target ? target->Position() : Owner().Position();
}

void GenericCameraScript::EnableCamera(bool state) {
    myCamera->SetEnabled(state);
}

void GenericCameraScript::Follow(int, bool) {
    if (audioListener && myCamera)
        audioListener->SetPose(myCamera->Owner().Position(), myCamera->Owner().Rotation());
}

} // namespace fc
