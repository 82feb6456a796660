/*
 * Scalar, vector and rotation helpers on top of glm that keep no state; smoothing leaves its
 * velocity with the caller. Angles are degrees outside and become radians only around
 * trigonometric calls. The angle versions of scalar functions first reduce their target to the
 * shortest turn with DeltaAngle, and most rotation builders end in AngleAxis or a matrix of axes.
 */
#include "engine/core/Math.h"

namespace fc {

// The tolerance is relative to the larger magnitude, so 0 and 1e-9 are not approximately equal.
bool Approximately(float a, float b) {
    return std::abs(a - b) <= 1e-6f * std::max({std::abs(a), std::abs(b), 1e-30f});
}

float Repeat(float value, float length) {
    // Flooring wraps negatives upwards: -30 with length 360 gives 330. The clamp catches rounding
    // that lands just outside.
    return Clamp(value - std::floor(value / length) * length, 0, length);
}

float PingPong(float value, float length) {
    // A triangle wave: value 5 with length 3 repeats to 5 of 6, lies 2 from the peak, and gives 1.
    return length - std::abs(Repeat(value, 2 * length) - length);
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

float DeltaAngle(float from, float to) {
    // From 10 to 350 is 340, which becomes -20. An exact half turn stays +180.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float t) {
    // The result is not wrapped: halfway from 350 to 10 is 360.
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // The floor keeps a smoothTime of zero from dividing by zero.
    const float frequency = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-frequency * deltaTime);
    const float offset = current - target;
    // This is the exact solution of a critically damped spring, not a step-by-step estimate, so
    // the path hardly depends on the frame rate.
    const float drift = (velocity + frequency * offset) * deltaTime;
    const float nextOffset = (offset + drift) * decay;
    // A change of sign means the step passed the target: land on it and stop.
    const bool overshoots = offset * nextOffset < 0;
    velocity = overshoots ? 0 : (velocity - frequency * drift) * decay;
    return overshoots ? target : target + nextOffset;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // Aims at the equivalent of the target nearest to current, so the result may leave 0..360.
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, deltaTime);
}

bool IsFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
    return Distance(current, target) <= maxStep ? target : current + Normalized(target - current) * maxStep;
}

Vec3 ClampLength(Vec3 v, float maxLength) {
    return Length(v) > maxLength ? Normalized(v) * maxLength : v;
}

Vec3 Project(Vec3 v, Vec3 onto) {
    // A zero vector has no direction and gives zero, so ProjectOnPlane then returns v unchanged.
    const Vec3 direction = Normalized(onto);
    return direction * Dot(v, direction);
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
    return v - Project(v, normal);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
    for (int axis = 0; axis < 3; ++axis)
        current[axis] = SmoothDamp(current[axis], target[axis], velocity[axis], smoothTime, deltaTime);
    return current;
}

// Unlike an arc cosine of the dot product, this stays accurate near 0 and 180 degrees and needs no
// unit vectors.
float Angle(Vec3 a, Vec3 b) {
    // Adding zero turns -0 into +0, for which atan2 gives 0 instead of a half turn.
    return std::atan2(Length(Cross(a, b)), Dot(a, b) + 0.0f) * kRadToDeg;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    // Opposite vectors have no cross product, and Sign counts zero as positive, so they give +180.
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

float YawOf(Vec3 direction) {
    return std::atan2(direction.x, direction.z) * kRadToDeg;
}

Quat Euler(Vec3 degrees) {
    const Vec3 radians = degrees * kDegToRad;
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const Mat3 axes = glm::mat3_cast(rotation);
    const Vec3 forward = axes[2];
    // The horizontal share of forward is never negative, which keeps pitch within a quarter turn
    // of level.
    const float level = Length(Flat(forward));
    Vec3 angles{std::atan2(-forward.y, level) * kRadToDeg, 0, 0};
    if (level > 1e-4f) {
        angles.y = YawOf(forward);
        angles.z = std::atan2(axes[0].y, axes[1].y) * kRadToDeg;
    } else {
        // Looking straight up or down, yaw and roll are one turn: call all of it yaw.
        angles.y = std::atan2(-axes[0].z, axes[0].x) * kRadToDeg;
    }
    // Rounding noise just below zero must not read as a full turn.
    constexpr float kNoiseDegrees = 1e-4f;
    for (int axis = 0; axis < 3; ++axis)
        angles[axis] = angles[axis] < -kNoiseDegrees ? angles[axis] + 360 : std::max(0.0f, angles[axis]);
    return angles;
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 direction = Normalized(axis);
    return direction == Vec3{} ? Quat{} : glm::angleAxis(degrees * kDegToRad, direction);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    const Vec3 side = Cross(Normalized(up), z);
    // Forward along up, or either of them zero, leaves no sideways axis to build on.
    if (SqrLength(side) < 1e-10f)
        return FromToRotation(kForward, z);
    const Vec3 x = Normalized(side);
    return glm::normalize(glm::quat_cast(Mat3{x, Cross(z, x), z}));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    Vec3 axis = Cross(Normalized(from), Normalized(to));
    // Parallel vectors have no cross product, but opposite ones still need an axis for their half
    // turn. Any perpendicular one will do, taken from whichever of up and right is not nearly
    // parallel to from.
    if (SqrLength(axis) < 1e-12f)
        axis = ProjectOnPlane(std::abs(Normalized(from).y) < 0.9f ? kUp : kRight, from);
    return AngleAxis(Angle(from, to), axis);
}

Quat Lerp(Quat a, Quat b, float t) {
    t = Clamp01(t);
    // A quaternion and its negative are the same rotation; flipping b when the dot product is
    // negative takes the shorter way.
    return glm::normalize(a * (1 - t) + b * (t * Sign(glm::dot(a, b))));
}

Quat Slerp(Quat a, Quat b, float t) {
    return glm::normalize(glm::slerp(a, b, Clamp01(t)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // Equal rotations return here for any maxDegrees from zero up, before the division by angle.
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

float Angle(Quat a, Quat b) {
    const Quat turn = Inverse(a) * b;
    // Ignoring the sign of w keeps the angle within 0..180. Inverse is only a conjugate, so both
    // rotations must have unit length.
    return 2 * std::atan2(Length(Vec3{turn.x, turn.y, turn.z}), std::abs(turn.w)) * kRadToDeg;
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const Mat3 axes = glm::mat3_cast(rotation);
    // glm matrices are lists of columns: the three scaled axes, then the position.
    return {Vec4{axes[0] * scale.x, 0}, Vec4{axes[1] * scale.y, 0}, Vec4{axes[2] * scale.z, 0}, Vec4{position, 1}};
}

} // namespace fc
