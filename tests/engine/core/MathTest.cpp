/*
 * Pins the conventions that code built on the engine's core relies on: which way the axes point,
 * the order of Euler angles, how a curve runs between its keys, and the text forms of enums,
 * numbers and dates. The cases share no state. Where a case needs random rotations it draws them
 * from its own generator with a fixed seed, so a failure comes back on the next run.
 */
#include "engine/core/Curve.h"
#include "engine/core/Enum.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/core/WallClock.h"

#include <gtest/gtest.h>

namespace fc {
namespace {

// Neutral follows -1 and so is 0, First is 1, and 2 to 6 stay unnamed, which gives EnumFromInt a
// number to reject.
FC_ENUM(Gear, Reverse = -1, Neutral, First, Overdrive = 7, );

TEST(Math, SpaceIsLeftHandedAndEulerAnglesApplyZThenXThenY) {
    EXPECT_LT(Distance(Euler(0, 90, 0) * kForward, kRight), 1e-5f);
    EXPECT_LT(Distance(Euler(90, 0, 0) * kForward, -kUp), 1e-5f);
    // Z turns right to up, X turns up to forward, and Y turns forward back to right; another order
    // would end elsewhere.
    EXPECT_LT(Distance(Euler(90, 90, 90) * kRight, kRight), 1e-5f);
    EXPECT_NEAR(SignedAngle(kForward, kRight, kUp), 90, 1e-3f);
    EXPECT_NEAR(ToEuler(Euler(-10, -20, -30)).x, 350, 1e-2f);
    EXPECT_EQ(Angle(Vec3{}, Vec3{-1, -1, -1}), 0);
}

TEST(Math, RotationsSurviveEveryConversionAlsoAtThePoles) {
    Rng rng(3);
    for (int i = 0; i < 500; ++i) {
        // Every fifth pitch is straight up or down, where yaw and roll turn about the same axis
        // and angles stop being unique. Hence the checks compare rotations and not angles.
        const float pitch = i % 5 == 0 ? 90.0f * Sign(rng.Range(-1.0f, 1.0f)) : rng.Range(-180.0f, 180.0f);
        const Quat rotation = Euler(pitch, rng.Range(0.0f, 360.0f), rng.Range(0.0f, 360.0f));
        const Vec3 forward = rotation * kForward;
        EXPECT_LT(Angle(Euler(ToEuler(rotation)), rotation), 0.1f);
        EXPECT_LT(Angle(LookRotation(forward, rotation * kUp), rotation), 0.1f);
        EXPECT_LT(Distance(LookRotation(forward) * kForward, forward), 1e-3f);
        EXPECT_LT(Distance(FromToRotation(forward, -forward) * forward, -forward), 1e-3f);
    }
}

TEST(Curve, ASmoothCurvePassesThroughItsKeysWithoutOvershoot) {
    // The steep rise to 1 followed by the nearly flat stretch to 1.1 is where a plain smooth curve
    // would bulge above its keys and then fall.
    const Curve curve = Curve::Smooth({{0, 0}, {0.1f, 1}, {1, 1.1f}, {2, 0}});
    EXPECT_FLOAT_EQ(curve.Evaluate(0.1f), 1);
    EXPECT_EQ(curve.Evaluate(5), 0);
    for (int i = 0; i < 100; ++i)
        EXPECT_LE(curve.Evaluate(i / 100.0f), curve.Evaluate((i + 1) / 100.0f));
}

TEST(Formats, EnumsNumbersAndDates) {
    EXPECT_EQ(EnumName(Gear::First), "First");
    EXPECT_EQ(EnumFromInt<Gear>(7), ParseEnum<Gear>("Overdrive"));
    EXPECT_EQ(EnumFromInt<Gear>(2), std::nullopt);
    EXPECT_EQ(EnumCount<Gear>(), 4);
    EXPECT_EQ(FormatThousands(-123456), "-123,456");
    // 90061.9 s is 25 h, 1 min and 1.9 s: hours run past 24 and the fraction is cut off.
    EXPECT_EQ(FormatHoursMinutesSeconds(90061.9), "25:01:01");
    EXPECT_EQ(ParseFloat("inf"), std::nullopt);
    EXPECT_EQ(DateTime::Parse("2024-02-29T23:59:58.250Z")->ToText(), "2024-02-29T23:59:58.250Z");
    for (const char* bad : {"", "yesterday", "2023-02-29T00:00:00", "2024-01-01T24:00:00"})
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
}

} // namespace
} // namespace fc
