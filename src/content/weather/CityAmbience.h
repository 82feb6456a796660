#pragma once

#include "engine/core/Ref.h"

#include <vector>

namespace fc {
class AmbientSoundSource;
class GameObject;
} // namespace fc

namespace fc::content {

struct CityPlan;

/// The sounds of the city's places by day (surf, birds, a crowd, the hum of downtown), each where the plan puts it.
std::vector<Ref<AmbientSoundSource>> PlaceAmbientSoundSources(const CityPlan& plan, GameObject& parent);

} // namespace fc::content
