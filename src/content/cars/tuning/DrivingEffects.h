#pragma once

#include "engine/core/Math.h"

namespace fc {
class GameObject;
class ParticleSystem;
} // namespace fc

namespace fc::content::cars {

/// Both make a child of `wheel`, `drop` metres below it, where the tyre meets the road.
ParticleSystem& AddTyreSmoke(GameObject& wheel, float drop);
/// Droplets, with a mist on its first child.
ParticleSystem& AddTyreSpray(GameObject& wheel, float drop);
/// Smoke that rises from a damaged engine, from a child of `car` there; the car's view sets its rate.
ParticleSystem& AddEngineSmoke(GameObject& car, Vec3 engine);

// Builders of templates
void BuildSkidmarks(GameObject& root);
void BuildExhaustFlame(GameObject& root);

} // namespace fc::content::cars
