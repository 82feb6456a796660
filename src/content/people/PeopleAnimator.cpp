/*
 * Builds the state machine that animates people, with poses computed in code. A state's sample
 * function makes a BodyPose for the current moment and hands it to Apply, which replaces the rest
 * pose in the sample with the final one. Walking comes from Gait, getting in and out, falling and
 * rising from timed keys, and waving and sitting from short formulas. Parameters, triggers and
 * clip ends move the animator between states, and the clips' events report their progress by name.
 */
#include "content/people/PeopleAnimator.h"

#include "content/people/BodyPose.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Resources.h"

#include <cmath>

namespace fc::content::people {
namespace {

/// A turn of this many degrees asks for a turn of four times as many degrees a second, up to the limit: enough to
/// round a corner within reach of its waypoint.
constexpr float kTurnGain = 4, kMaxTurnRate = 240;
/// The cars' doors are made for a passenger who stands this far out from his seat.
constexpr float kDoorToSeat = 0.9f;
// Height of the pelvis above the figure's origin, not a shift. With a rest height of 0.95, Seated
// lowers the pelvis by 0.65.
constexpr float kSeatedHipHeight = 0.3f;

// Clip lengths also place the events and some of the last keys. The last get-in key is at 2.5,
// written as a plain number, so shortening that clip below it would cut off the sitting down.
constexpr float kGetInSeconds = 2.6f, kGetOutSeconds = 2.4f;
constexpr float kWaveSeconds = 2.4f, kFallSeconds = 1.2f, kRiseSeconds = 1.6f;

// The limit is reached at 60 degrees; an angle of 30 turns at 120 degrees a second.
float TurnRate(const Animator& animator) {
    return Clamp(animator.GetFloat("Angle") * kTurnGain, -kMaxTurnRate, kMaxTurnRate);
}

struct Key {
    float time;
    BodyPose pose;
};

// Needs at least one key, in rising order of time. Times outside the keys hold the first or last
// pose, and the easing brings the motion to rest at each key.
BodyPose Interpolate(const std::vector<Key>& keys, float time) {
    if (time <= keys.front().time)
        return keys.front().pose;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (time <= keys[i].time) {
            const float t = SmoothStep(keys[i - 1].time, keys[i].time, time);
            return Blend(keys[i - 1].pose, keys[i].pose, t);
        }
    }
    return keys.back().pose;
}

/// Seated beside the door, `side` +1 when the seat is to his right (a left door).
BodyPose Seated(std::span<const BonePose> rest, float side) {
    BodyPose seated;
    seated.pelvisShift = {side * kDoorToSeat, kSeatedHipHeight - rest[kPelvis].position.y, 0};
    seated.sit = 1;
    seated.lap = 1;
    seated.lean = -4;
    return seated;
}

// The yaw turns his back to the seat before he lowers himself, and the last key turns him forward
// again. pelvisShift is not rotated by yaw, so its x points towards the seat throughout. The
// figure's origin stays beside the door; the pelvis alone travels the 0.9 m.
std::vector<Key> GetInKeys(std::span<const BonePose> rest, float side) {
    const float standingHip = rest[kPelvis].position.y;
    BodyPose reach;
    reach.yaw = -side * 20;
    reach.lean = 8;
    BodyPose turned;
    turned.yaw = -side * 90;
    turned.pelvisShift = {side * kDoorToSeat * 0.35f, -0.08f * standingHip, 0};
    turned.lean = 12;
    BodyPose lowered = turned;
    lowered.pelvisShift = {side * kDoorToSeat * 0.85f, kSeatedHipHeight - standingHip + 0.05f, 0};
    lowered.sit = 0.8f;
    lowered.lean = 18;
    BodyPose seated = Seated(rest, side);
    return {{0, {}}, {0.7f, reach}, {1.3f, turned}, {1.9f, lowered}, {2.5f, seated}};
}

// Starts from the pose Sitting is built on and ends in the default standing pose, with the pelvis
// back over the figure's origin.
std::vector<Key> GetOutKeys(std::span<const BonePose> rest, float side) {
    const float standingHip = rest[kPelvis].position.y;
    BodyPose swung = Seated(rest, side);
    swung.yaw = -side * 80;
    swung.lap = 0.3f;
    BodyPose rising = swung;
    rising.pelvisShift = {side * kDoorToSeat * 0.4f, -0.12f * standingHip, 0};
    rising.sit = 0.2f;
    rising.lean = 20;
    rising.lap = 0;
    BodyPose standing;
    standing.yaw = -side * 30;
    return {{0, Seated(rest, side)}, {0.7f, swung}, {1.5f, rising}, {2.2f, standing}, {kGetOutSeconds, {}}};
}

// The clip is one second long and plays at the gait's cadence, so one loop is one gait cycle.
// Playback speed, stride and velocity must all use the same WalkingSpeed, or the feet would slide
// on the ground.
AnimatorState Locomotion() {
    AnimatorState state{.name = "Locomotion", .length = 1, .loop = true};
    state.speed = [](const Animator& animator) { return GaitCadence(WalkingSpeed(animator.GetFloat("Speed"))); };
    state.sample = [](AnimationSample& sample) {
        const float v = WalkingSpeed(sample.animator.GetFloat("Speed"));
        Apply(Gait(sample.pose, v, sample.progress), sample.pose);
        sample.velocity = kForward * v;
        sample.turnRate = TurnRate(sample.animator);
    };
    return state;
}

AnimatorState Wave() {
    AnimatorState state{.name = "Wave", .length = kWaveSeconds};
    state.sample = [](AnimationSample& sample) {
        BodyPose body;
        // Rises over the first 0.35 s and falls over the last 0.4 s; at 2.2 s the arm is half
        // lowered. Apply scales the sideways swing by this too, so the hand does not wag while it
        // hangs.
        const float up =
            SmoothStep(0, 0.35f, sample.time) * (1 - SmoothStep(kWaveSeconds - 0.4f, kWaveSeconds, sample.time));
        body.raiseR = up;
        body.wave = 28 * std::sin(sample.time * 2 * kPi * 2.2f);
        body.headYaw = 0;
        body.lean = -2 * up;
        Apply(body, sample.pose);
        sample.turnRate = TurnRate(sample.animator);
    };
    // A stale "stop waving" from an earlier fetch must not cut this one short.
    state.onEnter = [](Animator& animator) { animator.ResetTrigger("WaveHandFalse"); };
    return state;
}

// Takes the function that makes the keys, not the keys, because they depend on the rest pose of
// the figure being sampled. They are worked out before Apply overwrites that pose.
AnimatorState KeyedClip(std::string name, float length, std::vector<Key> (*keys)(std::span<const BonePose>, float),
                        float side, std::vector<AnimationEvent> events, std::string clearsBool) {
    AnimatorState state{.name = std::move(name), .length = length};
    state.sample = [keys, side](AnimationSample& sample) {
        Apply(Interpolate(keys(sample.pose, side), sample.time), sample.pose);
    };
    state.events = std::move(events);
    // The game sets these and never clears them.
    state.onEnter = [clearsBool = std::move(clearsBool)](Animator& animator) { animator.SetBool(clearsBool, false); };
    return state;
}

AnimatorState Sitting(std::string name, float side) {
    AnimatorState state{.name = std::move(name), .length = 4, .loop = true};
    state.sample = [side](AnimationSample& sample) {
        BodyPose body = Seated(sample.pose, side);
        // The sine is zero at both ends of the loop, so the head does not jump there and starts
        // out straight, as the get-in clip left it.
        body.headYaw = 12 * std::sin(sample.progress * 2 * kPi);
        Apply(body, sample.pose);
    };
    return state;
}

// The unnamed side is there to fit the signature KeyedClip expects.
std::vector<Key> FallKeys(std::span<const BonePose> rest, float) {
    const float hip = rest[kPelvis].position.y;
    BodyPose stumble;
    stumble.lean = 25;
    stumble.armL = stumble.armR = 60;
    stumble.pelvisShift = {0, -0.1f * hip, 0};
    BodyPose down;
    // Puts the pelvis 0.16 m above the ground whatever the figure's height, and a little behind
    // where he stood.
    down.pelvisShift = {0, 0.16f - hip, -0.25f};
    down.pelvisPitch = 70;
    down.sit = 1;
    down.armL = down.armR = 100;
    down.elbowL = down.elbowR = 30;
    return {{0, {}}, {0.35f, stumble}, {0.9f, down}, {kFallSeconds, down}};
}

std::vector<Key> RiseKeys(std::span<const BonePose> rest, float side) {
    std::vector<Key> keys = FallKeys(rest, side);
    BodyPose kneel;
    kneel.pelvisShift = {0, -0.45f * rest[kPelvis].position.y, 0};
    kneel.sit = 0.7f;
    kneel.lean = 35;
    kneel.armL = kneel.armR = 40;
    // Begins with the fall's own last pose, so the two clips join even when that pose is changed.
    return {{0, keys.back().pose}, {0.7f, kneel}, {kRiseSeconds, {}}};
}

AnimatorController MakeController() {
    AnimatorController controller;
    controller.states.push_back(Locomotion());
    controller.states.push_back(Wave());
    for (const auto& [letter, side] : {std::pair{"L", 1.0f}, std::pair{"R", -1.0f}}) {
        const std::string l = letter;
        // Event times count from the start of the clip. "StayInCar" comes at 2.45 s, ahead of the
        // move to the sitting state at the clip's end.
        controller.states.push_back(
            KeyedClip("GetIn" + l, kGetInSeconds, GetInKeys, side,
                      {{0.8f, "StopOpenDoor"}, {1.2f, "MoveCharacterToPosition"}, {kGetInSeconds - 0.15f, "StayInCar"}},
                      "GetInVehicle" + l));
        controller.states.push_back(Sitting("Sit" + l, side));
        controller.states.push_back(KeyedClip("GetOut" + l, kGetOutSeconds, GetOutKeys, side,
                                              {{kGetOutSeconds - 0.1f, "ChangeStateToWalkFree"}}, "GetOutVehicle" + l));
    }
    controller.states.push_back(
        KeyedClip("Fall", kFallSeconds, FallKeys, 0, {{kFallSeconds - 0.05f, "RiseMan"}}, "Fall"));
    controller.states.push_back(
        KeyedClip("Rise", kRiseSeconds, RiseKeys, 0, {{kRiseSeconds - 0.1f, "HitMan"}}, "Rise"));

    // The parameter's name is kept by value, since the condition outlives this call.
    const auto when = [](std::string parameter) {
        return [parameter = std::move(parameter)](const Animator& animator) { return animator.GetBool(parameter); };
    };
    for (const std::string l : {"L", "R"}) {
        // The bool tested here must be the one the target clip clears on entry; otherwise it would
        // stay set and ask for the same clip again.
        controller.transitions.push_back(
            {.to = "GetIn" + l, .condition = when("GetInVehicle" + l), .blendSeconds = 0.2f});
        controller.transitions.push_back(
            {.to = "GetOut" + l, .condition = when("GetOutVehicle" + l), .blendSeconds = 0.1f});
        controller.transitions.push_back({.from = "GetIn" + l, .to = "Sit" + l, .atEnd = true});
        controller.transitions.push_back(
            {.from = "GetOut" + l, .to = "Locomotion", .atEnd = true, .blendSeconds = 0.3f});
    }
    controller.transitions.push_back({.to = "Fall", .trigger = "Fall", .blendSeconds = 0.1f});
    controller.transitions.push_back({.from = "Fall", .to = "Rise", .atEnd = true});
    controller.transitions.push_back({.from = "Rise", .to = "Locomotion", .atEnd = true, .blendSeconds = 0.3f});
    // Waving starts from Locomotion alone, so the trigger cannot pull a seated or fallen person
    // out of his state.
    controller.transitions.push_back(
        {.from = "Locomotion", .to = "Wave", .trigger = "WaveHandTrue", .blendSeconds = 0.25f});
    controller.transitions.push_back(
        {.from = "Wave", .to = "Locomotion", .trigger = "WaveHandFalse", .blendSeconds = 0.25f});
    // Without a "WaveHandFalse" the wave still ends by itself when its clip runs out.
    controller.transitions.push_back({.from = "Wave", .to = "Locomotion", .atEnd = true, .blendSeconds = 0.3f});
    return controller;
}

} // namespace

// Two straight pieces that meet at 0.5: a parameter of 0.5 gives 1.35 m/s and 1 gives 3.1 m/s.
// Negative values count as 0, while values above 1 go on growing.
float WalkingSpeed(float speedParameter) {
    const float s = std::max(speedParameter, 0.0f);
    return s <= 0.5f ? s / 0.5f * 1.35f : 1.35f + (s - 0.5f) / 0.5f * 1.75f;
}

// One controller serves all callers. Its functions hold no state of a single person; they work on
// the animator or sample passed to them.
std::shared_ptr<const AnimatorController> PeopleController() {
    return Resources::Cached<AnimatorController>("PeopleController", MakeController);
}

} // namespace fc::content::people
