/*
 * Checks street props from the knock to the clearing up. Some tests send a real car at a prop and
 * read its state afterwards; others knock it down by calls and hand it to a DynamicObjectsManager,
 * which puts it back once its camera cannot see it. The manager is stepped by hand, once before
 * each engine frame. Cases that share a test destroy their objects and run the frames on before
 * the next one starts, since the props stand at the same spot.
 */
#include "content/props/StreetProps.h"
#include "engine/core/Fault.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "game/city/props/DynamicObject.h"
#include "game/city/props/DynamicObjectsManager.h"
#include "game/core/GameLayers.h"
#include "game/vehicle/physics/wear/CarDamage.h"
#include "support/EngineTest.h"
#include "support/Snapshot.h"

namespace fc {
namespace {

/// Flat ground, a prop standing at the origin and a box of a car's size and mass that can be sent at it.
class StreetPropsTest : public EngineTest {
protected:
    StreetPropsTest() {
        content::RegisterStreetProps();
        GameObject& ground = GameObject::Create("Ground", nullptr);
        ground.SetLayer(GameLayers::roadLayer);
        // The slab is 1 thick and centred at -0.5, so its top lies at y = 0.
        ground.AddComponent<BoxCollider>(Vec3{200, 1, 200}, Vec3{0, -0.5f, 0});
    }

    DynamicObject& Prop(std::string_view kind, Vec3 at = {}, Quat rotation = {}) {
        GameObject* object = Instantiate("Props/" + std::string(kind), at, rotation);
        RunFrames();
        return object->Require<DynamicObject>();
    }

    /// Starts `metres` in front of the prop, driving at it.
    Rigidbody& SendCar(float metresPerSecond, float metres = 8) {
        GameObject& car = GameObject::Create("Car");
        // It hovers just clear of the ground, so that nothing but the prop slows it.
        car.SetPosition({0, 0.8f, -metres});
        Rigidbody& body = car.AddComponent<Rigidbody>(1500.0f);
        body.SetUseGravity(false);
        // A height of 1.4 round a centre at 0.8 leaves 0.1 free underneath. Half the length is
        // 2.2, so from the usual 8 m the nose starts 5.8 m short of the origin.
        car.AddComponent<BoxCollider>(Vec3{1.8f, 1.4f, 4.4f});
        car.AddComponent<CarDamage>().InitializeCarDamage(0, 10000, GameType::FreeRide);
        body.SetVelocity({0, 0, metresPerSecond});
        return body;
    }

    // A cosine of 0.95 allows a tilt of about 18 degrees.
    static bool Standing(const DynamicObject& prop) { return Dot(prop.Owner().Up(), kUp) > 0.95f; }
    /// Upright where it was put.
    static bool Untouched(const DynamicObject& prop) {
        return Standing(prop) && Length(prop.Owner().Position()) < 0.2f;
    }
};

TEST_F(StreetPropsTest, ACarFastEnoughKnocksAPropDownAndItStaysDown) {
    struct Case {
        std::string_view kind;
        float metresPerSecond;
        bool knocked;
    };
    // The lamp post comes twice, so the speed that fells it lies between 3 and 12 m/s.
    for (const Case& c : {Case{"LampPost", 12, true}, Case{"LampPost", 3, false}, Case{"Barrier", 5, true},
                          Case{"TrashContainer", 10, true}, Case{"Toilet", 12, true}}) {
        DynamicObject& prop = Prop(c.kind);
        Rigidbody& car = SendCar(c.metresPerSecond);
        // Even at 3 m/s the nose covers its 5.8 m in about 2 s, so the slow car does reach the
        // post.
        RunFor(4);
        EXPECT_EQ(prop.WasHit(), c.knocked) << c.kind << " at " << c.metresPerSecond;
        // A prop is kinematic while it stands; the knock hands it over to physics.
        EXPECT_EQ(prop.IsKinematic(), !c.knocked) << c.kind;
        EXPECT_EQ(Untouched(prop), !c.knocked) << c.kind;
        // Not every prop need have debris, so the check is skipped where there is none.
        if (c.knocked && prop.particleSystemObject) {
            EXPECT_TRUE(prop.particleSystemObject->IsActiveInHierarchy()) << c.kind;
            // By now the prop itself has been pushed away, so debris that moved along with it
            // would fail here. The height is left out by ToPlan.
            EXPECT_LT(Distance(ToPlan(prop.particleSystemObject->Position()), Vec2{}), 0.1f)
                << c.kind << ": the debris flies from where it stood";
        }
        // The parts listed here are shown only while the prop stands.
        for (GameObject* part : prop.objectToDisable)
            EXPECT_EQ(part->IsActive(), !c.knocked) << c.kind;
        Destroy(&prop.Owner());
        Destroy(&car.Owner());
        // Lets the destruction take effect, so that the next prop meets an empty street.
        RunFrames();
    }
    EXPECT_EQ(FaultCount(), 0);
}

TEST_F(StreetPropsTest, AKnockedPropIsPutBackOnlyWhereTheCameraCannotSeeIt) {
    struct Case {
        float cameraMetres;
        bool wall;
        bool putBack;
    };
    // With a clear view a prop stays down at 40 m and is put back at 51 m. At 30 m the wall alone
    // makes the difference.
    for (const Case& c : {Case{40, false, false}, Case{51, false, true}, Case{30, true, true}}) {
        DynamicObject& prop = Prop("Barrier");
        GameObject& camera = GameObject::Create("Camera");
        camera.SetPosition({c.cameraMetres, 1.5f, 0});
        GameObject& wall = GameObject::Create("Wall");
        wall.SetLayer(GameLayers::buildingCollidersLayer);
        // Halfway to the camera and from the ground up to 4 m, so it cuts the line from the camera
        // at 1.5 m to the prop.
        wall.SetPosition({c.cameraMetres / 2, 2, 0});
        wall.AddComponent<BoxCollider>(Vec3{1, 4, 10});
        wall.SetActive(c.wall);
        auto& manager = GameObject::Create("Props").AddComponent<DynamicObjectsManager>().Initialize(camera);

        // Touch and Hit take the place of a car here, and only then is the prop listed with the
        // manager.
        prop.Touch();
        prop.Hit(10);
        manager.AddObject(prop);
        // Moved and tipped by 80 degrees, so that a prop put back can be told from one that never
        // moved.
        prop.Owner().SetPose({1, 0.3f, 2}, Euler(0, 0, 80));
        // Half a second longer than the time between checks, so that a check falls within the
        // loop.
        for (float t = 0; t < DynamicObjectsManager::kCheckSeconds + 0.5f; t += Time::DeltaTime()) {
            manager.UpdateObjects();
            RunFrames();
        }
        EXPECT_EQ(!prop.WasHit(), c.putBack) << c.cameraMetres << (c.wall ? " behind a wall" : "");
        EXPECT_EQ(Standing(prop), c.putBack);
        // A prop put back leaves the list; one still in view stays on it for the next check.
        EXPECT_EQ(manager.ListedCount(), c.putBack ? 0u : 1u);
        if (c.putBack) {
            EXPECT_LT(Length(prop.Owner().Position()), 1e-3f);
            EXPECT_TRUE(prop.IsKinematic());
        }
        Destroy(&prop.Owner());
        Destroy(&camera);
        Destroy(&wall);
        Destroy(&manager.Owner());
        RunFrames();
    }
}

TEST_F(StreetPropsTest, EachPropStandsOnTheGroundInsideItsBody) {
    AddStudio();
    // Four props 3 m apart from -4.5 to 4.5, which centres the row for the picture.
    float x = -4.5f;
    for (const std::string_view kind : {"LampPost", "TrashContainer", "Barrier", "Toilet"}) {
        DynamicObject& prop = Prop(kind, {x, 0, 0}, Euler(0, 180, 0));
        x += 3;
        Bounds drawn;
        // Both corners of each renderer's box are added, which gives one box round the whole drawn
        // prop.
        for (const MeshRenderer* renderer : prop.Owner().GetComponentsInChildren<MeshRenderer>()) {
            drawn.Include(renderer->WorldBounds().min);
            drawn.Include(renderer->WorldBounds().max);
        }
        const ColliderBounds box = prop.Owner().Require<BoxCollider>().Bounds();
        const Bounds body{box.min, box.max};
        // Stops the test here, as sizes and distances of an empty box would mean nothing.
        ASSERT_FALSE(drawn.Empty()) << kind;
        EXPECT_NEAR(drawn.min.y, 0, 0.05f) << kind;
        // The distance to a box is zero from inside it, so the collider's centre has to lie within
        // the drawn shape.
        EXPECT_LT(drawn.DistanceTo(body.Centre()), 1e-3f) << kind;
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_NEAR(drawn.Size()[axis], body.Size()[axis], 0.35f) << kind << " axis " << axis;
    }
    KeepPicture(Snapshot({-2, 2.6f, -9}, {0, 1.2f, 0}, 960, 540, 50), "StreetProps");
}

TEST_F(StreetPropsTest, ThePropsJudgeFromTheCameraGivenAtSetUp) {
    DynamicObject& prop = Prop("Barrier");
    GameObject& camera = GameObject::Create("Camera");
    camera.SetPosition({20, 1.5f, 0});
    auto& manager = GameObject::Create("Props").AddComponent<DynamicObjectsManager>().Initialize(camera);
    prop.Touch();
    prop.Hit(10);
    manager.AddObject(prop);
    const auto check = [&] {
        for (float t = 0; t < DynamicObjectsManager::kCheckSeconds + 0.5f; t += Time::DeltaTime()) {
            manager.UpdateObjects();
            RunFrames();
        }
    };
    check();
    EXPECT_TRUE(prop.WasHit()) << "in sight of its camera";
    // Only the camera moves, from 20 m to 80 m. The manager therefore has to read its position at
    // each check and not keep the one from set-up.
    camera.SetPosition({80, 1.5f, 0});
    check();
    EXPECT_FALSE(prop.WasHit()) << "that camera has gone far away";
}

TEST_F(StreetPropsTest, APropThatIsGoneLeavesTheList) {
    DynamicObject& prop = Prop("TrashContainer");
    GameObject& camera = GameObject::Create("Camera");
    // At 10 m in plain view the prop would not be put back, so an empty list can only mean that
    // the destroyed prop was dropped.
    camera.SetPosition({10, 1.5f, 0});
    auto& manager = GameObject::Create("Props").AddComponent<DynamicObjectsManager>().Initialize(camera);
    prop.Touch();
    prop.Hit(10);
    manager.AddObject(prop);
    Destroy(&prop.Owner());
    for (float t = 0; t < DynamicObjectsManager::kCheckSeconds + 0.5f; t += Time::DeltaTime()) {
        manager.UpdateObjects();
        RunFrames();
    }
    EXPECT_EQ(manager.ListedCount(), 0u);
    EXPECT_EQ(FaultCount(), 0);
}

TEST_F(StreetPropsTest, AStreetPropTriggerWithoutAPropIsReportedByName) {
    struct Case {
        std::string_view name;
        bool onABody;
    };
    // One trigger has no body at all, the other sits on a body that has no DynamicObject.
    for (const Case& c : {Case{"LoosePropTrigger", false}, Case{"BodyWithoutProp", true}}) {
        GameObject& trigger = GameObject::Create(std::string(c.name));
        trigger.SetLayer(GameLayers::propsDynamicLayer);
        // The box is 2 high, so it spans from the ground to 2 m and the hovering car runs into it.
        trigger.SetPosition({0, 1, 0});
        if (c.onABody)
            trigger.AddComponent<Rigidbody>(50.0f).SetKinematic(true);
        trigger.AddComponent<BoxCollider>(Vec3{0.5f, 2, 0.5f}).SetTrigger(true);
        // Opened before the car is sent, so that the message is caught, and anew for each case, so
        // that counts do not add up.
        LogCapture log;
        Rigidbody& car = SendCar(12);
        RunFor(2);
        // Exactly one report, although the car needs several frames to pass through.
        EXPECT_EQ(log.Count("No street prop for the trigger " + std::string(c.name)), 1) << c.name;
        Destroy(&trigger);
        Destroy(&car.Owner());
        RunFrames();
    }
    EXPECT_EQ(FaultCount(), 0);
}

} // namespace
} // namespace fc
