/*
 * Turns the hour, city and quality into one LampState, then into two flags that go to each lamp
 * found and one that goes to the stations. LampStateFor only decides; Apply carries the decision
 * out and adds the props light and the rain sky where they are due. Nothing is remembered between
 * calls, so each Apply searches the scene afresh.
 */
#include "game/city/lighting/StreetLights.h"

#include "engine/render/Material.h"
#include "engine/render/lighting/Environment.h"
#include "engine/render/lighting/Light.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "game/city/lighting/PointLightScript.h"
#include "game/city/stations/ServiceStation.h"
#include "game/core/GameLayers.h"

namespace fc {
namespace {

void SwitchLampsUnder(const GameObject* holder, bool on, bool haloRemain) {
    if (!holder)
        return;
    // The search starts at the children, so a lamp on the holder itself is not reached.
    for (const GameObject* piece : holder->Children())
        for (PointLightScript* lamp : piece->GetComponentsInChildren<PointLightScript>())
            lamp->SwitchLights(on, haloRemain);
}

/// Every kind of station, in one walk over the city.
void SwitchStationLights(bool on) {
    for (ServiceStation* station : GameObject::FindComponents<ServiceStation>())
        station->SwitchLights(on);
}

} // namespace

LampState LampStateFor(TimeOfDay time, GameCities city, QualityLevel quality) {
    // At SunsetSunrise New York gets Lit or, at Low, Halos, while Rome stays Dark.
    const bool dusk = time == TimeOfDay::SunsetSunrise && city == GameCities::NewYork;
    if (time != TimeOfDay::Night && !dusk)
        return LampState::Dark;
    return quality > QualityLevel::Low ? LampState::Lit : LampState::Halos;
}

void StreetLights::Apply(TimeOfDay time, GameCities city, bool raining) const {
    switch (LampStateFor(time, city, quality)) {
        case LampState::Dark: SwitchLightsOnLampost(false, false); break;
        case LampState::Lit: SwitchLightsOnLampost(true, true); break;
        case LampState::Halos:
            SwitchLightsOnLampost(false, true);
            // A scene without the props light keeps the car as it is; the rain sky below comes all the same.
            if (const GameObject* props = GameObject::Find(kPropsLightName))
                if (Light* light = props->GetComponent<Light>())
                    light->cullingMask |= MaskOf(GameLayers::carExteriorLayer);
            break;
    }
    // The sky does not depend on the lamp state: a rainy night gets it at every quality.
    if (time == TimeOfDay::Night && raining)
        Environment::Current().skybox = Resources::Load<Material>(kRainSkyPath);
}

void StreetLights::SwitchLightsOnLampost(bool on, bool haloRemain) const {
    SwitchLampsUnder(roadsHolder, on, haloRemain);
    SwitchLampsUnder(additionalReadElements, on, haloRemain);
    // Apply asks for lit lamps only above Low, so this test matters to those who call
    // SwitchLightsOnLampost directly.
    const bool stationsLit = on && quality > QualityLevel::Low;
    SwitchStationLights(stationsLit);
}

} // namespace fc
