#pragma once

#include <memory>
#include <string>

namespace fc {
class Material;
}

namespace fc::content::streets {

/// The layers of the road texture, chosen by each vertex. The texture gives only light and shade: the colour of
/// asphalt, paint or stone is the vertex's.
enum class RoadLayer { Carriageway, Paint, Paving, Kerb, Signs, Count };

/// Metres that one repeat of a layer covers.
float RoadLayerRepeatMetres(RoadLayer layer);

/// The material of every street surface in every city, named "Road". The level points it at the city's texture.
std::shared_ptr<Material> RoadMaterial();
/// Its wet counterpart, for rain.
std::shared_ptr<Material> WetRoadMaterial();
/// Painted metal and glass of lamps, signals and furniture, which reflect the sky.
std::shared_ptr<Material> FittingsMaterial();
/// Lamp glass: its vertex glow lights up with the hour.
std::shared_ptr<Material> LampMaterial();
/// Bark and leaves.
std::shared_ptr<Material> FoliageMaterial();

/// "RoadTextures/<city>/Road" and the detail textures that every city shares.
void RegisterRoadTextures();

} // namespace fc::content::streets
