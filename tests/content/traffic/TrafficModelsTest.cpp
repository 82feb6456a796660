/*
 * Parks one copy of each traffic template in a studio, checks that it is cheap to draw and its
 * rider properly dressed, and takes two pictures of it. Park makes the copy hold still and seats a
 * rider on two-wheelers; ExpectDressed then reads that rider's materials. Each vehicle is
 * destroyed before the next is made, since all of them stand at the origin. The pictures and their
 * captions grow in step and end up on one contact sheet.
 */
#include "content/people/PeopleMaterials.h"
#include "content/traffic/TrafficContent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "game/core/GameLayers.h"
#include "game/people/ColorHelmet.h"
#include "game/people/ManScriptRagdoll.h"
#include "game/traffic/TwoWheelVehicle.h"
#include "support/EngineTest.h"
#include "support/Snapshot.h"

namespace fc {
namespace {

constexpr const char* kFolders[] = {"Bots/RegularCar", "Bots/BigCar", "Bots/SpecialCar", "Bots/Motorcycle",
                                    "Bots/Bycicle"};
/// Traffic is many vehicles at once: each has to be cheap to draw.
constexpr int kMostTriangles = 1600;

class TrafficModelsTest : public EngineTest {
protected:
    TrafficModelsTest() {
        content::traffic::RegisterTrafficContent();
        // The riders are dressed from the people's palettes.
        content::people::RegisterPeopleMaterials();
    }

    /// A parked copy, its rider seated.
    static GameObject& Park(const Template& source, Vec3 where, bool lit) {
        GameObject& vehicle = Instantiate(source, where, Euler(0, 35, 0));
        // Kinematic, so neither gravity nor contacts move the vehicle in the frames before its
        // picture.
        vehicle.Require<Rigidbody>().SetKinematic(true);
        auto& road = vehicle.Require<RoadVehicle>();
        // The rider is not there until this call makes one, and the later check of his clothes
        // needs him.
        if (auto* twoWheeler = dynamic_cast<TwoWheelVehicle*>(&road))
            twoWheeler->InstantiateRagdoll(nullptr, nullptr);
        // A vehicle may lack either group of lamps.
        for (const Ref<GameObject>& lamp : {road.frontLights, road.backLights})
            if (lamp)
                lamp->SetActive(lit);
        return vehicle;
    }

    /// In one of his build's outfits, and a helmet of one of the atlas's cells where he wears one.
    static void ExpectDressed(const GameObject& rider, const std::string& name) {
        const auto& body = rider.Require<ManScriptRagdoll>();
        ASSERT_TRUE(body.characterMaterial) << name;
        // Outfit materials are named after the build they fit, followed by an underscore, so a
        // material from another build's palette fails here.
        EXPECT_TRUE(body.characterMaterial->name.starts_with(EnumName(body.characterCategory) + "_")) << name;
        const auto* helmet = rider.GetComponentInChildren<ColorHelmet>();
        // Riding without a helmet is allowed, and the rest applies to helmets alone.
        if (!helmet)
            return;
        EXPECT_EQ(body.helmet.Get(), helmet) << name;
        const auto& materials = helmet->helmetRenderer->sharedMaterials;
        // The helmet's first material is the rider's own outfit; the painted shell is looked up by
        // name among the list.
        EXPECT_EQ(materials.front(), body.characterMaterial) << name;
        const auto painted = std::ranges::find_if(
            materials, [](const auto& material) { return material->name.find("_HelmetColor") != std::string::npos; });
        // Has to be an ASSERT, because the iterator is dereferenced next.
        ASSERT_NE(painted, materials.end()) << name;
        // Turns the texture offset back into an atlas cell. Rows count down from the top, hence 1
        // - y: with 4 columns and 2 rows, an offset of (0.25, 0.5) is column 1, row 1. A y of 0
        // would be row 2, which is outside the atlas.
        const float column = (*painted)->GetFloat(property::kMainTextureOffsetX) * ColorHelmet::kAtlasColumns;
        const float row = (1 - (*painted)->GetFloat(property::kMainTextureOffsetY)) * ColorHelmet::kAtlasRows;
        // An offset that falls between cells gives a fraction here and would show parts of two
        // colours. The small tolerance is for float rounding.
        EXPECT_NEAR(column, std::round(column), 1e-4f) << name;
        EXPECT_NEAR(row, std::round(row), 1e-4f) << name;
        EXPECT_TRUE(column >= 0 && column < 4 && row >= 0 && row < 2) << name;
        EXPECT_EQ(helmet->Owner().Layer(), GameLayers::peopleLayer) << name;
    }
};

TEST_F(TrafficModelsTest, EveryVehicleIsOneCheapDrawAndLooksItsPart) {
    std::vector<Bitmap> pictures;
    std::vector<std::string> captions;
    AddStudio();
    for (const char* folder : kFolders) {
        const auto templates = Resources::LoadAll<Template>(folder);
        ASSERT_FALSE(templates.empty()) << folder;
        for (const auto& source : templates) {
            GameObject& vehicle = Park(*source, {0, 0, 0}, false);
            RunFrames(2);
            int triangles = 0, renderers = 0;
            for (MeshRenderer* renderer : vehicle.GetComponentsInChildren<MeshRenderer>()) {
                ++renderers;
                triangles += renderer->mesh->TriangleCount();
            }
            const auto* twoWheeler = vehicle.GetComponent<TwoWheelVehicle>();
            // A two-wheeler is allowed one renderer more than the other vehicles.
            EXPECT_LE(renderers, twoWheeler ? 2 : 1) << source->name;
            if (twoWheeler)
                ExpectDressed(*twoWheeler->Rider(), source->name);
            // The sum runs over all the renderers found, so the limit is for the whole vehicle and
            // not for one mesh.
            EXPECT_LE(triangles, kMostTriangles) << source->name;
            auto& road = vehicle.Require<RoadVehicle>();
            // Two pictures are added per vehicle, so the index moves on by two: from six colours,
            // successive vehicles take 0, 2, 4, then 0 again. The modulo needs at least one colour
            // wherever switchColor is set.
            if (road.switchColor)
                road.bodyRenderer->tint = road.bodyColors[pictures.size() % road.bodyColors.size()];
            // The camera backs off with the vehicle's length, but not closer than 2.6. A front
            // point at z = 5 gives 5.5, one at z = 1 still gives 2.6.
            const float reach = std::max(2.6f, road.frontCarPoint->LocalPosition().z * 1.1f);
            pictures.push_back(Snapshot(Vec3{reach * 1.1f, reach * 0.5f, reach * 0.8f}, {0, 0.7f, 0}, 320, 200));
            captions.push_back(fmt::format("{} {} tris", source->name, triangles));
            // From behind, stopping and signalling.
            for (const Ref<GameObject>& lamp : {road.backLights, road.brakeLights, road.blinkerLeftLights})
                if (lamp)
                    lamp->SetActive(true);
            pictures.push_back(Snapshot(Vec3{-reach * 0.9f, reach * 0.45f, -reach * 1.0f}, {0, 0.7f, 0}, 320, 200));
            // An empty caption for the rear view keeps captions and pictures at matching indices.
            captions.emplace_back();
            DestroyImmediate(&vehicle);
        }
    }
    KeepPicture(ContactSheet(pictures, 6, captions), "TrafficVehicles");
}

} // namespace
} // namespace fc
