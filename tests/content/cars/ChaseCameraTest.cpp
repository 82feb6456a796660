#include "content/cars/cameras/GameplayCameraRigs.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "game/core/GameLayers.h"
#include "game/vehicle/cameras/CameraProperties.h"
#include "game/vehicle/cameras/ExteriorCamera.h"
#include "support/EngineTest.h"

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

} // namespace
} // namespace fc
