/*
 * Drives the physics through whole engine frames and checks what game code can observe: where
 * bodies come to rest, which hooks fire and in what order, and what queries return. Small builders
 * make a floor, crates and bodies that glide without gravity, and Recorder turns hooks into
 * strings that a test compares. Forces and velocities act as time passes in RunFor or RunFrames,
 * while the ray and overlap queries are asked without running a frame. Expected values follow from
 * the sizes and speeds in each test.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "engine/physics/CollisionMesh.h"
#include "engine/physics/RagdollJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"

namespace fc {
namespace {

using Events = std::vector<std::string>;

// Logs the hooks of its object in the order they arrive, and keeps the velocity and normal of the
// latest hit. The log entry is written before onHit runs, because onHit may destroy the very
// objects that the collision refers to.
struct Recorder : Component {
    void OnCollisionEnter(const Collision& collision) override {
        events.push_back("hit " + collision.gameObject.Name());
        relativeVelocity = collision.relativeVelocity;
        normal = collision.contact->normal;
        if (onHit)
            onHit(collision);
    }
    void OnCollisionExit(const Collision& collision) override {
        events.push_back("part " + collision.gameObject.Name());
    }
    void OnTriggerEnter(Collider& other) override { events.push_back("enter " + other.Owner().Name()); }
    void OnTriggerExit(Collider& other) override { events.push_back("exit " + other.Owner().Name()); }

    Events events;
    Vec3 relativeVelocity, normal;
    std::function<void(const Collision&)> onHit;
};

GameObject& At(std::string name, Vec3 position) {
    GameObject& object = GameObject::Create(std::move(name));
    object.SetPosition(position);
    return object;
}

GameObject& MakeFloor() {
    GameObject& floor = At("Floor", {});
    // Two triangles, 100 m square, wound so that they face up. The surface has no thickness and
    // lies at y = 0, so a crate resting on it has its centre at 0.5.
    floor.AddComponent<MeshCollider>(
        std::make_shared<CollisionMesh>(std::vector<Vec3>{{-50, 0, -50}, {-50, 0, 50}, {50, 0, 50}, {50, 0, -50}},
                                        std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3}));
    return floor;
}

Rigidbody& MakeCrate(Vec3 position, std::string name = "Crate") {
    GameObject& crate = At(std::move(name), position);
    crate.AddComponent<BoxCollider>();
    // Ten kilograms; the force test divides by this mass.
    return crate.AddComponent<Rigidbody>(10.0f);
}

Rigidbody& MakeGlider(Vec3 position, Vec3 velocity) {
    Rigidbody& body = MakeCrate(position);
    body.SetUseGravity(false);
    body.SetVelocity(velocity);
    return body;
}

using PhysicsTest = EngineTest;

TEST_F(PhysicsTest, ABodyLandsOnceSleepsAndFallsWhenItsFloorGoes) {
    GameObject& floor = MakeFloor();
    Rigidbody& crate = MakeCrate({3, 2.5f, 1});
    const Recorder& seen = crate.Owner().AddComponent<Recorder>();
    RunFor(4);
    EXPECT_NEAR(crate.Owner().Position().y, 0.5f, 0.02f);
    EXPECT_TRUE(crate.IsSleeping());
    // A single entry after four seconds: resting on the floor must not count as hitting it again.
    EXPECT_EQ(seen.events, Events{"hit Floor"});
    // The crate's underside starts 2 m above the floor, so it lands at the square root of 2 * 9.81
    // * 2, about 6.3 m/s. The sign is positive because the velocity is that of the floor as seen
    // from the falling crate.
    EXPECT_NEAR(seen.relativeVelocity.y, std::sqrt(2 * 9.81f * 2), 0.3f);
    EXPECT_NEAR(seen.normal.y, 1, 0.01f);

    // The crate is asleep by now, so losing its support has to wake it. One second of free fall
    // then takes it about 4.9 m down from 0.5.
    floor.SetActive(false);
    RunFor(1);
    EXPECT_LT(crate.Owner().Position().y, -3);
    EXPECT_EQ(seen.events.back(), "part Floor");
}

TEST_F(PhysicsTest, TwinRunsEndInTheSameState) {
    const auto run = [this] {
        // The crates' places come from Random(), so both runs match only if the restart also puts
        // that generator back to the same state.
        RestartEngine();
        MakeFloor();
        std::vector<Rigidbody*> crates;
        for (int i = 0; i < 30; ++i)
            crates.push_back(&MakeCrate(Random().InsideUnitSphere() + kUp * (2 + 1.5f * static_cast<float>(i))));
        RunFor(5);
        std::vector<Mat4> poses;
        for (const Rigidbody* crate : crates)
            poses.push_back(crate->Owner().WorldMatrix());
        return poses;
    };
    // Compares the matrices exactly, with no tolerance: a difference in the last bit would grow
    // with each further contact.
    EXPECT_TRUE(run() == run());
}

TEST_F(PhysicsTest, AHookMayDestroyBothSidesOfItsContact) {
    // The objects die during the run, so they are held by Ref, which turns null when its object is
    // destroyed.
    const Ref<GameObject> floor = MakeFloor();
    const Ref<GameObject> first = MakeCrate({0, 1, 0}).Owner(), second = MakeCrate({3, 1, 0}).Owner();
    int hits = 0;
    // Each crate has two listeners. The first hit destroys that crate and the floor, so neither
    // its second listener nor the other crate, now without a floor, may report anything.
    for (GameObject* crate : {first.Get(), second.Get()})
        for (int listener = 0; listener < 2; ++listener)
            crate->AddComponent<Recorder>().onHit = [&](const Collision& collision) {
                ++hits;
                DestroyImmediate(&collision.thisCollider.Owner());
                DestroyImmediate(&collision.gameObject);
            };
    RunFor(2);
    EXPECT_EQ(hits, 1);
    EXPECT_FALSE(floor);
    EXPECT_NE(first == nullptr, second == nullptr);
}

TEST_F(PhysicsTest, TriggersReportRealOverlapsToTheColliderAndItsBody) {
    // Turned so that its bounding box is met long before the volume itself.
    GameObject& gate = At("Gate", {0, 0, 10});
    gate.SetEulerAngles({0, 45, 0});
    gate.AddComponent<BoxCollider>(Vec3{12, 2, 0.2f}).SetTrigger(true);
    const Recorder& gateSaw = gate.AddComponent<Recorder>();

    GameObject& cart = At("Cart", {});
    // The collider sits on a child while the body and the recorder sit on the cart. The gate
    // therefore hears of "Hull", and the cart hears of the gate through its body.
    cart.CreateChild("Hull").AddComponent<SphereCollider>();
    const Recorder& cartSaw = cart.AddComponent<Recorder>();
    Rigidbody& body = cart.AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    body.SetVelocity({0, 0, 10});

    // The cart is now at z = 8.5. The gate's bounding box begins near z = 5.7, but its turned
    // middle plane is still 1.5 * cos 45, about 1.06 m, away from the sphere's centre.
    RunFor(0.85f);
    EXPECT_TRUE(gateSaw.events.empty());
    RunFor(0.5f);
    EXPECT_EQ(gateSaw.events, (Events{"enter Hull", "exit Hull"}));
    EXPECT_EQ(cartSaw.events, (Events{"enter Gate", "exit Gate"}));
    // Passing through a trigger must not slow the body down.
    EXPECT_FLOAT_EQ(body.Velocity().z, 10);

    // A body placed by hand enters the trigger too, and switching its object off while inside
    // still has to produce the matching exit.
    body.SetKinematic(true);
    cart.SetPosition(gate.Position());
    RunFor(0.1f);
    cart.SetActive(false);
    RunFor(0.1f);
    EXPECT_EQ(gateSaw.events, (Events{"enter Hull", "exit Hull", "enter Hull", "exit Hull"}));
}

TEST_F(PhysicsTest, TheLayerMatrixHoldsForEachColliderOfACompound) {
    constexpr int kGhostLayer = 9;
    // An empty mask: the ghost layer collides with no layer at all.
    Physics::SetCollidingLayers(kGhostLayer, 0);
    MakeFloor();
    Rigidbody& crate = MakeCrate({0, 3, 0});
    crate.SetCenterOfMass({0, -0.3f, 0});
    // The stilt reaches 1.5 m below the crate's centre. If it touched the floor the crate would
    // stand at 1.5 and not at 0.5.
    GameObject& stilt = crate.Owner().CreateChild("Stilt", {0, -1, 0});
    stilt.SetLayer(kGhostLayer);
    stilt.AddComponent<BoxCollider>();
    RunFor(2);
    EXPECT_NEAR(crate.Owner().Position().y, 0.5f, 0.02f);
}

TEST_F(PhysicsTest, AKinematicPropStopsABodyUntilItIsSetFree) {
    Rigidbody& prop = MakeCrate({0, 0, 3}, "Prop");
    prop.SetUseGravity(false);
    prop.SetKinematic(true);
    Rigidbody& crate = MakeGlider({}, {0, 0, 5});
    RunFor(1);
    // Two crates one metre wide touch when their centres are 1 m apart, so the glider stops near z
    // = 2; unhindered it would be at 5.
    EXPECT_LT(crate.Owner().Position().z, 2.05f);
    // Exact on purpose: a kinematic body does not give way, however hard it is hit.
    EXPECT_EQ(prop.Owner().Position().z, 3);

    prop.SetKinematic(false);
    crate.SetVelocity({0, 0, 5});
    RunFor(1);
    EXPECT_GT(prop.Owner().Position().z, 4);
}

TEST_F(PhysicsTest, BodiesGlideBetweenStepsAndTeleportWithTheirObject) {
    GameObject& crate = MakeGlider({}, {6, 0, 0}).Owner();
    RunFrames(5);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = crate.Position().x;
        RunFrames();
        // Six metres a second is 0.1 m in a frame at 60 frames a second. Equal advances show that
        // the position is smoothed between physics steps and does not jump along with them.
        EXPECT_NEAR(crate.Position().x - before, 0.1f, 1e-3f);
    }
    // The body must carry on from the new place with its old velocity, without being pulled back
    // by its former pose or by the smoothing.
    crate.SetPosition({100, 7, 0});
    RunFor(1);
    EXPECT_NEAR(crate.Position().x, 106, 0.2f);
    EXPECT_FLOAT_EQ(crate.Position().y, 7);
}

TEST_F(PhysicsTest, ForcesLastOneStepAndTurnABodyAboutItsCentreOfMass) {
    Rigidbody& crate = MakeGlider({}, {});
    crate.SetCenterOfMass({0, 0, 2});
    crate.AddForceAtPosition({500, 0, 0}, {0, 0, 2});
    RunFor(0.5f);
    // Half a second spans many steps, yet the velocity gained is that of one: the force is used up
    // by the first. It acts at the centre of mass, so no spin arises.
    EXPECT_NEAR(crate.Velocity().x, 500 * kFixedDeltaTime / crate.Mass(), 1e-4f);
    EXPECT_NEAR(Length(crate.AngularVelocity()), 0, 1e-4f);

    crate.FreezeRotation({.x = true, .z = true});
    // The arm (0, 1, 1) crossed with a push along x gives a torque of (0, 1, -1). The y part must
    // turn the body at once, and the z part is lost to the frozen axis.
    crate.AddForceAtPosition({1, 0, 0}, crate.WorldCenterOfMass() + Vec3{0, 1, 1}, ForceMode::Impulse);
    EXPECT_GT(crate.AngularVelocity().y, 0.1f);
    EXPECT_EQ(crate.AngularVelocity().z, 0);
}

TEST_F(PhysicsTest, RaysFindTheNearestSolidOnTheirLayers) {
    MakeFloor().SetLayer(3);
    GameObject& slab = At("Slab", {0, 1, 0});
    slab.AddComponent<BoxCollider>(Vec3{200, 0.5f, 4});
    At("Sensor", {20, 4, 0}).AddComponent<SphereCollider>().SetTrigger(true);
    const Vec3 above{20, 10, 0};

    const auto hit = Physics::Raycast(above, -kUp, 20);
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->Owner(), &slab);
    // The slab's top is at 1 + 0.25, so a ray from y = 10 meets it after 8.75 m; a ray of 8 m
    // therefore finds nothing further down.
    EXPECT_NEAR(hit->distance, 8.75f, 1e-4f);
    EXPECT_EQ(hit->normal, kUp);
    // With the floor's layer alone in the mask the ray goes through the slab.
    EXPECT_NEAR(Physics::Raycast(above, -kUp, 20, MaskOf(3))->point.y, 0, 1e-4f);
    EXPECT_NEAR(Physics::Raycast(above, -kUp, 20, kAllLayers, Triggers::Include)->point.y, 4.5f, 0.02f);
    EXPECT_FALSE(Physics::Raycast(above, -kUp, 8));
    // A collider that contains the start of the line is not hit, so the floor beneath is found.
    EXPECT_NEAR(Physics::Linecast({20, 1, 0}, {20, -1, 0})->point.y, 0, 1e-4f) << "from inside the slab";

    // Four times the height makes the slab 2 m thick, so its top is at 2 + 1 = 3. No frame runs in
    // between: queries must see moved and scaled objects at once.
    slab.SetLocalScale({1, 4, 1});
    slab.SetPosition({0, 2, 0});
    EXPECT_NEAR(Physics::Raycast(above, -kUp, 20)->point.y, 3, 1e-4f);
}

TEST_F(PhysicsTest, OverlapQueriesTestShapesAndNotTheirBounds) {
    MakeFloor();
    Collider& post = At("Post", {0, 5, 0}).AddComponent<CapsuleCollider>(1.0f, 4.0f);
    EXPECT_EQ(Physics::OverlapSphere({1.1f, 5, 0}, 0.2f), std::vector<Collider*>{&post});
    // The point is 1.34 m from the capsule's axis, which leaves a gap of 0.34 to its side,
    // although it lies inside the square around the capsule.
    EXPECT_TRUE(Physics::OverlapSphere({0.95f, 5, 0.95f}, 0.2f).empty());
    // The box is given by its half sizes: it reaches from y = -1.5 to 3.5 and so meets both the
    // floor and the post's lower end at 3. With 0.9 it ends between the two.
    EXPECT_EQ(Physics::OverlapBox({0, 1, 0}, Vec3{2.5f}).size(), 2u);
    EXPECT_TRUE(Physics::OverlapBox({0, 1, 0}, Vec3{2.5f}, MaskOf(1)).empty());
    EXPECT_TRUE(Physics::OverlapBox({0, 1, 0}, Vec3{0.9f}).empty());
}

TEST_F(PhysicsTest, AJointedLimbHangsWithinItsLimit) {
    Rigidbody& trunk = MakeCrate({0, 5, 0});
    trunk.SetKinematic(true);
    GameObject& arm = trunk.Owner().CreateChild("Arm", {0.5f, 0, 0});
    // The box is shifted by half its length, so the arm's origin, where it joins the trunk's side,
    // is at its end and not in its middle.
    arm.AddComponent<BoxCollider>(Vec3{1, 0.2f, 0.2f}, Vec3{0.5f, 0, 0});
    arm.AddComponent<Rigidbody>();
    arm.AddComponent<RagdollJoint>(trunk, kRight, 40.0f, 10.0f);
    RunFor(3);
    EXPECT_LT(Distance(arm.Position(), {0.5f, 5, 0}), 0.02f);
    // Gravity would pull the arm straight down; the joint's limit of 40 degrees holds it there.
    EXPECT_NEAR(Angle(arm.Right(), kRight), 40, 4);

    // With no floor in this scene both bodies fall together, and the joint has to keep the
    // shoulder half a metre from the trunk's centre.
    trunk.SetKinematic(false);
    RunFor(1);
    EXPECT_LT(trunk.Owner().Position().y, 1);
    EXPECT_NEAR(Distance(arm.Position(), trunk.Owner().Position()), 0.5f, 0.03f);
}

} // namespace
} // namespace fc
