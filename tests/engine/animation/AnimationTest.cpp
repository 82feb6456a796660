/*
 * Steps the engine through fixed stretches of time and checks where tweens, state machines, root
 * motion and a two-bone arm end up. The expected numbers follow from the durations and speeds each
 * test sets up itself. Since the clock moves with RunFor and RunFrames, the order of setting,
 * running and checking is what gives each expectation its meaning.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/animation/TwoBoneIk.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"

namespace fc {
namespace {

using AnimationTest = EngineTest;

TEST_F(AnimationTest, ASequenceRunsWhilePausedAndEndsOnExactValues) {
    GameObject& panel = GameObject::Create("Panel");
    float alpha = 0, scaled = 0;
    int completions = 0;
    Tween::Field(panel, scaled, 1, 0.1f);
    // The timeline is 3 seconds long: the first move and the joined fade start at 0, the pause
    // fills 1 to 2, and the second move fills 2 to 3.
    Tween::Sequence(panel)
        .Append(Tween::LocalMove(panel, {10, 0, 0}, 1))
        .Join(Tween::Field(panel, alpha, 0.7f, 0.33f).SetEase(Ease::OutElastic))
        .AppendInterval(1)
        .Append(Tween::LocalMove(panel, {20, 0, 0}, 1))
        .SetUnscaled()
        .OnComplete([&] { ++completions; });
    // Scaled time stands still from here, so the plain Field tween stays at 0 while the unscaled
    // sequence runs.
    Time::SetScale(0);

    RunFor(0.5f);
    // The fade is over after 0.33 s. Its elastic ease swings past the target, so exact equality
    // shows that the end value is set and not just approached.
    EXPECT_EQ(alpha, 0.7f);
    EXPECT_NEAR(panel.LocalPosition().x, 5, 0.01f);
    RunFor(2);
    // At 2.5 s the second move is halfway from 10 to 20.
    EXPECT_NEAR(panel.LocalPosition().x, 15, 0.01f);
    RunFor(2);
    EXPECT_EQ(panel.LocalPosition().x, 20);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(scaled, 0);
}

TEST_F(AnimationTest, AStateMachineBlendsRaisesEventsAndMovesItsRoot) {
    std::string diary;
    const auto walk = [](AnimationSample& sample) {
        sample.pose[0].position.y += 1;
        sample.velocity = {0, 0, 2};
    };
    const auto noteExit = [&](Animator&, const AnimatorStateInfo& state) { diary += "left " + state.name; };
    GameObject& man = GameObject::Create("Man");
    man.SetEulerAngles({0, 90, 0});
    GameObject& hip = man.CreateChild("Hip", {0, 1, 0});
    Animator& animator = man.AddComponent<Animator>(std::make_shared<AnimatorController>(AnimatorController{
        {{.name = "Walk", .length = 0.5f, .loop = true, .sample = walk, .events = {{0.25f, "step "}}},
         {.name = "Wave", .length = 1, .onExit = noteExit}},
        {{.to = "Wave", .trigger = "Hail", .blendSeconds = 0.5f}, {.from = "Wave", .to = "Walk", .atEnd = true}}}));
    // Bones pair with the pose by index, so pose[0] in the walk sample is the hip.
    animator.bones = {hip};
    animator.applyRootMotion = true;
    animator.onEvent.Add(&man, [&](const std::string& name) { diary += name; });

    RunFor(1);
    // The walk's velocity is 2 along the man's own z, which his 90 degree turn points along world
    // x.
    EXPECT_NEAR(man.Position().x, 2, 0.01f);
    animator.SetTrigger("Hail");
    RunFrames(16);
    // Halfway through the blend the hip is between Walk's 1 + 1 = 2 and the rest height of 1,
    // which Wave leaves alone as it has no sample.
    EXPECT_NEAR(hip.LocalPosition().y, 1.5f, 0.01f);
    RunFrames(50);
    // Two steps come from the two half-second loops before the wave. A third, raised while Walk
    // fades out or just after it returns, would fail here.
    EXPECT_EQ(diary, "step step left Wave");
    EXPECT_EQ(animator.StateName(), "Walk");
}

TEST_F(AnimationTest, RootMotionDrivesADynamicBodyByItsVelocity) {
    GameObject& floor = GameObject::Create("Floor");
    floor.AddComponent<BoxCollider>(Vec3{100, 1, 100}, Vec3{0, -0.5f, 0});
    // A side slope at the start, such as the edge of a kerb.
    GameObject& ramp = GameObject::Create("Ramp");
    ramp.SetPose({2, 0, -2}, AngleAxis(15, kForward));
    ramp.AddComponent<BoxCollider>(Vec3{2, 0.2f, 4});
    GameObject& man = GameObject::Create("Man");
    man.SetPosition({2, 0.6f, -4});
    // Without friction the floor cannot slow the man, so his pace comes from the animation alone.
    man.AddComponent<BoxCollider>(Vec3{0.4f, 1, 0.4f}, Vec3{0, 0.5f, 0}).material =
        std::make_shared<PhysicMaterial>(PhysicMaterial{.friction = 0});
    // Frozen rotation keeps him upright on the tilted ramp.
    man.AddComponent<Rigidbody>(70.0f).FreezeRotation({.x = true, .y = true, .z = true});
    const auto walk = [](AnimationSample& sample) { sample.velocity = {0, 0, 1.5f}; };
    Animator& animator = man.AddComponent<Animator>(std::make_shared<AnimatorController>(
        AnimatorController{{{.name = "Walk", .length = 1, .loop = true, .sample = walk}}}));
    animator.applyRootMotion = true;
    RunFor(4);
    // The ramp spans z from -4 to 0. At 1.5 a second he leaves it after about 2.7 s, so by now he
    // is on the flat floor.
    const Vec3 offTheSlope = man.Position();
    RunFor(2);
    EXPECT_NEAR(man.Position().z, offTheSlope.z + 3, 0.1f) << "walks on at the animation's pace";
    EXPECT_NEAR(man.Position().x, offTheSlope.x, 0.02f) << "the slope's push is not carried on";
    EXPECT_LT(man.Position().y, 0.05f) << "stands on the floor";
}

TEST_F(AnimationTest, AnArmReachesItsTargetOrPointsAtIt) {
    GameObject& shoulder = GameObject::Create("Shoulder");
    GameObject& elbow = shoulder.CreateChild("Elbow", {0, -0.3f, 0});
    const GameObject& hand = elbow.CreateChild("Hand", {0, -0.25f, 0});
    // The target is about 0.41 away, within the arm's 0.3 + 0.25 = 0.55, so the hand can reach it.
    // The last argument is the direction the elbow should bend, here down.
    SolveTwoBoneIk(shoulder, elbow, hand, {0.1f, 0, 0.4f}, -kUp);
    EXPECT_LT(Distance(hand.Position(), {0.1f, 0, 0.4f}), 1e-3f);
    EXPECT_LT(elbow.Position().y, -0.1f);
    SolveTwoBoneIk(shoulder, elbow, hand, {5, 0, 0}, -kUp);
    // At 5 away the target is out of reach, and the arm lies straight towards it with the hand at
    // its full length of 0.55.
    EXPECT_LT(Distance(hand.Position(), {0.55f, 0, 0}), 1e-3f);
}

} // namespace
} // namespace fc
