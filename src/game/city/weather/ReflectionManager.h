#pragma once

#include "engine/core/Math.h"
#include "engine/core/PointOctree.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

#include <memory>
#include <vector>

namespace fc {

class Material;
class PlanarReflection;
class PlanarReflectionCaster;
class RoadTile;
class RoadsManager;

/// Wet roads at night in the rain: swaps each road tile's materials for their wet kind, lets the tiles near the car
/// mirror the scene and keeps the one mirror plane on the road under the car. Dry weather undoes all of it.
class ReflectionManager final : public Component {
public:
    static constexpr std::string_view kRendererPath = "Sheen/SheenReflectionRenderer";
    static constexpr std::string_view kRainSkyPath = "Skyboxes/QZ_Rain_Skybox";
    static constexpr std::string_view kWetFolder = "RoadMaterials/RoadsSheen/";
    static constexpr std::string_view kDryFolder = "RoadMaterials/RoadsNormal/";
    /// Tiles within this many metres of the car mirror.
    static constexpr float REFLECTION_CASTER_DISTANCE = 280;
    /// The near tiles are found again after the car has moved this far (squared metres).
    static constexpr float UPDATE_DISTANCE_SQR = 625;
    /// Seconds between two placements of the mirror plane.
    static constexpr float GET_ROAD_POSITION_DELAY = 0.04f;
    /// The mirror reaches no farther than this on steep ground, in metres.
    static constexpr float kSteepFarClipMetres = 15;
    static constexpr float kSteepDegrees = 10;

    /// The car comes from the level.
    void Initialize(RoadsManager& roads);
    /// Follows `car`, which may be any object that moves with the player.
    void Initialize(RoadsManager* roads, GameObject& car);
    /// Rebuilds the roads from scratch, wet or dry.
    void WeatherChanged(bool raining);
    void UpdateActiveCasters();

    bool IsRaining() const { return isRaining; }
    PlanarReflection* Renderer() const;
    std::size_t CasterCount() const;
    std::size_t ActiveCasterCount() const { return activeCasters.size(); }
    /// The mirror's far clip for a road that tilts so many degrees from level.
    static float FarClipOnSlope(float degrees, float templateFarClip);
    /// The name that a road material's wet and dry kinds share: up to an instance suffix in brackets.
    static std::string BaseMaterialName(const std::string& name);

    void Update() override;
    void OnDestroy() override;

private:
    struct TileCaster {
        Ref<RoadTile> tile;
        Ref<PlanarReflectionCaster> caster;
    };

    void RemoveReflectionCasters();
    void RemoveReflectionRenderer();
    void PlaceRenderer();
    Vec3 CarPosition() const;

    std::vector<TileCaster> reflectionCasters;
    std::unique_ptr<PointOctree<Ref<PlanarReflectionCaster>>> castersTree;
    std::vector<Ref<PlanarReflectionCaster>> activeCasters, newCasters;
    std::vector<std::shared_ptr<Material>> rainMaterials;
    Ref<GameObject> reflectionRenderer;
    Ref<GameObject> playerCarTransform;
    Ref<RoadsManager> roadsManager;
    LayerMask roadLayerMask = 0;
    float farRenderDistance = 0;
    bool isRaining = false, isRendering = false, castReflection = true;
    double lastUpdatePositionTime = -1e9;
    Vec3 lastUpdatePosition{};
    Vec3 carUp{0, 1, 0};
};

} // namespace fc
