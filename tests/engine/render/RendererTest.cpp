/*
 * Draws small scenes on the GPU and judges the pixels. The fixture sets up a camera, a sun and a
 * wide floor; a test adds objects, takes a picture with Shoot() and asks At() for the colour where
 * a point in the world appears. Tests of optimisations draw the same view twice, without and with
 * the shortcut, and demand equal pictures along with fewer draw calls or triangles. At() uses the
 * camera as it stands, so a picture has to be read before the camera moves on.
 */
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Occluders.h"
#include "engine/render/Quality.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"
#include "engine/render/effects/GlowEffect.h"
#include "engine/render/effects/PlanarReflection.h"
#include "engine/render/lighting/Environment.h"
#include "engine/render/lighting/Light.h"
#include "engine/render/lighting/LightMap.h"
#include "engine/render/lighting/Projector.h"
#include "engine/render/lighting/Sky.h"
#include "engine/render/mesh/MeshBuilder.h"
#include "engine/render/mesh/MeshParts.h"
#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"
#include "support/Snapshot.h"

namespace fc {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0};
constexpr int kWidth = 320, kHeight = 180;

// Compares red with the other channels and not with an exact colour, since light, fog and tone
// change the brightness. The floor of 0.25 keeps almost black pixels from counting.
bool IsRed(Color color) {
    return color.r > 0.25f && color.r > 1.5f * std::max(color.g, color.b);
}

// Swaps red and green so that both tests share the same thresholds.
bool IsGreen(Color color) {
    return IsRed({color.g, color.r, color.b});
}

/// Pictures of a sunlit floor, seen from the south; the light comes from the west, 45 degrees up.
class Pictures : public EngineTest {
protected:
    // The members below have their initial values before this body runs, so the camera, sun and
    // floor already exist here.
    Pictures() {
        sun.Owner().SetEulerAngles({45, 90, 0});
        Aim({0, 6, -14}, {0, 0, 0});
    }

    void Aim(Vec3 eye, Vec3 target) {
        camera.Owner().SetPosition(eye);
        camera.Owner().LookAt(target);
    }
    // The mesh is built around the origin and the object carries the position, so that several
    // boxes can share one mesh and still stand apart.
    static MeshRenderer& AddBox(Vec3 centre, Vec3 size, Color color = kWhite, float emission = 0) {
        GameObject& object = GameObject::Create("Box");
        object.SetPosition(centre);
        return object.AddComponent<MeshRenderer>(
            MeshBuilder().SetColor(color).SetEmission(emission).Box({0, 0, 0}, size).Build());
    }
    void Shoot() { picture = Snapshot(camera, kWidth, kHeight); }
    /// The colour of the last picture where it shows that point.
    Color At(Vec3 point) const {
        // The aspect comes from the picture itself, so the mapping fits whatever size was taken
        // last. Nothing checks that the point is in view or unhidden; the test has to choose such
        // points.
        const Vec2 size{picture.Width(), picture.Height()};
        const Vec3 place = camera.WorldToViewport(point, size.x / size.y);
        // The viewport counts y from the bottom and the picture counts rows from the top.
        return picture.Get(FloorToInt(place.x * size.x), FloorToInt((1 - place.y) * size.y));
    }

    Camera& camera = GameObject::Create("Camera").AddComponent<Camera>();
    Light& sun = GameObject::Create("Sun").AddComponent<Light>();
    // One metre thick with its centre at -0.5, so the ground is at y = 0. Half white leaves room
    // for light and shadow to show.
    MeshRenderer& floor = AddBox({0, -0.5f, 0}, {4000, 1, 4000}, kWhite.Scaled(0.5f));
    Bitmap picture;
};

TEST_F(Pictures, EveryPresetAndScaleShowsTheSameSceneInTheWindow) {
    AddBox({3, 1, 0}, Vec3{2}, kRed);
    sun.shadows = LightShadows::Hard;
    for (int level = 0; level < Quality::kLevels; ++level) {
        // At half scale the scene is drawn smaller and enlarged, yet the same pixels have to pass.
        for (float scale : {1.0f, 0.5f}) {
            SCOPED_TRACE(testing::Message() << "level " << level << ", scale " << scale);
            Quality::SetLevel(level);
            Quality::SetRenderScale(scale);
            camera.finestEdges = level == Quality::kLevels - 1;
            TestRenderer().DrawFrame(TestWindow().Width(), TestWindow().Height());
            picture = TestWindow().Capture();

            EXPECT_TRUE(IsRed(picture.Get(760, 320))) << "+x is to the right";
            EXPECT_GT(picture.Get(0, 0).b, At({0, 0, 0}).b + 0.2f) << "the sky is at the top";
            // The sun shines eastwards and down, so it strikes the lid but only grazes the front,
            // which faces south.
            EXPECT_GT(At({3, 2, 0}).r, At({3, 1, -1}).r + 0.1f) << "the sunlit lid is brighter than the front";
            // The box is 2 m high and ends at x = 4, so at 45 degrees its shadow reaches x = 6 and
            // covers 5.2. Comparing with level > 0 also demands that the lowest preset casts none.
            EXPECT_EQ(At({5.2f, 0, -0.5f}).g<At({-5, 0, 0}).g - 0.1f, level> 0) << "shadows from Medium up";
        }
    }
}

TEST_F(Pictures, HighSoftensTheEdgeOfAShadowWiderThanMedium) {
    // The shadow of the box runs east; its northern edge lies along z = 1. Seen from just above, a pixel is 3 mm.
    AddBox({0, 1, 0}, Vec3{2});
    sun.shadows = LightShadows::Soft;
    Aim({2, 0.6f, 0.99f}, {2, 0, 1});
    // Measures the width of the shadow's edge, in metres, at one quality level. It walks across
    // the edge in steps of 2 mm and returns the distance between the places where the brightness
    // has risen by a tenth and by nine tenths.
    const auto blurMetres = [&](int level) {
        Quality::SetLevel(level);
        Shoot();
        // Taken 10 cm to either side of the edge, clear of the blur, so that the shares below run
        // from 0 to 1 whatever the preset's brightness.
        const float dark = At({2, 0, 0.9f}).g, bright = At({2, 0, 1.1f}).g;
        EXPECT_GT(bright, dark + 0.1f) << "level " << level;
        float first = 0, last = 0;
        for (float z = 0.9f; z < 1.1f; z += 0.002f) {
            const float share = (At({2, 0, z}).g - dark) / (bright - dark);
            // Both lines remember the latest z that is still below their threshold, so at the end
            // first marks 10 percent and last marks 90 percent.
            first = share < 0.1f ? z : first;
            last = share < 0.9f ? z : last;
        }
        return last - first;
    };
    // Level 1 is Medium and level 2 is High.
    const float medium = blurMetres(1), high = blurMetres(2);
    EXPECT_GT(high, 1.5f * medium);
    EXPECT_GT(medium, 0.004f) << "even one read of the map blends a texel";
}

TEST_F(Pictures, TheWindowStillHoldsTheLastFrameWhenTheHookRunsOnce) {
    // The game shows the last frame from the hook, so the window must still hold it there, whatever the preset's path.
    sun.shadows = LightShadows::Hard;
    const int width = TestWindow().Width(), height = TestWindow().Height();
    for (int level = 0; level < Quality::kLevels; ++level) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        Quality::SetLevel(level);
        // Red is the last frame and green the next, so the colour found in the window tells which
        // of the two it holds.
        camera.background = kRed;
        Aim({0, 20, 0}, {0, 40, 1}); // only the background shows
        TestRenderer().DrawFrame(width, height);
        camera.background = kGreen;
        int calls = 0;
        TestRenderer().DrawFrame(width, height, [&] {
            ++calls;
            EXPECT_TRUE(IsRed(TestWindow().Capture().Get(width / 2, height / 2)));
        });
        // The check inside the hook would pass unnoticed if the hook never ran, so the calls are
        // counted.
        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(IsGreen(TestWindow().Capture().Get(width / 2, height / 2)));
    }
}

TEST_F(Pictures, AShiftedLensMovesThePictureAndItsMapping) {
    AddBox({0, 1, 0}, Vec3{1.5f}, kRed);
    Aim({0, 1, -10}, {0, 1, 0});
    // The shift is measured in half widths of the picture: 0.5 + 0.5 * 0.5 = 0.75 across the
    // viewport.
    camera.lensShift = {0.5f, 0};
    Shoot();
    const float aspect = static_cast<float>(kWidth) / kHeight;
    const Vec3 target = camera.WorldToViewport({0, 1, 0}, aspect);
    EXPECT_NEAR(target.x, 0.75f, 1e-4f) << "half of a half width to the right";
    EXPECT_NEAR(target.y, 0.5f, 1e-4f);
    EXPECT_TRUE(IsRed(At({0, 1, 0})));
    EXPECT_FALSE(IsRed(picture.Get(kWidth / 2, kHeight / 2))) << "the middle of the window sees past the box";
    // The depth of 10 is the distance from the eye to the box, so the way back has to end at the
    // box's centre.
    const Vec3 back = camera.ViewportToWorld({target.x, target.y, 10}, aspect);
    EXPECT_NEAR(Distance(back, Vec3{0, 1, 0}), 0, 1e-3f);
}

TEST_F(Pictures, ALensThatKeepsItsWidthShowsTheSameSidesInANarrowerWindow) {
    AddBox({9, 1, 0}, Vec3{1}, kRed);
    // The box is 9 m to the side at a distance of 10 m, close to the edge of the wide view.
    Aim({0, 1, -10}, {0, 1, 0});
    constexpr float kWide = static_cast<float>(kWidth) / kHeight, kNarrow = 4.0f / 3;
    const float seenWide = camera.WorldToViewport({9, 1, 0}, kWide).x;
    ASSERT_GT(camera.WorldToViewport({9, 1, 0}, kNarrow).x, 1) << "a plain lens loses the box in the narrow window";

    // Below this aspect the lens opens its vertical angle so that the width seen stays that of the
    // wide window.
    camera.narrowestAspect = kWide;
    // 240 by 180 pixels, the narrow shape; At() then reads with the aspect of this picture.
    picture = Snapshot(camera, FloorToInt(kHeight * kNarrow), kHeight);
    EXPECT_NEAR(camera.WorldToViewport({9, 1, 0}, kNarrow).x, seenWide, 1e-4f);
    EXPECT_TRUE(IsRed(At({9, 1, 0}))) << "the picture agrees with the mapping";
    EXPECT_NEAR(Distance(camera.ViewportToWorld({seenWide, 0.5f, 10}, kNarrow), Vec3{9, 1, 0}), 0, 1e-3f);
    // In a window at least as wide, the vertical angle stands.
    for (const float aspect : {kWide, 21.0f / 9})
        EXPECT_FLOAT_EQ(camera.FieldOfViewAt(aspect), camera.fieldOfView);
}

TEST_F(Pictures, TheLightMapShadesGroundAndWallsFarFromTheOriginButNotTheRoof) {
    // One place, then another that takes the same texels of the wrapping texture.
    const Vec3 tower{-900, 0, 700}, elsewhere = tower + Vec3{819.2f, 0, 0};
    auto map = std::make_shared<LightMap>(sun.Owner().Forward());
    // Just this tower goes into the map as a caster. It ends at x = 2 and is 10 m high, so its
    // shadow runs east along the ground to x = 12.
    map->AddBox(tower + Vec3{0, 5, 0}, {4, 10, 8});
    Environment::Current().lightMap = map;
    AddBox(tower + Vec3{0, 5, 0}, {4, 10, 8});
    // Stands in the shadow: its west face is at x = 7, where the shadow has sunk to 10 - 5 = 5 m
    // of the wall's 8.
    AddBox(tower + Vec3{8, 4, 0}, {2, 8, 4});
    // Not in the map, and north-south clear of the shadow. Its roof is as high as the tower's and
    // serves as the unshaded measure for it.
    AddBox(tower + Vec3{8, 5, -9}, {2, 10, 2});

    Aim(tower + Vec3{3, 16, -18}, tower + Vec3{4, 4, 0});
    picture = Snapshot(camera);
    const auto green = [&](Vec3 offset) { return At(tower + offset).g; };
    // Both points are 2.5 m east of the tower's wall, but the second lies beyond its end at z =
    // -4.
    EXPECT_LT(green({4.5f, 0, -2}), green({4.5f, 0, -8}) - 0.1f);
    EXPECT_LT(green({7, 3, 0}), green({7, 7, 0}) - 0.1f) << "the shadow ends half way up the wall";
    // A caster's own top would be dark if the map shaded everything in its outline without regard
    // to height.
    EXPECT_NEAR(green({0, 10, 0}), green({8, 10, -9}), 0.02f);

    Aim(elsewhere + Vec3{3, 16, -18}, elsewhere + Vec3{4, 4, 0});
    Shoot();
    // These texels hold the tower's shadow, so equal brightness shows that the map is not repeated
    // where the texture wraps round.
    EXPECT_NEAR(At(elsewhere + Vec3{4.5f, 0, -2}).g, At(elsewhere + Vec3{4.5f, 0, -8}).g, 0.02f);
}

TEST_F(Pictures, LampsLightOnlyTheirOwnPoolsAndLayers) {
    // With no sun and a black ambient sky, what the floor shows comes from the lamp and the
    // headlight.
    sun.SetEnabled(false);
    Environment::Current().ambientSky = kBlack;
    auto map = std::make_shared<LightMap>();
    map->AddLamp({-8, 6, 0}, kRed, 4);
    Environment::Current().lightMap = map;
    auto& beam = GameObject::Create("Headlight").AddComponent<Projector>();
    // The projector is not turned, so it shines along +z: the floor ahead at z = 8 is lit and the
    // floor behind at z = -3 stays dark.
    beam.Owner().SetPosition({6, 0.7f, 0});
    beam.material->SetColor(kGreen);

    Shoot();
    EXPECT_TRUE(IsRed(At({-8, 0, 0})));
    EXPECT_TRUE(IsGreen(At({6, 0, 8})));
    EXPECT_LT(At({6, 0, -3}).g + At({0, 0, 0}).r, 0.1f);

    // The floor is not on layer 5, so the beam must pass it by.
    beam.cullingMask = MaskOf(5);
    Shoot();
    EXPECT_FALSE(IsGreen(At({6, 0, 8})));
}

TEST_F(Pictures, CopiesShareADrawCallAndDistanceChoosesWhatIsDrawn) {
    // Out of the way, so that the counts below are those of the boxes alone.
    floor.SetEnabled(false);
    MeshRenderer& first = AddBox({-6, 1, 0}, Vec3{1}, kRed);
    // These boxes are made white and turn red by taking over the first one's mesh, and the shared
    // mesh is what lets one call draw them. The one at x = 500 is out of view.
    for (float x : {-2.0f, 2.0f, 6.0f, 500.0f})
        AddBox({x, 1, 0}, Vec3{1}).mesh = first.mesh;
    Shoot();
    EXPECT_EQ(SnapshotStats().drawCalls, 1);
    // Four boxes in view with 12 triangles each; the distant fifth is not sent.
    EXPECT_EQ(SnapshotStats().triangles, 4 * 12);
    EXPECT_TRUE(IsRed(At({-6, 1, 0})) && IsRed(At({6, 1, 0})));

    // Beyond 10 m the green mesh stands in. The camera is about 16 m from this box.
    first.lods = {{10, MeshBuilder().SetColor(kGreen).Box({0, 0, 0}, Vec3{1}).Build()}};
    Shoot();
    EXPECT_TRUE(IsGreen(At({-6, 1, 0})));

    // The boxes are on layer 0, and the camera is more than 10 m from each of them, so nothing is
    // left to draw.
    camera.layerCullDistances[0] = 10;
    Shoot();
    EXPECT_EQ(SnapshotStats().drawCalls, 0);
}

TEST_F(Pictures, OccludersSaveDrawCallsWithoutChangingThePicture) {
    auto& occluders = GameObject::Create("Occluders").AddComponent<Occluders>();
    Rng rng(4);
    for (int column = -5; column < 5; ++column) {
        for (int row = -5; row < 5; ++row) {
            // Blocks 18 m wide with streets of 12 m between them: column 0 covers 6 to 24, and
            // column -1 covers -24 to -6.
            const Vec2 low = Vec2{column, row} * 30.0f + 6.0f, high = low + 18.0f;
            const float top = rng.Range(2.0f, 30.0f);
            AddBox(FromPlan(low + 9.0f, top / 2), {18, top, 18}, Color::FromHsv(rng.Value(), 0.8f, 0.9f));
            // A small cube where the streets cross, without an occluder of its own; it is there to
            // be hidden by the blocks.
            AddBox(FromPlan(low - 3.0f, 1), Vec3{2}, kRed);
            // The same outline and height as the box drawn above. An occluder larger than what is
            // drawn would hide things that can be seen past it.
            occluders.Add({low, {low.x, high.y}, high, {high.x, low.y}}, top);
        }
    }

    int callsWith = 0, callsWithout = 0;
    for (float yaw : {0.0f, 50.0f, 95.0f, 170.0f, 230.0f, 275.0f}) {
        // The eye stays in the street around x = 0 and moves along it with the yaw. Once it rises
        // to 15 m, where it sees over the lower blocks.
        camera.Owner().SetPose({1, yaw == 50 ? 15 : 2.5f, yaw / 10}, Euler(-5, yaw, 0));
        occluders.SetEnabled(false);
        const Bitmap whole = Snapshot(camera, kWidth, kHeight);
        callsWithout += SnapshotStats().drawCalls;
        occluders.SetEnabled(true);
        // The pictures must match pixel for pixel: an object dropped by mistake would show even if
        // it covered very little.
        EXPECT_TRUE(Snapshot(camera, kWidth, kHeight) == whole) << "looking towards " << yaw;
        callsWith += SnapshotStats().drawCalls;
    }
    EXPECT_LT(callsWith, callsWithout / 2);
}

TEST_F(Pictures, AMeshSortedByViewLooksTheSameFromEverySide) {
    // A block of towers in one mesh with two materials, seen from outside it and from within, every way round.
    MeshBuilder builder;
    Rng rng(7);
    for (int column = -3; column <= 3; ++column) {
        for (int row = -3; row <= 3; ++row) {
            // Neighbouring towers alternate between the two submeshes like a chessboard, so both
            // materials are mixed at every depth.
            builder.SetSubmesh((column + row) & 1).SetColor(Color::FromHsv(rng.Value(), 0.8f, 0.9f));
            builder.Box(Vec3{column * 12.0f, 0, row * 12.0f}, {8, rng.Range(4.0f, 30.0f), 8});
        }
    }
    MeshRenderer& block = GameObject::Create("Block").AddComponent<MeshRenderer>(builder.Build());
    block.sharedMaterials = {std::make_shared<Material>("Plaster"), std::make_shared<Material>("Brick")};
    // A copy, so that the original keeps the order in which it was built and can serve as the
    // reference.
    const auto sorted = std::make_shared<Mesh>(*block.mesh);
    sorted->Seal();
    sorted->sortedByView = true;

    // The last eye stands at a crossing inside the block, where towers lie on all sides and no
    // single order of the triangles suits every direction.
    for (const Vec3& eye : {Vec3{0, 3, -60}, Vec3{70, 40, 50}, Vec3{-6, 2.5f, -6}}) {
        for (float yaw : {0.0f, 60.0f, 135.0f, 200.0f, 290.0f}) {
            camera.Owner().SetPose(eye, Euler(eye.y > 10 ? 25 : 5, yaw, 0));
            const std::shared_ptr<Mesh> given = block.mesh;
            const Bitmap expected = Snapshot(camera, kWidth, kHeight);
            const int triangles = SnapshotStats().triangles;
            block.mesh = sorted;
            EXPECT_TRUE(Snapshot(camera, kWidth, kHeight) == expected) << eye.x << " towards " << yaw;
            // Sorting may change the order but must not drop triangles, not even hidden ones.
            EXPECT_EQ(SnapshotStats().triangles, triangles);
            block.mesh = given;
        }
    }
}

TEST_F(Pictures, AMeshCutIntoPartsLooksTheSameAndSendsOnlyThePartsInView) {
    // The block of towers, moved and turned as a city tile's object might be, whole and cut into squares of 16 m.
    MeshBuilder builder;
    Rng rng(7);
    for (int column = -3; column <= 3; ++column) {
        for (int row = -3; row <= 3; ++row) {
            builder.SetSubmesh((column + row) & 1).SetColor(rng.Chance(0.5f) ? kWhite : kGreen);
            builder.Box(Vec3{column * 12.0f, 0, row * 12.0f}, {8, rng.Range(4.0f, 30.0f), 8});
        }
    }
    GameObject& holder = GameObject::Create("Block");
    // Moved and turned, because the bounds of the parts are in the mesh's own space and have to be
    // carried into the world before they are tested against the view.
    holder.SetPose({20, 0, -10}, Euler(0, 30, 0));
    MeshRenderer& block = holder.AddComponent<MeshRenderer>(builder.Build());
    block.sharedMaterials = {std::make_shared<Material>("Plaster"), std::make_shared<Material>("Brick")};
    for (const bool sorted : {false, true}) {
        const auto cut = std::make_shared<Mesh>(*block.mesh);
        // Grouping comes before Seal(): it reorders the index lists, and a sealed mesh takes no
        // more changes.
        GroupIntoParts(*cut, 16);
        cut->Seal();
        // Sorting and cutting both decide the order of the triangles, so the parts are tried with
        // each setting.
        cut->sortedByView = sorted;
        int wholeTriangles = 0, cutTriangles = 0;
        for (const Vec3& eye : {Vec3{20, 3, -70}, Vec3{14, 2.5f, -16}, Vec3{40, 30, 20}}) {
            for (float yaw : {0.0f, 60.0f, 135.0f, 200.0f, 290.0f}) {
                camera.Owner().SetPose(eye, Euler(eye.y > 10 ? 25 : 5, yaw, 0));
                const std::shared_ptr<Mesh> given = block.mesh;
                const Bitmap expected = Snapshot(camera, kWidth, kHeight);
                wholeTriangles += SnapshotStats().triangles;
                block.mesh = cut;
                EXPECT_TRUE(Snapshot(camera, kWidth, kHeight) == expected) << eye.x << " towards " << yaw;
                cutTriangles += SnapshotStats().triangles;
                // Puts the whole mesh back, since the next view takes its reference picture from
                // it and the next round makes its copy from it.
                block.mesh = given;
            }
        }
        // Summed over all the views: in some of them most parts are in sight, so a single view may
        // save little.
        EXPECT_LT(cutTriangles, wholeTriangles * 2 / 3) << (sorted ? "sorted by view" : "as built");
    }
}

TEST_F(Pictures, OccludersHideTheBackdropsPartsBehindThemWithoutChangingThePicture) {
    // Walls round the eye, with a gap in one, and a city of towers beyond the far clip, a few of them over the walls.
    camera.farClip = 150;
    auto& occluders = GameObject::Create("Occluders").AddComponent<Occluders>();
    for (int side = 0; side < 4; ++side) {
        for (int piece = -2; piece <= 2; ++piece) {
            // Leaves the north wall open from x = 6 to 18, so part of the city has to stay visible
            // through the gap.
            if (side == 0 && piece == 1)
                continue;
            // Twelve metres of wall, thirty metres out on each side of a square.
            const Vec2 middle = side % 2 == 0 ? Vec2{piece * 12.0f, side == 0 ? 30.0f : -30.0f}
                                              : Vec2{side == 1 ? 30.0f : -30.0f, piece * 12.0f};
            const Vec2 half = side % 2 == 0 ? Vec2{6, 1} : Vec2{1, 6};
            AddBox(FromPlan(middle, 9), FromPlan(half * 2.0f, 18));
            // The four corners of the same piece of wall, which is 12 m long, 2 m thick and 18 m
            // high.
            occluders.Add({middle - half,
                           {middle.x - half.x, middle.y + half.y},
                           middle + half,
                           {middle.x + half.x, middle.y - half.y}},
                          18);
        }
    }
    MeshBuilder builder;
    Rng rng(5);
    // The middle is left free. The nearest towers are those of column or row -4, centred at -210
    // with their near side at -200, so the whole city lies past the far clip of 150.
    for (int column = -10; column < 10; ++column)
        for (int row = -10; row < 10; ++row)
            if (const float top = rng.Chance(0.03f) ? 300.0f : 40.0f; std::max(std::abs(column), std::abs(row)) >= 4)
                builder.SetColor(Color::FromHsv(rng.Value(), 0.6f, 0.9f))
                    .Box(Vec3{column * 60.0f + 30, top / 2, row * 60.0f + 30}, {20, top, 20});
    auto city = builder.Build();
    // Whole parts are what an occluder can hide here, since the city is one mesh and one renderer.
    // Uncut it would be drawn in full as long as one tall tower showed.
    GroupIntoParts(*city, 120);
    city->Seal();
    GameObject::Create("City").AddComponent<MeshRenderer>(city).backdrop = true;

    int withTriangles = 0, withoutTriangles = 0;
    for (float yaw : {0.0f, 75.0f, 160.0f, 250.0f}) {
        camera.Owner().SetPose({0, 2, 0}, Euler(-8, yaw, 0));
        occluders.SetEnabled(false);
        const Bitmap whole = Snapshot(camera, kWidth, kHeight);
        withoutTriangles += SnapshotStats().triangles;
        occluders.SetEnabled(true);
        EXPECT_TRUE(Snapshot(camera, kWidth, kHeight) == whole) << "looking towards " << yaw;
        withTriangles += SnapshotStats().triangles;
    }
    EXPECT_LT(withTriangles, withoutTriangles * 2 / 3);
}

TEST_F(Pictures, TheBackdropShowsBeyondTheFarClipAndBehindAllElse) {
    // Fog would wash out the colour of something 1500 m away.
    Environment::Current().fog = false;
    Aim({0, 2, 0}, {0, 2, 1});
    // Rises to y = 300. The line of sight to its point at y = 200 passes 37 m up at z = 270, well
    // over the green box.
    AddBox({0, 100, 1500}, {600, 400, 10}, kRed).backdrop = true;
    AddBox({0, 2, 280}, Vec3{20}, kGreen);
    Shoot();
    EXPECT_TRUE(IsRed(At({0, 200, 1500})));
    // The backdrop fills the view behind this box too, and must not be painted over it.
    EXPECT_TRUE(IsGreen(At({0, 7, 270})));
}

TEST_F(Pictures, OnlyASkyWithStarsShowsThem) {
    floor.SetEnabled(false);
    Aim({0, 2, 0}, {0, 40, 10});
    for (const float stars : {0.0f, 1.0f}) {
        Sky sky;
        // The whole sky gets one dark colour, and the lines below remove the sun and its glow, so
        // a pixel brighter than 0.3 can only be a star.
        sky.zenith = sky.horizon = sky.cloudLight = sky.cloudShade = Color{0.02f, 0.03f, 0.08f};
        sky.sunSizeDegrees = 0;
        sky.sunGlow = kBlack;
        sky.stars = stars;
        Environment::Current().skybox = sky.ToMaterial();
        Shoot();
        int specks = 0;
        for (int y = 0; y < picture.Height(); ++y)
            for (int x = 0; x < picture.Width(); ++x)
                specks += picture.Get(x, y).g > 0.3f ? 1 : 0;
        // One comparison for both rounds: no specks at 0, and at least one at 1.
        EXPECT_EQ(specks > 0, stars > 0) << specks << " bright pixels with stars " << stars;
    }
}

TEST_F(Pictures, BonesMoveAndHideTheirVertices) {
    GameObject& figure = GameObject::Create("Figure");
    GameObject& arm = figure.CreateChild("Arm", {0, 1, 0});
    MeshBuilder builder;
    // SetBone(1) ties the boxes added after it to the arm; the green one before it stays with the
    // figure, bone 0.
    builder.SetColor(kGreen).Box({0, 1, 0}, Vec3{1}).SetBone(1).SetColor(kRed).Box({2, 1, 0}, Vec3{1});
    // The position in the list is the bone's number, and the pose at this moment is the one in
    // which the mesh was modelled.
    figure.AddComponent<SkinnedMeshRenderer>(builder.Build()).Bind({&figure, &arm});

    // The arm's pivot is at x = 0, so half a turn about the vertical carries the red box from x =
    // 2 to x = -2.
    arm.SetLocalEulerAngles({0, 180, 0});
    Shoot();
    EXPECT_TRUE(IsRed(At({-2, 1, 0})) && IsGreen(At({0, 1, 0})));
    // An inactive bone takes its vertices out of the picture, while the rest of the mesh goes on
    // being drawn.
    arm.SetActive(false);
    Shoot();
    EXPECT_FALSE(IsRed(At({-2, 1, 0})));
}

TEST_F(Pictures, OwnMaterialsAndEditedMeshesAffectOnlyTheirRenderer) {
    MeshRenderer &left = AddBox({-3, 1, 0}, Vec3{2}), &right = AddBox({3, 1, 0}, Vec3{2});
    left.sharedMaterials = right.sharedMaterials = {std::make_shared<Material>("Paint")};
    // This picture puts the mesh on the GPU as it was, so the edit below has something stale to
    // replace.
    Shoot();
    // The material is shared until now; OwnMaterial() gives the left box a copy of its own and
    // leaves the right one's alone.
    left.OwnMaterial().SetColor(kRed);
    for (Vertex& vertex : right.mesh->vertices)
        vertex.color = kGreen;
    // Changes to the vertices are not noticed by themselves; this call has them sent again.
    right.mesh->MarkChanged();
    Shoot();
    EXPECT_TRUE(IsRed(At({-3, 1, -1})) && IsGreen(At({3, 1, -1})));
    // A second call returns the copy made before: a copy of the copy would not carry this name and
    // colour on.
    EXPECT_EQ(left.OwnMaterial().name, "Paint (Instance)");
}

/// As in a program with one window: uploaded assets let their CPU copies go.
struct ReleasingCpuCopies {
    ReleasingCpuCopies() { AllowReleasingCpuCopies(true); }
    // The switch is global, so it is put back at the end of the scope even when a test returns
    // early; later tests rely on the copies staying.
    ~ReleasingCpuCopies() { AllowReleasingCpuCopies(false); }
};

TEST_F(Pictures, ASealedMeshDrawsAsBeforeAndLetsItsVerticesGoOnceUploaded) {
    const ReleasingCpuCopies releasing;
    const auto build = [](bool sealed) {
        MeshBuilder builder;
        builder.SetColor(kRed).SetEmission(0.5f).Box({0, 1, 0}, Vec3{2}).SetColor(kGreen).Box({0, 3, 0}, Vec3{1});
        return sealed ? builder.BuildSealed() : builder.Build();
    };
    MeshRenderer& box = AddBox({0, 0, 0}, Vec3{1});
    box.mesh = build(false);
    const Bounds bounds = box.mesh->GetBounds();
    const int triangles = box.mesh->TriangleCount();
    Shoot();
    const Bitmap plain = picture;

    const std::shared_ptr<Mesh> sealed = build(true);
    EXPECT_TRUE(sealed->vertices.empty());
    // Two boxes with 24 vertices each: four for each of the six faces, as the faces do not share
    // normals.
    EXPECT_EQ(sealed->Packed().size(), 48u);
    EXPECT_EQ(sealed->GetBounds().min, bounds.min);
    EXPECT_EQ(sealed->GetBounds().max, bounds.max);
    EXPECT_EQ(sealed->TriangleCount(), triangles);
    // The vertices are gone, so there is nothing left that could be edited and sent again.
    EXPECT_THROW(sealed->MarkChanged(), std::logic_error);
    box.mesh = sealed;
    Shoot();
    EXPECT_TRUE(picture == plain) << "packing on the processor is the packing for the GPU";
    // The first draw has uploaded the data, and both packed arrays are released. Bounds and counts
    // have to survive this, which the next lines check for the counts.
    EXPECT_TRUE(sealed->Packed().empty() && sealed->SealedIndices().empty());
    EXPECT_EQ(sealed->TriangleCount(), triangles);
    EXPECT_EQ(sealed->SubmeshCount(), 1);
    // Draws from the GPU copy alone, now that nothing is left to upload again.
    Shoot();
    EXPECT_TRUE(picture == plain) << "and the uploaded copy goes on drawing";
}

TEST_F(Pictures, ATextureLetsItsPixelsGoOnceDrawnAndItsMipmapsAverageIt) {
    const ReleasingCpuCopies releasing;
    // Red and green stripes one pixel wide, on a wall far enough off for the smallest levels to show.
    const Bitmap stripes = Bitmap::Generate(64, 16, [](Vec2 uv) { return FloorToInt(uv.x * 64) % 2 ? kRed : kGreen; });
    // Adds a wall with its own texture of the stripes and returns that texture, so the test can
    // see what became of its pixels; keep asks for them to be held on to.
    const auto wall = [&](Vec3 centre, bool keep) {
        auto texture = std::make_shared<Texture>(stripes);
        texture->keepPixels = keep;
        auto material = std::make_shared<Material>("Stripes", Shader::Unlit);
        material->SetTexture(property::kMainTexture, texture);
        const Vec3 half{2, 0.5f, 0};
        GameObject::Create("Wall").AddComponent<MeshRenderer>(
            MeshBuilder()
                .Quad(centre - half, centre + Vec3{-half.x, half.y, 0}, centre + half,
                      centre + Vec3{half.x, -half.y, 0}, {0, 0}, {1, 1})
                .Build(),
            material);
        return texture;
    };
    floor.SetEnabled(false);
    const auto released = wall({-3, 3, 60}, false), kept = wall({3, 3, 60}, true);
    Aim({0, 3, -14}, {0, 3, 60});
    Shoot();
    EXPECT_TRUE(released->Layers().empty() && released->PixelsReleased());
    EXPECT_EQ(kept->Layers().size(), 1u);
    EXPECT_FALSE(kept->PixelsReleased());
    for (const float x : {-3.0f, 3.0f}) {
        const Color far = At({x, 3, 60});
        // Averaged stripes give about half red and half green in one pixel. Without the smaller
        // levels a pixel would pick a single stripe, and one of the two channels would be near 0.
        EXPECT_GT(std::min(far.r, far.g), 0.3f) << "the stripes blend into one colour at " << x;
        EXPECT_LT(far.b, 0.2f);
    }

    // A program that may draw in a second window keeps every copy.
    AllowReleasingCpuCopies(false);
    const auto unreleased = wall({0, 8, 60}, false);
    Shoot();
    EXPECT_EQ(unreleased->Layers().size(), 1u);
}

TEST_F(Pictures, ARenderTextureIsUprightAndReadable) {
    // A hundred metres to the side, so the main camera cannot see the box itself but just its
    // image on the screen.
    AddBox({101, 3, 4}, Vec3{1.5f}, kRed);
    auto& other = GameObject::Create("Mirror camera").AddComponent<Camera>();
    other.Owner().SetPosition({100, 2, 0});
    // With a target texture this camera draws into it, and the material below shows the result.
    other.targetTexture = std::make_shared<RenderTexture>(64, 64);
    auto screen = std::make_shared<Material>("Screen", Shader::Unlit);
    screen->SetTexture(property::kMainTexture, other.targetTexture);
    GameObject::Create("Screen").AddComponent<MeshRenderer>(
        MeshBuilder().Quad({-3, 0, 0}, {-3, 6, 0}, {3, 6, 0}, {3, 0, 0}, {0, 0}, {1, 1}).Build(), screen);
    Shoot();
    // The box is to the right of and above the second camera's axis, so it belongs in the screen's
    // upper right quarter. Red in the upper left would mean a mirrored image, and in the lower
    // right an upside-down one.
    EXPECT_TRUE(IsRed(At({1.5f, 4.5f, 0})));
    EXPECT_FALSE(IsRed(At({-1.5f, 4.5f, 0})) || IsRed(At({1.5f, 1.5f, 0})));
}

TEST_F(Pictures, ChromeShowsWhatAProbeSawOnEachSide) {
    // Both surfaces glow by themselves, so their reflections do not depend on how the sun strikes
    // them.
    AddBox({12, 6, 0}, {1, 6, 12}, kRed, 1);
    AddBox({0, 14, 0}, {10, 1, 10}, kGreen, 1);
    auto chrome = std::make_shared<Material>("Chrome");
    chrome->SetFloat(property::kMetallic, 1)
        .SetTexture(property::kReflectionMap, std::make_shared<CubeMap>(32, Vec3{0, 3, 0}, kAllLayers));
    GameObject::Create("Ball").AddComponent<MeshRenderer>(MeshBuilder().Sphere({0, 3, 0}, 1, 32).Build(), chrome);
    Aim({0, 3, -12}, {0, 3, 0});
    // A narrow lens from 12 m away makes the lines of sight nearly parallel, which the formula
    // below takes for granted.
    camera.fieldOfView = 12;
    Shoot();
    // Finds the place on the ball that mirrors a line of sight along +z into the given direction.
    // There the normal lies half way between that direction and the way back to the eye; for
    // straight up it is (0, 0.71, -0.71), and the radius of 1 makes it the offset from the centre.
    const auto reflecting = [&](Vec3 direction) {
        return At(Vec3{0, 3, 0} + Normalized(Normalized(direction) - kForward));
    };
    EXPECT_TRUE(IsRed(reflecting({12, 3, 0})));
    EXPECT_TRUE(IsGreen(reflecting(kUp)));
    // Nothing red stands to the west, and a line falling by 2 m arrives at y = 1, under the red
    // wall's lower edge at 3.
    EXPECT_FALSE(IsRed(reflecting({-12, 3, 0})) || IsRed(reflecting({12, -2, 0})));
}

TEST_F(Pictures, AWetRoadMirrorsWhileItsCasterAndReflectionAreOn) {
    // A dim sun keeps the road dark, so the glowing box dominates what it reflects.
    sun.intensity = 0.1f;
    AddBox({2, 3, 10}, Vec3{3}, kRed, 2);
    Aim({0, 2, -10}, {0, 1, 0});
    floor.OwnMaterial().shader = Shader::WetRoad;
    auto& mirror = GameObject::Create("Mirror").AddComponent<PlanarReflection>();
    floor.Owner().AddComponent<PlanarReflectionCaster>().source = mirror;
    Shoot();
    // The box's mirror image lies as far below the ground as the box is above it. The line of
    // sight to that point meets the road where the reflection has to appear.
    EXPECT_TRUE(IsRed(At({2, -3, 10})));
    // With no depth to its view the mirror has nothing to show, and the road loses the red.
    mirror.farClip = 0;
    Shoot();
    EXPECT_FALSE(IsRed(At({2, -3, 10})));
}

TEST_F(Pictures, TextFollowsItsFieldsAndGlowSpreadsBeyondBrightThings) {
    floor.SetEnabled(false);
    camera.background = kBlack;
    Aim({0, 0, -6}, {0, 0, 0});
    auto& sign = GameObject::Create("Sign").AddComponent<TextMesh>();
    sign.size = 6;
    sign.text = "I";
    Shoot();
    // The single stroke of this letter passes through the middle, and 0.8 m to the side there is
    // just the background.
    EXPECT_EQ(At({0, 0, 0}), kWhite);
    EXPECT_EQ(At({0.8f, 0, 0}), kBlack);

    auto& glow = camera.Owner().AddComponent<GlowEffect>();
    Shoot();
    EXPECT_GT(At({0.8f, 0, 0}).r, 0.03f);

    // Switched off first, as its light would spill into the hole of the next letter, which has to
    // be exactly black.
    glow.SetEnabled(false);
    // Changing the field is enough: the next picture must show the new letter, whose middle is
    // empty.
    sign.text = "O";
    Shoot();
    EXPECT_EQ(At({0, 0, 0}), kBlack);
}

} // namespace
} // namespace fc
