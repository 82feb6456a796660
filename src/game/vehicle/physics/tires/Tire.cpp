/*
 * Turns a tyre's load, speeds and grip into longitudinal and lateral force and an aligning moment,
 * using the Magic Formula. CalcForces works in a fixed order: it scales the grip, looks up the
 * slips that grip best at this load, integrates the actual slips and reads the curves at their
 * combined size. The force curves also set the relaxation lengths, which the next step's
 * integration reads, so state carries over from call to call. The table of ideal slips is searched
 * out beforehand with the same curves.
 */
#include "game/vehicle/physics/tires/Tire.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace fc {
namespace {

constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kMaxLoadKilonewtons = 20;
constexpr float kMaxOverloadGrip = 2;
constexpr float kTableStepKilonewtons = 0.5f;
constexpr int kSearchIterations = 400;
constexpr float kSearchedSlipRatio = 2;
constexpr float kSearchedSlipAngleDegrees = 20;
constexpr float kMaxSlipRatio = 1.5f;
constexpr float kMaxSlipAngleDegrees = 90;
constexpr float kMinLongitudinalRelaxationMetres = 0.35f;
constexpr float kMinLateralRelaxationMetres = 0.5f;
/// The relaxation lengths grow in proportion to the speed above 50 km/h.
constexpr float kRelaxationGrowthPerKmh = 0.02f;
constexpr float kMinCombinedSlip = 0.0001f;

/// D is the peak, C the shape, BCD the slope at no slip and E the curvature. An unloaded tyre has
/// no peak and gives no force.
float MagicFormula(float BCD, float C, float D, float E, float x) {
    if (C * D == 0)
        return 0;
    const float Bx = BCD / (C * D) * x;
    return D * std::sin(C * Tire::PseudoAtan(Bx - E * (Bx - Tire::PseudoAtan(Bx))));
}

// A 0 divisor means no slip here, as when the ideal slips have been cleared, instead of an
// infinity.
float SafeRatio(float value, float divisor) {
    return divisor != 0 ? value / divisor : 0;
}

float FiniteOrZero(float value) {
    return std::isfinite(value) ? value : 0;
}

/// The first slip in [-range, range) with the greatest positive force, else `fallback`.
template <class Force>
float FindPeak(float range, int iterations, float fallback, Force force) {
    float bestSlip = fallback;
    float bestForce = 0;
    for (int i = 0; i < iterations; ++i) {
        // A range of 2 with 400 iterations gives steps of 0.01, from -2 through 0 at i = 200 to
        // 1.99.
        const float slip = range * (2 * static_cast<float>(i) / static_cast<float>(iterations) - 1);
        if (const float value = force(slip); value > bestForce) {
            bestForce = value;
            bestSlip = slip;
        }
    }
    return bestSlip;
}

} // namespace

float Tire::PseudoAtan(float x) {
    const float size = std::abs(x);
    return (1 + 1.1f * size) * x / (1 + 2 * (1.6f * size + 1.1f * x * x) / std::numbers::pi_v<float>);
}

// Takes the load in kN and the slip as a fraction, which the curve wants in percent. Besides
// returning the force it sets relaxLong for the next IntegrateSlip.
float Tire::CalcLongitudinalForce(float Fz, float slipRatio) {
    const auto& b = coefficients.b;
    const float D = forwardGripFactor * m_gripMaterial * (b[1] * Fz * Fz + b[2] * Fz);
    const float BCD = (b[3] * Fz * Fz + b[4] * Fz) * std::exp(-b[5] * Fz);
    const float E = b[6] * Fz * Fz + b[7] * Fz + b[8];
    relaxLong = SafeRatio(BCD, longitudinalTireStiffness);
    return MagicFormula(BCD, b[0], D, E, 100 * slipRatio);
}

float Tire::CalcLateralForce(float Fz, float slipAngle, float inclination) {
    const auto& a = coefficients.a;
    const float D = sidewaysGripFactor * m_gripMaterial * (a[1] * Fz * Fz + a[2] * Fz);
    const float BCD = a[3] * std::sin(2 * PseudoAtan(Fz / a[4])) * (1 - a[5] * std::abs(inclination));
    const float E = a[6] * Fz + a[7];
    relaxLat = SafeRatio(BCD, lateralTireStiffness);
    // Camber counts in full only from a road speed of 0.01 up, so a leaning tyre at rest gets no
    // side force from its lean.
    const float camberFadeIn = std::clamp(100 * absRoadVelo, 0.0f, 1.0f);
    const float Sv = a[13] + a[12] * Fz - a[11] * Fz * std::abs(camberFadeIn * inclination);
    return MagicFormula(BCD, a[0], D, E, slipAngle) + Sv;
}

float Tire::CalcAligningForce(float Fz, float slipAngle, float inclination) {
    const auto& c = coefficients.c;
    const float lean = std::abs(inclination);
    const float D = sidewaysGripFactor * m_gripMaterial * (c[1] * Fz * Fz + c[2] * Fz);
    const float BCD = (c[3] * Fz * Fz + c[4] * Fz) * (1 - c[6] * lean) * std::exp(-c[5] * Fz);
    const float E = (c[7] * Fz * Fz + c[8] * Fz + c[9]) * (1 - c[10] * lean);
    const float Sv = c[17] + (c[14] * Fz * Fz + c[15] * Fz) * inclination + c[16] * Fz;
    return MagicFormula(BCD, c[0], D, E, slipAngle) + Sv;
}

void Tire::CalcForces(float Fz, const TireContact& contact) {
    // Beyond their range the formulas turn over, so a heavier load raises the grip instead.
    const float load = std::min(Fz * 0.001f, kMaxLoadKilonewtons);
    // At 30 kN the curves are read at 20 kN with 1.5 times the grip. From 40 kN on the factor
    // stays at 2.
    const float overload = std::clamp(Fz * 0.001f / kMaxLoadKilonewtons, 1.0f, kMaxOverloadGrip);
    m_gripMaterial = overload * contact.grip;

    // Has to precede IntegrateSlip, which reads the ideal slip angle. Without a table the ideal
    // slips keep the values they had.
    if (!slipRatio_hat.empty())
        LookupIdealSlipRatioIdealSlipAngle(load);
    IntegrateSlip(contact);

    // Both directions draw on one budget of grip, shared in proportion to their slips.
    longitudinalSlip = SafeRatio(slipRatio, idealSlipRatio);
    lateralSlip = SafeRatio(slipAngle, idealSlipAngle);
    // Slips of 0.6 and 0.8 of their ideals combine to 1, so both curves are read at their ideal
    // slip and give 60% and 80% of that force. The lower limit avoids 0 / 0 when the tyre rolls
    // without slip.
    const float combined = std::max(std::hypot(longitudinalSlip, lateralSlip), kMinCombinedSlip);
    Fx = FiniteOrZero(CalcLongitudinalForce(load, idealSlipRatio * combined) * longitudinalSlip / combined);
    Fy = FiniteOrZero(CalcLateralForce(load, idealSlipAngle * combined, contact.inclination) * lateralSlip / combined);
    Mz = contact.withAligningMoment ? CalcAligningForce(load, slipAngle, contact.inclination) : 0;
}

void Tire::IntegrateSlip(const TireContact& contact) {
    absRoadVelo = std::abs(contact.wheelRoadVelo);
    const float speed = std::max(absRoadVelo, contact.dampAbsRoadVelo);
    const float stretch = std::max(kRelaxationGrowthPerKmh * contact.velo, 1.0f);
    // The lower limit keeps the divisor above 0 when relaxLong is 0, as after ClearContact,
    // provided invFixedTimeStepScalar is positive. At 100 km/h the stretch is 2, and the slip
    // builds up at half the rate.
    const float B_ =
        std::max(100 * relaxLong, kMinLongitudinalRelaxationMetres * contact.invFixedTimeStepScalar) * stretch;
    const float b_ = std::max(100 * relaxLat, kMinLateralRelaxationMetres * contact.invFixedTimeStepScalar) * stretch;

    // The slip settles where this is 0, at the speed difference over the road speed: a tread speed
    // of 11 on a road speed of 10 tends to 0.1.
    const float deltaRatio1 = (contact.wheelTireVelo - contact.wheelRoadVelo - differentialSlipRatio * speed) / B_;
    differentialSlipRatio += contact.dt * deltaRatio1;
    // Only the slip handed to the curves is limited; differentialSlipRatio itself runs on
    // unclamped.
    slipRatio = std::clamp(differentialSlipRatio, -kMaxSlipRatio, kMaxSlipRatio);

    const float halfIdeal = 0.5f * idealSlipAngle;
    // Uses the angle of the step before. With a rearFactor of 0.5 and an ideal of 8 degrees, an
    // angle of 2 gives 0.75, which enlarges the new angle by a third. From half the ideal on it is
    // 1, which also covers an ideal of 0.
    const float divisor =
        std::abs(slipAngle) < halfIdeal ? std::lerp(contact.rearFactor, 1.0f, std::abs(slipAngle) / halfIdeal) : 1;
    const float deltaAngle1 = (contact.wheelRoadVeloLat - speed * tanSlipAngle) / b_;
    // The tangent is integrated, being sideways speed over forward speed; it becomes an angle in
    // degrees, with its sign reversed, only afterwards.
    tanSlipAngle += contact.dt * deltaAngle1;
    slipAngle = std::clamp(-PseudoAtan(tanSlipAngle) * kDegreesPerRadian / divisor, -kMaxSlipAngleDegrees,
                           kMaxSlipAngleDegrees);
}

// Leaves differentialSlipRatio and tanSlipAngle alone, so the integration resumes from them at the
// next contact. Relax drops those as well.
void Tire::ClearContact() {
    absRoadVelo = relaxLong = relaxLat = 0;
    Fx = Fy = 0;
    slipRatio = slipAngle = idealSlipRatio = idealSlipAngle = longitudinalSlip = lateralSlip = 0;
}

void Tire::Relax() {
    ClearContact();
    differentialSlipRatio = tanSlipAngle = 0;
}

void Tire::CalculateIdealSlipRatioIdealSlipAngle(int tablesize) {
    slipRatio_hat.resize(tablesize);
    slipAngle_hat.resize(tablesize);
    for (int i = 0; i < tablesize; ++i) {
        // Entry 0 stands for 0.5 kN and entry 3 for 2 kN, so it takes 40 entries to reach the 20
        // kN limit.
        FindIdealSlipRatioIdealSlipAngle(kTableStepKilonewtons * static_cast<float>(i + 1), i, kSearchIterations);
    }
}

// The curves run with the grip factors and m_gripMaterial of the moment, so the table reflects
// those. The search also overwrites relaxLong and relaxLat. If no slip gives a positive force, the
// entry keeps its old value.
void Tire::FindIdealSlipRatioIdealSlipAngle(float load, int i, int iterations) {
    slipRatio_hat[i] = FindPeak(kSearchedSlipRatio, iterations, slipRatio_hat[i],
                                [&](float ratio) { return CalcLongitudinalForce(load, ratio); });
    slipAngle_hat[i] = FindPeak(kSearchedSlipAngleDegrees, iterations, slipAngle_hat[i],
                                [&](float angle) { return CalcLateralForce(load, angle, 0); });
}

void Tire::LookupIdealSlipRatioIdealSlipAngle(float load) {
    const int last = static_cast<int>(slipRatio_hat.size()) - 1;
    // A load of 1.25 kN gives 1.5, halfway between the entries for 1 and 1.5 kN; loads outside the
    // table take its nearest end. A NaN load ends up at 0, because fmax returns its other
    // argument, so the index stays valid. The table must not be empty.
    const float position = std::fmin(std::fmax(load / kTableStepKilonewtons - 1, 0.0f), static_cast<float>(last));
    const int below = static_cast<int>(position);
    const int above = std::min(below + 1, last);
    const float share = position - static_cast<float>(below);
    idealSlipRatio = std::lerp(slipRatio_hat[below], slipRatio_hat[above], share);
    idealSlipAngle = std::lerp(slipAngle_hat[below], slipAngle_hat[above], share);
}

} // namespace fc
