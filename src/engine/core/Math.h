#pragma once

// Space is left-handed: x right, y up, z forward, in metres. Positive yaw turns right.
// Euler angles are degrees, applied z, then x, then y. Vectors start at zero and rotations at identity.

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace fc {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kTwoPi = 2 * kPi;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

// Scalars

/// Unlike std::clamp this accepts low > high; low is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : (value > high ? high : value);
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}
/// +1 for zero.
constexpr float Sign(float value) {
    return value < 0 ? -1.0f : 1.0f;
}
constexpr float Square(float value) {
    return value * value;
}
/// Every Lerp clamps t to 0..1.
constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
/// Where value lies between a and b, clamped to 0..1; 0 when a equals b.
constexpr float InverseLerp(float a, float b, float value) {
    return a == b ? 0 : Clamp01((value - a) / (b - a));
}
/// A share of 0..1 as the nearest of 0..255, as colours and light are stored.
constexpr std::uint8_t ToByte(float share) {
    return static_cast<std::uint8_t>(Clamp01(share) * 255 + 0.5f);
}
/// 0 at edge0 and 1 at edge1, with a flat start and end.
constexpr float SmoothStep(float edge0, float edge1, float value) {
    const float t = InverseLerp(edge0, edge1, value);
    return t * t * (3 - 2 * t);
}
/// Halves go to the even neighbour.
inline int RoundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}
inline int FloorToInt(float value) {
    return static_cast<int>(std::floor(value));
}
inline int CeilToInt(float value) {
    return static_cast<int>(std::ceil(value));
}
bool Approximately(float a, float b);
/// Wraps value into 0..length, also when it is negative.
float Repeat(float value, float length);
float PingPong(float value, float length);
float MoveTowards(float current, float target, float maxStep);
/// The shortest turn between two angles, in degrees from -180 to 180.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
/// A critically damped approach that takes about smoothTime; the caller keeps velocity between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime);

// Vectors

inline float Dot(Vec2 a, Vec2 b) {
    return glm::dot(a, b);
}
inline float Dot(Vec3 a, Vec3 b) {
    return glm::dot(a, b);
}
inline float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
inline Vec3 Cross(Vec3 a, Vec3 b) {
    return glm::cross(a, b);
}
inline float Length(Vec2 v) {
    return glm::length(v);
}
inline float Length(Vec3 v) {
    return glm::length(v);
}
inline float SqrLength(Vec2 v) {
    return Dot(v, v);
}
inline float SqrLength(Vec3 v) {
    return Dot(v, v);
}
inline float Distance(Vec2 a, Vec2 b) {
    return Length(a - b);
}
inline float Distance(Vec3 a, Vec3 b) {
    return Length(a - b);
}
/// Zero for a vector too short to have a direction.
inline Vec2 Normalized(Vec2 v) {
    const float length = Length(v);
    return length > 1e-10f ? v / length : Vec2{};
}
inline Vec3 Normalized(Vec3 v) {
    const float length = Length(v);
    return length > 1e-10f ? v / length : Vec3{};
}
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * Clamp01(t);
}
/// The vector without its height.
inline Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}
/// Between the world and the ground plan, whose y is the world's z.
inline Vec2 ToPlan(Vec3 v) {
    return {v.x, v.z};
}
inline Vec3 FromPlan(Vec2 v, float height = 0) {
    return {v.x, height, v.y};
}
bool IsFinite(Vec3 v);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);
Vec3 ClampLength(Vec3 v, float maxLength);
Vec3 Project(Vec3 v, Vec3 onto);
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);
/// Degrees, 0..180; 0 when either vector is zero.
float Angle(Vec3 a, Vec3 b);
/// Degrees, -180..180; about kUp a turn to the right is positive.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);
/// The heading of a direction in degrees, -180..180; 0 is +z and 90 is +x.
float YawOf(Vec3 direction);

// Rotations. Rotate a vector with `rotation * vector`.

Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) {
    return Euler(Vec3{x, y, z});
}
/// Each angle is in 0..360.
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Identity for a zero forward.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);
inline Quat Inverse(Quat rotation) {
    return glm::conjugate(rotation);
}
/// Both take the shorter way round.
Quat Lerp(Quat a, Quat b, float t);
Quat Slerp(Quat a, Quat b, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
float Angle(Quat a, Quat b);

/// Scale, then rotation, then translation.
Mat4 ComposeMatrix(Vec3 position, Quat rotation = {}, Vec3 scale = Vec3{1});

} // namespace fc
