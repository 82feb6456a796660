/*
 * Sets a lamp's real-time lights and its halos from two separate flags, so halos can glow while
 * the lights are off; each call also puts the baked light out.
 */
#include "game/city/lighting/PointLightScript.h"

#include "engine/render/effects/Halo.h"
#include "engine/render/lighting/Light.h"
#include "engine/scene/GameObject.h"

namespace fc {

void PointLightScript::SwitchLights(bool on, bool remainHalo) {
    for (GameObject* fitting : carLight) {
        if (!fitting)
            continue;
        fitting->SetActive(on);
        if (Light* light = fitting->GetComponent<Light>())
            light->SetEnabled(on);
    }
    for (Halo* glow : halo)
        if (glow)
            glow->SetEnabled(remainHalo);
    if (bakedLight)
        bakedLight->SetEnabled(false);
}

} // namespace fc
