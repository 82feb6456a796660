/*
 * Checks parts of the car's physics one at a time, without a whole car. Tyres, torque curve and
 * clutch are plain values, fed with numbers and compared with worked results; skid marks and wings
 * are components and need the engine fixture to live on game objects. Parts that approach their
 * result gradually are stepped many times before they are read.
 */
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/vehicle/physics/aero/BrakeOnlyElaron.h"
#include "game/vehicle/physics/aero/LiftElaron.h"
#include "game/vehicle/physics/drivetrain/CarEngineParameters.h"
#include "game/vehicle/physics/drivetrain/Clutch.h"
#include "game/vehicle/physics/drivetrain/TorqueCurve.h"
#include "game/vehicle/physics/effects/Skidmarks.h"
#include "game/vehicle/physics/tires/Tire.h"
#include "support/EngineTest.h"

namespace fc {
namespace {

// The coefficients must be in place before the ideal slips are worked out, since those depend on
// the family.
Tire MakeTire(Tires family) {
    Tire tire;
    tire.coefficients = *TireParameters::Find(family);
    tire.CalculateIdealSlipRatioIdealSlipAngle(20);
    return tire;
}

/// The tyre once its slip has caught up with the motion.
Tire Rolled(Tire tire, float newtons, const TireContact& contact) {
    // The tyre is taken by value, so the caller's stays fresh and can be rolled again under other
    // conditions.
    for (int step = 0; step < 200; ++step)
        tire.CalcForces(newtons, contact);
    return tire;
}

TEST(Tire, EveryFamilyOpposesSlipSharesItsGripAndGivesNothingUnloaded) {
    EXPECT_NEAR(Tire::PseudoAtan(1), 0.7724f, 1e-4f);
    for (const Tires family : EnumValues<Tires>()) {
        SCOPED_TRACE(EnumName(family));
        const Tire tire = MakeTire(family);
        // Here the tread runs at road speed, so the slip is sideways only. In the next case the
        // tread runs 8 faster than the road: the forward force takes up grip, and the sideways
        // force must fall below half.
        const Tire cornering = Rolled(tire, 4000, {.wheelTireVelo = 10, .wheelRoadVelo = 10, .wheelRoadVeloLat = 1});
        const Tire spinning = Rolled(tire, 4000, {.wheelTireVelo = 18, .wheelRoadVelo = 10, .wheelRoadVeloLat = 1});
        EXPECT_LT(cornering.Fy, -4000);
        EXPECT_GT(spinning.Fx, 3000);
        EXPECT_LT(std::abs(spinning.Fy), std::abs(cornering.Fy) / 2);

        const Tire unloaded = Rolled(tire, 0, {.wheelTireVelo = 5, .withAligningMoment = true});
        EXPECT_EQ(unloaded.Fx, 0);
        // One check covers both values, as a NaN or an infinity in either makes the sum
        // non-finite.
        EXPECT_TRUE(std::isfinite(unloaded.Fy + unloaded.Mz));
    }
}

TEST(Tire, OverloadRaisesTheGripUpToDouble) {
    const Tire tire = MakeTire(Tires::sport_front);
    // The figures fit load / 20000: 25000 gives 1.25, while 50000 would give 2.5 and is held at 2.
    EXPECT_FLOAT_EQ(Rolled(tire, 25000, {}).m_gripMaterial, 1.25f);
    EXPECT_FLOAT_EQ(Rolled(tire, 50000, {}).m_gripMaterial, 2);
}

TEST(TorqueCurve, RunsThroughThePeaksAndKeepsItsTorqueInNormalMode) {
    TorqueCurve curve{CarEngineParameters{}};
    EXPECT_NEAR(curve.CalcEngineTorque(1, 1000), 126.2f, 0.1f);
    EXPECT_NEAR(curve.CalcEnginePower(7000, false, 1), 238, 0.1f);
    // At the idle throttle the engine makes just the torque that friction takes at 1000 rpm, so
    // nothing is left over to speed it up or slow it down.
    EXPECT_NEAR(curve.CalcEngineTorque(curve.idlethrottleMinRPMDown, 1000), curve.CalcEngineFrictionTorque(1000),
                0.02f);
    // Half of the 238 checked above. The power at 7000 rpm must halve, while the torque at 3700
    // rpm must still reach 270.
    curve.SetMaxPower(119);
    EXPECT_FLOAT_EQ(curve.CalcEngineTorque(1, 3700), 270);
    EXPECT_NEAR(curve.CalcEnginePower(7000, false, 1), 119, 0.1f);
}

TEST(Clutch, MatchesBothSpeedsInOneStepIfItCanCarryTheImpulse) {
    constexpr float kEngineInertia = 0.5f, kWheelInertia = 8, kRatio = 4;
    Clutch clutch{.maxTorque = 5000, .clutch_position = 1};
    const auto impulse = [&] {
        return clutch.GetDragImpulse(300, 200, kEngineInertia, kWheelInertia, kRatio, -6, 3, 0.02f);
    };
    // Both sides are speeds at the engine after the step. 306 - 2J = 197 + 2J gives an impulse J
    // of 27.25 and a common speed of 251.5. The clutch can carry 5000 * 0.02 = 100, so it is not
    // the limit here.
    EXPECT_NEAR(300 + (3 - impulse()) / kEngineInertia, 200 + (-6 + impulse() * kRatio) / kWheelInertia * kRatio,
                1e-3f);
    // At a tenth of its travel the clutch carries 5000 * 0.1 * 0.02 = 10, less than the 27.25
    // needed, so it slips and the impulse stops at 10. The lambda holds the clutch by reference
    // and sees the new position.
    clutch.SetClutchPosition(0.1f);
    EXPECT_FLOAT_EQ(impulse(), 10);
}

using CarParts = EngineTest;

TEST_F(CarParts, SkidMarksJoinNearPointsFaceUpAndWrapRound) {
    GameObject& object = GameObject::Create("Marks");
    Skidmarks& marks = object.AddComponent<Skidmarks>();
    const Mesh& mesh = *object.Require<MeshRenderer>().mesh;
    // Sums the triangles' areas as seen from above. A triangle wound to face down counts as
    // negative, so a wrong winding shows up as a smaller sum. The mesh is read with no frame run,
    // so it must be up to date when AddSkidMark returns.
    const auto area = [&] {
        const std::vector<std::uint32_t>& indices = mesh.submeshes.front();
        const auto corner = [&](std::size_t i) { return mesh.vertices[indices[i]].position; };
        float sum = 0;
        for (std::size_t i = 0; i < indices.size(); i += 3)
            sum += Cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i)).y / 2;
        return sum;
    };

    // The last argument is the section to join on to, -1 for a new strip. A negative intensity
    // adds nothing and returns -1; a point 0.2 from the last one is too near and returns the old
    // index; one 0.3 away gets a new section.
    EXPECT_EQ(marks.AddSkidMark({}, kUp, -0.1f, -1), -1);
    EXPECT_EQ(marks.AddSkidMark({}, kUp, 1.7f, -1), 0);
    EXPECT_EQ(marks.AddSkidMark({0, 0, 0.2f}, kUp, 1.0f, 0), 0);
    EXPECT_EQ(marks.AddSkidMark({0, 0, 0.3f}, kUp, 1.0f, 0), 1);
    EXPECT_EQ(marks.AddSkidMark({0, 0, 1.3f}, kUp, 1.0f, 1), 2);
    EXPECT_NEAR(area(), 0.3f * Skidmarks::MARK_WIDTH, 1e-5f) << "the jump is not bridged";
    // Fills the remaining sections up to MAX_MARKS - 1, so that the next mark has to take index 0
    // again.
    for (int section = 3; section < Skidmarks::MAX_MARKS; ++section)
        marks.AddSkidMark({}, kUp, 1.0f, -1);
    EXPECT_EQ(marks.AddSkidMark({}, kUp, 1.0f, -1), 0);
}

TEST_F(CarParts, WingsFollowSpeedAndPedals) {
    auto& airBrake = GameObject::Create("AirBrake").AddComponent<BrakeOnlyElaron>();
    auto& riser = GameObject::Create("Riser").AddComponent<LiftElaron>();
    riser.localEndPosition = {0, 0.2f, 0};
    // The wings move step by step, so 150 steps let them settle. A wing keeps its position between
    // calls, and each call starts from where the last one ended.
    const auto hold = [](BaseElaron& wing, float kmh, float throttle, float brake) -> GameObject& {
        for (int step = 0; step < 150; ++step)
            wing.UpdateElaron(kmh, throttle, brake);
        return wing.Owner();
    };
    // A pitch of -10 degrees reads as 350. The level case below compares up vectors instead,
    // because an angle close to zero may read as almost 360.
    EXPECT_NEAR(hold(airBrake, 250, 1, 0).LocalEulerAngles().x, 350, 0.05f);
    EXPECT_NEAR(hold(airBrake, 150, 1, 1).LocalEulerAngles().x, 12.5f, 0.05f);
    EXPECT_NEAR(Angle(hold(airBrake, 90, 0, 1).Up(), kUp), 0, 0.1f);
    EXPECT_NEAR(hold(riser, 115, 0, 0).LocalPosition().y, 0.1f, 1e-3f);
}

} // namespace
} // namespace fc
