/*
 * Turns two ambient colours into a light probe and settles which Environment is in force. OnEnable
 * takes a sequence above the others', and Current picks the highest or falls back to the global
 * Atmosphere.
 */
#include "engine/render/lighting/Environment.h"

namespace fc {

LightProbe LightProbe::FromHemisphere(Color sky, Color ground) {
    const Vec3 above = Vec3{sky.r, sky.g, sky.b} * Vec3{sky.r, sky.g, sky.b};
    const Vec3 below = Vec3{ground.r, ground.g, ground.b} * Vec3{ground.r, ground.g, ground.b};
    LightProbe probe;
    // Squared colours stand for linear light: sky 0.6 and ground 0.2 store 0.2 and 0.16.
    for (int channel = 0; channel < 3; ++channel) {
        probe.coefficients[channel * 9] = (above[channel] + below[channel]) / 2;
        probe.coefficients[channel * 9 + 1] = (above[channel] - below[channel]) / 2;
    }
    return probe;
}

Atmosphere& Environment::Current() {
    const auto latest = std::ranges::max_element(All(), {}, &Environment::sequence);
    return latest == All().end() ? Global<Atmosphere>() : **latest;
}

void Environment::OnEnable() {
    for (const Environment* other : All())
        sequence = std::max(sequence, other->sequence + 1);
    Listed::OnEnable();
}

} // namespace fc
