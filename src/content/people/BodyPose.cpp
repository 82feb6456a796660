/*
 * Turns a handful of posture numbers into bone rotations. Gait makes a BodyPose from speed and
 * phase, Blend mixes two of them, and Apply writes the result into the bones, solving each leg
 * from hip to ankle. Apply reads the rest pose from the span it overwrites, so that span must hold
 * the rest pose again before the next call.
 */
#include "content/people/BodyPose.h"

#include <cmath>

namespace fc::content::people {
namespace {

constexpr Vec3 kDown{0, -1, 0};

struct LegLengths {
    float thigh, shin, hipHeight;
};

// A child bone's offset from its parent is the length of the bone above it. The left leg is
// measured and stands for both.
LegLengths Legs(std::span<const BonePose> rest) {
    const float thigh = Length(rest[kKneeL].position), shin = Length(rest[kFootL].position);
    return {thigh, shin, rest[kPelvis].position.y + rest[kThighL].position.y};
}

// Limb bones hang along -y when unrotated, so turning "down" onto a direction aims the bone.
Quat Aim(Vec3 direction) {
    return FromToRotation(kDown, Normalized(direction));
}

/// A two-bone leg in the figure's space; `bend` is where the knee points.
void SolveLeg(std::span<BonePose> pose, Bone thigh, Bone knee, Bone foot, const Quat& parent, Vec3 hip, Vec3 ankle,
              Vec3 bend, const Quat& footRotation) {
    const float upper = Length(pose[knee].position), lower = Length(pose[foot].position);
    const Vec3 toAnkle = ankle - hip;
    // Keeps hip, knee and ankle a real triangle, neither fully folded nor fully straight. An ankle
    // out of reach leaves the foot short of it on the same line.
    const float reach = Clamp(Length(toAnkle), std::abs(upper - lower) + 1e-3f, (upper + lower) * 0.999f);
    const Vec3 axis = Length(toAnkle) > 1e-5f ? Normalized(toAnkle) : kDown;
    // Law of cosines: `along` is how far down the hip-ankle line the knee sits, `out` how far off
    // it. With both bones 0.5 and a reach of 0.8, along is 0.4 and out is 0.3.
    const float along = (Square(upper) - Square(lower) + Square(reach)) / (2 * reach);
    const float out = std::sqrt(std::max(Square(upper) - Square(along), 0.0f));
    Vec3 side = ProjectOnPlane(bend, axis);
    // A bend direction parallel to the leg leaves nothing to project, so the knee falls back to
    // pointing forward.
    side = SqrLength(side) > 1e-8f ? Normalized(side) : kForward;
    const Vec3 kneeAt = hip + axis * along + side * out;
    const Vec3 ankleAt = hip + axis * reach;
    const Quat t = Aim(kneeAt - hip), s = Aim(ankleAt - kneeAt);
    // t and s are in the figure's space while bones store rotations relative to their parent,
    // hence the inverses. The foot thereby keeps footRotation however the leg is bent.
    pose[thigh].rotation = Inverse(parent) * t;
    pose[knee].rotation = Inverse(t) * s;
    pose[foot].rotation = Inverse(s) * footRotation;
}

// Pitch 0 hangs the arm down and 90 points it forward; the sideways part holds it off the body.
// The result is not unit length, which Aim takes care of.
Vec3 ArmDirection(float side, float pitch) {
    const float p = pitch * kDegToRad;
    return {side * 0.12f, -std::cos(p), std::sin(p)};
}

} // namespace

BodyPose Blend(const BodyPose& a, const BodyPose& b, float t) {
    BodyPose r;
    const auto mix = [t](float x, float y) { return x + (y - x) * t; };
    r.pelvisShift = Lerp(a.pelvisShift, b.pelvisShift, t);
    r.yaw = mix(a.yaw, b.yaw);
    r.pelvisPitch = mix(a.pelvisPitch, b.pelvisPitch);
    r.lean = mix(a.lean, b.lean);
    r.headYaw = mix(a.headYaw, b.headYaw);
    r.sit = mix(a.sit, b.sit);
    if (a.ankleL && b.ankleL) {
        r.ankleL = Lerp(*a.ankleL, *b.ankleL, t);
        r.ankleR = Lerp(*a.ankleR, *b.ankleR, t);
    } else {
        // With targets in just one pose there is nothing to mix, so the ankles switch over
        // halfway.
        r.ankleL = t < 0.5f ? a.ankleL : b.ankleL;
        r.ankleR = t < 0.5f ? a.ankleR : b.ankleR;
    }
    r.footPitchL = mix(a.footPitchL, b.footPitchL);
    r.footPitchR = mix(a.footPitchR, b.footPitchR);
    r.armL = mix(a.armL, b.armL);
    r.armR = mix(a.armR, b.armR);
    r.elbowL = mix(a.elbowL, b.elbowL);
    r.elbowR = mix(a.elbowR, b.elbowR);
    r.raiseR = mix(a.raiseR, b.raiseR);
    r.wave = mix(a.wave, b.wave);
    r.lap = mix(a.lap, b.lap);
    return r;
}

void Apply(const BodyPose& body, std::span<BonePose> pose) {
    const LegLengths legs = Legs(pose);
    const Quat yaw = AngleAxis(body.yaw, kUp);
    const Vec3 pelvisAt = pose[kPelvis].position + body.pelvisShift;
    const Quat pelvis = yaw * AngleAxis(-body.pelvisPitch, kRight);
    pose[kPelvis] = {pelvisAt, pelvis};
    const Quat chestLocal = AngleAxis(body.lean, kRight);
    pose[kChest].rotation = chestLocal;
    // The head takes back 0.6 of the chest's lean: at a lean of 20 it is tilted 8 degrees forward.
    pose[kHead].rotation = AngleAxis(body.headYaw, kUp) * AngleAxis(-body.lean * 0.6f, kRight);

    const auto leg = [&](Bone thigh, Bone knee, Bone foot, const std::optional<Vec3>& ankle, float footPitch) {
        const Vec3 hip = pelvisAt + pelvis * pose[thigh].position;
        const float length = legs.thigh + legs.shin;
        const Vec3 standing = hip + yaw * Vec3{0, -length * 0.995f, 0.01f};
        // Seated, the ankle is a thigh's length ahead of the hip and a shin's length below it,
        // which makes the thigh level and the shin upright.
        const Vec3 seated = hip + yaw * Vec3{0, -legs.shin, legs.thigh};
        const Vec3 under = Lerp(standing, seated, body.sit);
        // Given ankles turn about the figure's origin and ignore pelvisShift, so the body can sink
        // or bob over planted feet.
        const Vec3 target = ankle ? yaw * *ankle : under;
        const Vec3 bend = yaw * Normalized(Vec3{0, body.sit * 0.6f, 1});
        SolveLeg(pose, thigh, knee, foot, pelvis, hip, target, bend, yaw * AngleAxis(footPitch, kRight));
    };
    leg(kThighL, kKneeL, kFootL, body.ankleL, body.footPitchL);
    leg(kThighR, kKneeR, kFootR, body.ankleR, body.footPitchR);

    // Arms, in the chest's frame.
    const auto arm = [&](Bone shoulder, Bone elbow, float side, float pitch, float bend, float raise, float wave) {
        const float lapPitch = pitch + body.lap * 45;
        Vec3 upper = ArmDirection(side, lapPitch);
        upper = Lerp(upper, Vec3{side * 0.45f, 0.85f, 0.1f}, raise);
        const Quat u = Aim(upper);
        pose[shoulder].rotation = u;
        // Raising the arm replaces the elbow's bend with a fixed 25 degrees. A bend of 10 with the
        // hands fully in the lap gives 45.
        const float b = (bend + body.lap * 35) * (1 - raise) + 25 * raise;
        const Vec3 forearm =
            Vec3{std::sin(wave * kDegToRad) * raise, -std::cos(b * kDegToRad), std::sin(b * kDegToRad)};
        // The forearm is described in the upper arm's frame, taken to the chest's frame for
        // aiming, then made relative to the upper arm again.
        pose[elbow].rotation = Inverse(u) * Aim(u * forearm);
    };
    arm(kShoulderL, kElbowL, -1, body.armL, body.elbowL, 0, 0);
    arm(kShoulderR, kElbowR, 1, body.armR, body.elbowR, body.raiseR, body.wave);
}

float GaitCadence(float metresPerSecond) {
    return 0.8f + 0.14f * metresPerSecond;
}

BodyPose Gait(std::span<const BonePose> rest, float v, float phase) {
    BodyPose body;
    const LegLengths legs = Legs(rest);
    // Standing still leaves the ankles unset, so Apply puts the feet under the hips; stepping
    // would also have no length.
    if (v < 1e-3f)
        return body;
    // Metres covered in one full cycle, that is, two steps: at 1.35 m/s the cadence is 0.989 and
    // the stride about 1.37 m.
    const float stride = v / GaitCadence(v);
    // Running spends less of the cycle on the ground.
    const float stance = Clamp(0.64f - 0.07f * v, 0.4f, 0.62f);
    const float ankleHeight = legs.hipHeight - (legs.thigh + legs.shin);
    const float lift = 0.06f + 0.03f * v;
    const auto foot = [&](float x, float cycle, float& pitch) {
        const float f = Repeat(cycle, 1);
        float z, y = 0;
        if (f < stance) {
            // On the ground, going back exactly as fast as the body goes forward.
            z = stride * stance * (0.5f - f / stance);
            pitch = 0;
        } else {
            // The swing brings the foot from the back of its step to the front. Its lift and pitch
            // are zero at both ends, so it meets the stance without a jump.
            const float u = (f - stance) / (1 - stance);
            z = stride * stance * (SmoothStep(0, 1, u) - 0.5f);
            y = lift * std::sin(u * kPi);
            pitch = -12 * std::sin(u * kPi);
        }
        return Vec3{x, ankleHeight + y, z};
    };
    const float hipX = rest[kThighR].position.x;
    body.ankleL = foot(-hipX, phase, body.footPitchL);
    body.ankleR = foot(hipX, phase + 0.5f, body.footPitchR);
    // The body is lowest as a foot lands and rides up over it.
    const float reach =
        std::sqrt(std::max(Square((legs.thigh + legs.shin) * 0.985f) - Square(stride * stance * 0.5f), 0.0f));
    // Lowers the pelvis until a leg at 98.5% of its length reaches a foot half a step away. For a
    // 0.9 m leg and a 0.3 m half step, the drop is about 0.066 m.
    const float drop = std::max(legs.thigh + legs.shin - reach, 0.0f);
    body.pelvisShift = {0, -drop - 0.012f * (1 + std::cos(4 * kPi * phase)) * std::min(v, 1.5f), 0};
    // Each arm swings with the opposite leg.
    const float swing = std::cos(2 * kPi * phase) * (14 + 8 * v);
    body.armL = -swing;
    body.armR = swing;
    body.elbowL = body.elbowR = 12 + 8 * v;
    body.lean = 3 + 3 * v;
    return body;
}

} // namespace fc::content::people
