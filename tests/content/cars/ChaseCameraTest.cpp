#include "content/cars/cameras/GameplayCameraRigs.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "game/core/GameLayers.h"
#include "game/vehicle/cameras/CameraProperties.h"
#include "game/vehicle/cameras/ExteriorCamera.h"
#include "support/EngineTest.h"

#include <functional>

namespace fc {
namespace {

constexpr float kOrbitMetres = 6;

/// The chase rig following a point over a car's roof at the origin, from kOrbitMetres straight behind it.
class ChaseCameraTest : public EngineTest {
protected:
    ChaseCameraTest() {
        content::RegisterGameplayCameras();
        follow.SetPosition({0, 1.5f, 0});
        chase = &Instantiate("Cameras/MainCamera")->Require<ExteriorCamera>();
        const CameraProperties properties{
            {.basicValue = {.radius = kOrbitMetres, .elevationAngle = 10}, .minZoom = 3, .maxZoom = 9}};
        chase->InitializeCamera(&follow, &follow, nullptr, properties, false);
    }

    /// Metres from the followed point to the lens after a few frames.
    float LensDistance() {
        for (int frame = 0; frame < 120; ++frame) {
            chase->Follow(0, true);
            chase->RotateCamera({});
            RunFrames();
        }
        return Length(chase->myCamera->Owner().Position() - follow.Position());
    }

    /// A box as tall as a van on the layer, its middle `behind` metres back from the car under the lens.
    GameObject& Box(int layer, float behind) {
        const Vec3 back = Normalized(Vec3{lensDirection.x, 0, lensDirection.z});
        GameObject& box = GameObject::Create("Box");
        box.SetLayer(layer);
        box.SetPosition(back * behind + Vec3{0, 1.6f, 0});
        box.AddComponent<BoxCollider>(Vec3{4, 3.2f, 4});
        return box;
    }

    /// Metres from the followed point to the lens, frame by frame, while `move` runs before each.
    std::vector<float> LensDistances(int frames, const std::function<void(int)>& move = {}) {
        std::vector<float> distances;
        for (int frame = 0; frame < frames; ++frame) {
            if (move)
                move(frame);
            chase->Follow(0, true);
            chase->RotateCamera({});
            RunFrames();
            distances.push_back(Length(chase->myCamera->Owner().Position() - follow.Position()));
        }
        return distances;
    }

    static float LargestStep(const std::vector<float>& distances, float from) {
        float largest = 0;
        for (const float distance : distances) {
            largest = std::max(largest, std::abs(distance - from));
            from = distance;
        }
        return largest;
    }

    Vec3 lensDirection{};
    GameObject& follow = GameObject::Create("FollowPoint");
    ExteriorCamera* chase = nullptr;
};

TEST_F(ChaseCameraTest, AVehicleCloseBehindPullsTheLensInFrontOfItUntilItLeaves) {
    const float clear = LensDistance();
    ASSERT_NEAR(clear, kOrbitMetres, 0.3f);
    lensDirection = chase->myCamera->Owner().Position() - follow.Position();

    struct Case {
        const char* what;
        int layer;
        bool pullsIn;
    };
    const Case cases[] = {
        {"a car queued behind", GameLayers::botsLayer, true},
        {"a bicycle behind", GameLayers::bycicleLayer, true},
        // People and street props are small; the lens sees past them as it always has.
        {"a person behind", GameLayers::peopleLayer, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // Its near face 3 m behind the car, the lens 6 m back inside it.
        GameObject& box = Box(each.layer, 5);
        const float distance = LensDistance();
        if (each.pullsIn) {
            EXPECT_LT(distance, 3) << "the lens stays short of the vehicle's near face";
            EXPECT_GT(distance, 1.5f) << "and no nearer than it must";
        } else {
            EXPECT_NEAR(distance, clear, 0.1f);
        }
        Destroy(&box);
        RunFrames();
        EXPECT_NEAR(LensDistance(), clear, 0.1f) << "the view comes back once it has gone";
    }
}

TEST_F(ChaseCameraTest, EasesInFrontOfWhatStandsInTheWayAndBackOut) {
    const float clear = LensDistance();
    lensDirection = chase->myCamera->Owner().Position() - follow.Position();
    // Along the lens's line, the near face of a box 4.5 m back, farther than the orbit's least radius.
    const float nearFace = 4.5f / std::cos(10 * kDegToRad);
    for (const int layer : {GameLayers::botsLayer, GameLayers::buildingCollidersLayer}) {
        const bool wall = layer == GameLayers::buildingCollidersLayer;
        SCOPED_TRACE(wall ? "a wall" : "a car");
        GameObject& box = Box(layer, 6.5f);
        const std::vector<float> coming = LensDistances(60);
        EXPECT_LT(coming.back(), nearFace - 0.4f) << "the lens comes in front of it";
        if (wall)
            EXPECT_TRUE(std::ranges::all_of(coming, [&](float distance) { return distance < nearFace - 0.4f; }))
                << "and never stands inside a wall";
        else
            EXPECT_GT(coming.front(), (clear + coming.back()) / 2) << "a car draws it in over several frames";
        Destroy(&box);
        const std::vector<float> going = LensDistances(120);
        EXPECT_LT(LargestStep(going, coming.back()), 0.15f) << "it eases back out";
        // A building zoomed the orbit in, and it stays in until the camera is reset.
        EXPECT_NEAR(going.back(), wall ? chase->Orbiter().MinZoom() : clear, 0.1f);
    }
}

TEST_F(ChaseCameraTest, ASweepTowardsAWallDrawsTheLensInBeforeTheWallMeetsIt) {
    const float clear = LensDistance();
    lensDirection = chase->myCamera->Owner().Position() - follow.Position();
    // The car slides sideways, at the speed that the lens sweeps along a street corner as the car turns, until a block
    // whose near face is 4.5 m behind it stands across the lens's line.
    GameObject& box = Box(GameLayers::buildingCollidersLayer, 6.5f);
    const Vec3 start = follow.Position();
    box.SetPosition(box.Position() + Vec3{8, 0, 0});
    constexpr float kMetresPerSecond = 5;
    int framesInside = 0;
    const std::vector<float> distances = LensDistances(150, [&](int frame) {
        // The box is 4 m square; its faces grown a little, for the corners of the near clip.
        const Vec3 seen = box.InverseTransformPoint(chase->myCamera->Owner().Position());
        framesInside += std::abs(seen.x) < 2.2f && std::abs(seen.z) < 2.2f;
        follow.SetPosition(start + Vec3{std::min(kMetresPerSecond * frame / 60.0f, 8.0f), 0, 0});
    });
    EXPECT_LT(distances.back(), 4.5f - 0.4f) << "it stands in front of the block";
    EXPECT_LT(LargestStep(distances, clear), 0.6f) << "having eased in";
    EXPECT_EQ(framesInside, 0) << "and never stood inside it";
}

TEST_F(ChaseCameraTest, AgainstAWallTheOrbitSwingsRoundToAClearSide) {
    LensDistance();
    lensDirection = chase->myCamera->Owner().Position() - follow.Position();
    // Its near face 1 m behind the car, closer than the orbit may come in.
    Box(GameLayers::buildingCollidersLayer, 3);
    const std::vector<float> distances = LensDistances(240);
    EXPECT_NEAR(distances.back(), chase->Orbiter().MinZoom(), 0.3f) << "the view has found its way out beside the wall";
    const Vec3 seen = chase->myCamera->Owner().Position() - follow.Position();
    EXPECT_GT(std::acos(Dot(Normalized(Flat(seen)), Normalized(Flat(lensDirection)))) * kRadToDeg, 20);
}

TEST_F(ChaseCameraTest, ABuildingOnTheLineZoomsTheOrbitInAMetreAFrameThenTurnsIt) {
    LensDistance();
    lensDirection = chase->myCamera->Owner().Position() - follow.Position();
    const float baseAngle = chase->Orbiter().Target().baseAngle;
    Box(GameLayers::buildingCollidersLayer, 3);
    // The turn goes through the drag's dead zone twice: once in the camera, once in the orbit.
    constexpr float kTurnDegrees = 0.96f * 0.96f;
    const struct {
        float radius, turned;
    } kFrames[] = {{5, 0}, {4, 0}, {3, kTurnDegrees}, {3, 2 * kTurnDegrees}, {3, 3 * kTurnDegrees}};
    for (const auto& expected : kFrames) {
        chase->Follow(0, true);
        RunFrames();
        EXPECT_FLOAT_EQ(chase->Orbiter().Target().radius, expected.radius);
        EXPECT_NEAR(chase->Orbiter().Target().baseAngle - baseAngle, expected.turned, 1e-4f);
    }
}

} // namespace
} // namespace fc
