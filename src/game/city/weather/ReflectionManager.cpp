/*
 * WeatherChanged swaps the road materials and, in rain, creates a mirror object and puts a caster
 * on each road mesh it finds; the casters are filed by position in castersTree. From then on
 * Update does two jobs at different rates: PlaceRenderer lays the mirror on the road by time
 * elapsed, and UpdateActiveCasters switches casters on and off by distance driven. Both work from
 * the car given to Initialize, which has to run first for the road layer mask to be set. Each
 * change of weather destroys the old casters and mirror before it builds anything.
 */
#include "game/city/weather/ReflectionManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/PlanarReflection.h"
#include "engine/render/lighting/Environment.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "game/city/level/LevelManager.h"
#include "game/city/roads/RoadTile.h"
#include "game/city/roads/RoadsManager.h"
#include "game/city/weather/ReflectionCasterProperties.h"
#include "game/core/GameLayers.h"
#include "game/vehicle/Car.h"

#include <map>
#include <set>

namespace fc {
namespace {

constexpr float kTreeWorldSize = 1000, kTreeMinNodeSize = 20;
// Metres: a ray starts 0.5 above the car and reaches 15 down, so it finds road up to 14.5 below
// the car's position. The step sets each ray 0.05 off the centre, which puts the front and back
// hits about 0.1 apart on level ground.
constexpr float kRayRaise = 0.5f, kRayReach = 15, kRayStep = 0.05f;
// Vectors no longer than this count as having no direction and are not normalized.
constexpr float kDegenerate = 1e-5f;

std::unique_ptr<PointOctree<Ref<PlanarReflectionCaster>>> NewTree() {
    return std::make_unique<PointOctree<Ref<PlanarReflectionCaster>>>(kTreeWorldSize, Vec3{}, kTreeMinNodeSize);
}

bool DrawsRoad(const MeshRenderer& renderer) {
    return renderer.IsEnabled() && renderer.Owner().IsActiveInHierarchy() &&
           renderer.Owner().Layer() == GameLayers::roadLayer;
}

/// The tile's own road mesh, else the merged one that draws its surface from a neighbouring tile.
MeshRenderer* RoadRenderer(const RoadTile& tile) {
    // The first child that passes wins, so a tile with several road meshes gets only that one
    // swapped and mirrored.
    for (MeshRenderer* renderer : tile.Owner().GetComponentsInChildren<MeshRenderer>())
        if (DrawsRoad(*renderer))
            return renderer;
    MeshRenderer* shared = tile.roadSurface.Get();
    return shared && DrawsRoad(*shared) ? shared : nullptr;
}

float DegreesBetween(Vec3 a, Vec3 b) {
    // A vector without direction counts as level. PlaceRenderer relies on this: when it finds no
    // usable road normal, the angle is 0 and the mirror keeps its full reach.
    if (Length(a) <= kDegenerate || Length(b) <= kDegenerate)
        return 0;
    // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN; the
    // clamp prevents that.
    return glm::degrees(std::acos(std::clamp(Dot(Normalized(a), Normalized(b)), -1.0f, 1.0f)));
}

} // namespace

void ReflectionManager::Initialize(RoadsManager& roads) {
    LevelManager* level = LevelManager::Instance();
    // The level and its player car must already exist here, as neither is checked.
    Initialize(&roads, level->playerCar->GetCarTransform());
}

void ReflectionManager::Initialize(RoadsManager* roads, GameObject& car) {
    roadsManager = roads;
    playerCarTransform = car;
    roadLayerMask = MaskOf(GameLayers::roadLayer);
    // A second call may change the car but keeps the tree, so casters already filed in it stay
    // findable.
    if (!castersTree)
        castersTree = NewTree();
}

std::string ReflectionManager::BaseMaterialName(const std::string& name) {
    const std::size_t bracket = name.find('(');
    if (bracket == std::string::npos)
        return name;
    // "Road (Instance)" is "Road".
    std::string base = name.substr(0, bracket);
    // A name that starts with a bracket leaves nothing, hence the test for empty before back().
    while (!base.empty() && base.back() == ' ')
        base.pop_back();
    return base;
}

// Falls along a parabola from the template's distance on level road to 15 m at 10 degrees, so
// there is no jump where the steep case takes over. With a template distance of 100, a tilt of 5
// degrees gives a share of 0.5 and 0.75 * 85 + 15 = 78.75 m.
float ReflectionManager::FarClipOnSlope(float degrees, float templateFarClip) {
    if (degrees > kSteepDegrees)
        return kSteepFarClipMetres;
    const float share = degrees / kSteepDegrees;
    return (1 - share * share) * (templateFarClip - kSteepFarClipMetres) + kSteepFarClipMetres;
}

PlanarReflection* ReflectionManager::Renderer() const {
    return reflectionRenderer ? reflectionRenderer->GetComponent<PlanarReflection>() : nullptr;
}

// Counts tiles with a living caster, not casters: a merged mesh that serves three tiles counts
// three times.
std::size_t ReflectionManager::CasterCount() const {
    return static_cast<std::size_t>(std::ranges::count_if(
        reflectionCasters, [](const TileCaster& each) { return static_cast<bool>(each.caster); }));
}

Vec3 ReflectionManager::CarPosition() const {
    return playerCarTransform ? playerCarTransform->Position() : Vec3{};
}

void ReflectionManager::WeatherChanged(bool raining) {
    rainMaterials.clear();
    isRaining = raining;
    // The old casters go before the mirror they take as their source, and before the loop below
    // adds new ones to the same road objects.
    RemoveReflectionCasters();
    RemoveReflectionRenderer();

    const auto settings = Resources::Load<ReflectionCasterProperties>(ReflectionCasterProperties::kPath);
    const ReflectionCasterProperties properties = settings ? *settings : ReflectionCasterProperties{};
    PlanarReflection* renderer = nullptr;
    if (raining) {
        reflectionRenderer = Instantiate(kRendererPath);
        renderer = Renderer();
        // Without a mirror the loop below still swaps in the wet materials, but it adds no
        // casters.
        if (renderer) {
            // The template's far clip is kept because PlaceRenderer overwrites the live one with
            // every slope; each later value is derived from this copy.
            farRenderDistance = renderer->farClip;
            reflectionRenderer->SetPose(CarPosition(), {});
            isRendering = true;
        }
        if (const auto sky = Resources::Load<Material>(kRainSkyPath))
            Environment::Current().skybox = sky;
    }

    // Remembers each path's result for this call, a missing material included, so a path is looked
    // up once however many roads use it.
    std::map<std::string, std::shared_ptr<Material>> loaded;
    const std::string_view folder = raining ? kWetFolder : kDryFolder;
    // A merged road mesh serves several tiles: it gets one caster and its materials are swapped once.
    std::map<const MeshRenderer*, Ref<PlanarReflectionCaster>> castersOfRoads;
    for (RoadTile* tile : GameObject::FindComponents<RoadTile>()) {
        MeshRenderer* road = RoadRenderer(*tile);
        if (!road) {
            Log::Info("NU AM RENDERER PE {}", tile->Owner().Name());
            continue;
        }
        if (const auto done = castersOfRoads.find(road); done != castersOfRoads.end()) {
            if (done->second)
                reflectionCasters.push_back({tile, done->second});
            continue;
        }
        // Marks the mesh as handled even when it gets no caster, as in dry weather; a later tile
        // that shares it then skips the swap.
        castersOfRoads[road] = nullptr;
        if (raining && renderer) {
            auto& caster = road->Owner().AddComponent<PlanarReflectionCaster>();
            // One set of properties for each material slot of the mesh.
            caster.materials.assign(road->sharedMaterials.size(),
                                    {properties.castReflection, properties.castDepth, properties.blur});
            caster.source = renderer;
            // A road mesh may be drawn in world space on an object at the origin: where it lies is its middle.
            const Bounds bounds = road->WorldBounds();
            castersTree->Add(&caster, bounds.Empty() ? road->Owner().Position() : bounds.Centre());
            reflectionCasters.push_back({tile, &caster});
            castersOfRoads[road] = &caster;
            // Casters start switched off; UpdateActiveCasters at the end turns on those near the
            // car.
            caster.SetEnabled(false);
        }
        // Works on a copy of the list and hands it back whole. A slot keeps its present material
        // when it is empty or when the folder has no counterpart.
        std::vector<std::shared_ptr<Material>> materials = road->sharedMaterials;
        for (std::shared_ptr<Material>& material : materials) {
            if (!material)
                continue;
            const std::string path = std::string(folder) + BaseMaterialName(material->name);
            auto found = loaded.find(path);
            if (found == loaded.end()) {
                std::shared_ptr<Material> swapped =
                    Resources::Exists<Material>(path) ? Resources::Load<Material>(path) : nullptr;
                if (swapped && raining) {
                    swapped->SetColor(Color{1, 1, 1, 1});
                    rainMaterials.push_back(swapped);
                }
                found = loaded.emplace(path, swapped).first;
            }
            if (found->second)
                material = found->second;
        }
        road->sharedMaterials = std::move(materials);
    }
    if (raining)
        UpdateActiveCasters();
}

void ReflectionManager::UpdateActiveCasters() {
    // Update measures the distance driven from this point, so it has to be the same position that
    // the search uses.
    lastUpdatePosition = CarPosition();
    castersTree->GetNearby(lastUpdatePosition, REFLECTION_CASTER_DISTANCE, newCasters);
    std::erase_if(newCasters, [](const Ref<PlanarReflectionCaster>& caster) { return !caster; });
    // Casters that dropped out of range are switched off while activeCasters still holds the
    // previous set; the assignment below loses it.
    for (PlanarReflectionCaster* caster : activeCasters)
        if (caster && std::ranges::find(newCasters, Ref<PlanarReflectionCaster>(caster)) == newCasters.end())
            caster->SetEnabled(false);
    activeCasters = newCasters;
    for (PlanarReflectionCaster* caster : activeCasters)
        caster->SetEnabled(true);
}

void ReflectionManager::RemoveReflectionCasters() {
    // Tiles that share a merged mesh share its caster, and the set makes sure it is destroyed
    // once.
    std::set<const PlanarReflectionCaster*> destroyed;
    for (const TileCaster& each : reflectionCasters)
        if (each.caster && destroyed.insert(each.caster.Get()).second)
            Destroy(each.caster.Get());
    reflectionCasters.clear();
    activeCasters.clear();
    newCasters.clear();
    // The tree still refers to the destroyed casters, so it is replaced by an empty one.
    castersTree = NewTree();
}

void ReflectionManager::RemoveReflectionRenderer() {
    if (reflectionRenderer)
        Destroy(reflectionRenderer.Get());
    reflectionRenderer = nullptr;
}

void ReflectionManager::OnDestroy() {
    RemoveReflectionCasters();
    RemoveReflectionRenderer();
}

void ReflectionManager::Update() {
    if (!isRaining)
        return;
    // The time starts far in the past, so the first frame with a mirror and a car places the
    // mirror without delay.
    if (Time::PreciseNow() - lastUpdatePositionTime >= GET_ROAD_POSITION_DELAY)
        PlaceRenderer();
    // Compares squares to spare a root: 625 is 25 m of movement.
    if (SqrLength(CarPosition() - lastUpdatePosition) >= UPDATE_DISTANCE_SQR)
        UpdateActiveCasters();
}

void ReflectionManager::PlaceRenderer() {
    PlanarReflection* renderer = Renderer();
    if (!renderer || !playerCarTransform)
        return;
    lastUpdatePositionTime = Time::PreciseNow();
    const Vec3 carPosition = CarPosition();
    Vec3 carForwardNoY = Flat(playerCarTransform->Forward());
    // A car that points straight up or down has no heading on the ground. The zero vector then
    // makes both rays fall on one spot, and the branch without a rotation below handles it.
    carForwardNoY = Length(carForwardNoY) > kDegenerate ? Normalized(carForwardNoY) : Vec3{};
    const Vec3 raised = carPosition + kUp * kRayRaise;
    const auto hit1 = Physics::Raycast(raised + carForwardNoY * kRayStep, -kUp, kRayReach, roadLayerMask);
    const auto hit2 = Physics::Raycast(raised - carForwardNoY * kRayStep, -kUp, kRayReach, roadLayerMask);
    if (hit1 && hit2) {
        castReflection = true;
        // Points from the back hit to the front one, so it follows the road's slope in the car's
        // heading.
        const Vec3 along = hit1->point - hit2->point;
        // To the car's right: the forward turned a quarter clockwise seen from above.
        const Vec3 right{carForwardNoY.z, 0, -carForwardNoY.x};
        const auto hit3 = Physics::Raycast(raised + right * kRayStep, -kUp, kRayReach, roadLayerMask);
        // With a third hit to the right, the normal comes from three points and includes sideways
        // tilt. If that ray misses, or front and back lie on different colliders, the normal comes
        // from the forward slope alone and the road is taken as level from side to side.
        if (hit3 && hit1->collider == hit2->collider)
            carUp = Cross(along, hit3->point - hit2->point);
        else
            carUp = Cross(Cross(along, kUp), along);
        if (Length(carUp) > kDegenerate && Length(along) > kDegenerate) {
            carUp = Normalized(carUp);
            // Keeps the normal pointing upward, so the mirror faces the sky and the tilt stays
            // within 90 degrees.
            if (carUp.y < 0)
                carUp = -carUp;
            reflectionRenderer->SetPose(hit1->point, LookRotation(Normalized(along), carUp));
        } else {
            reflectionRenderer->SetPose(hit1->point, {});
        }
        renderer->farClip = FarClipOnSlope(DegreesBetween(kUp, carUp), farRenderDistance);
    } else {
        castReflection = false;
    }
    // Acts only when the road is lost or found again. Off the road the far clip becomes 0 and
    // stays so, since the slope formula above runs only with both hits.
    if (castReflection != isRendering) {
        isRendering = castReflection;
        renderer->farClip = isRendering ? farRenderDistance : 0;
    }
}

} // namespace fc
