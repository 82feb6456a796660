#include "content/cars/tuning/CarTuning.h"

#include "content/cars/CarDimensions.h"
#include "engine/core/DataTable.h"
#include "engine/core/Fault.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Resources.h"
#include "game/catalogue/CarDefaults.h"
#include "game/vehicle/physics/Units.h"

namespace fc::content::cars {
namespace {

// The catalogue's figures are at the flywheel. The model's are before its engine friction, which takes these shares.
constexpr float kPowerLeftByFriction = 0.77f, kTorqueLeftByFriction = 0.88f;
constexpr float kLeastTorqueRise = 1.08f;

// Shift points, as shares of the rpm of peak power. With no kickdown, the gearbox must drop a gear readily when the
// driver lifts, or the car would leave every corner in too high a one.
constexpr float kSportUpshift = 0.98f, kNormalUpshift = 0.75f;
/// A downshift lands at most this close to the upshift point, or the gearbox would hunt.
constexpr float kSportDownshiftLanding = 0.8f, kNormalDownshiftLanding = 0.78f;

/// First gear is tall enough that the driven tyres can take the peak torque, within these speeds at the limiter.
constexpr float kShortestFirstKmh = 52, kTallestFirstKmh = 110;
/// The force that a tyre passes on without spinning, for each newton of load and unit of grip.
constexpr float kUsableTraction = 1.7f;
constexpr float kHighestTopKmh = 360, kHighestSingleGearKmh = 280;
/// Below 1, the steps between the gears narrow towards the top.
constexpr float kGearProgression = 0.88f;
constexpr float kReverseKmh = 48;
/// After reverse and neutral.
constexpr std::size_t kFirst = 2;
constexpr float kAirDensity = 1.2041f;
constexpr float kFrontalAreaShare = 0.82f;

/// Leaves room above the springs' sag for a kerb.
constexpr float kSuspensionTravelMetres = 0.26f;
/// The four brakes together give this many times the axle figure: each counts twice, the rear ones at 70 %.
constexpr float kBrakeTorqueMultiple = 6.8f;
/// The wheels' damped spin resists the brakes as so much more car would.
constexpr float kSpinningMassKilograms = 550;
/// Enough to lock the rear wheels.
constexpr float kHandbrakeToBrake = 1.8f;

// In town the product of rpm and throttle averages about so much for each kg per N m of peak torque, plus so much of
// the upshift rpm for the engine's own friction; both measured on the proving ground's town cycle, which drives as
// the city's traffic lets a car go (about 25 km/h on average). An electric motor loses less of it standing and
// creeping.
constexpr float kTownLoadPerMassOverTorque = 81, kTownLoadPerUpshiftRpm = 0.033f, kElectricTownLoad = 1.2f;
constexpr float kTownKmh = 50;

DataRow FindRow(const char* table, std::string_view column, const std::string& key) {
    const auto rows = Resources::Cached<std::vector<DataRow>>(table, [&] { return LoadDataTable(table); });
    const auto row = std::ranges::find(*rows, key, [&](const DataRow& each) { return each.Text(column); });
    if (row == rows->end())
        ThrowFault(std::string(table) + " has no row for " + key);
    return *row;
}

DataRow ChassisOf(CarCategory category) {
    return FindRow("cars/chassis.csv", "category", EnumName(category));
}

/// The overall ratio at which the wheels do that speed at that rpm.
float RatioFor(float rpm, float kmh, float wheelRadius) {
    return rpm * kRadiansPerSecondPerRpm * wheelRadius / (kmh / kKmhPerMetrePerSecond);
}

float TorqueAtPeakPower(const CarEngineParameters& engine) {
    return engine.maxPower * kKilowattsPerCv * 1000 / (engine.maxPowerRPM * kRadiansPerSecondPerRpm);
}

/// The most that the driven wheels take without spinning, in N m.
float UsableWheelTorque(const CarTuning& tuning, float wheelRadius) {
    const float drivenShare = tuning.engine.transmission == Transmissions::AWD ? 1 : 0.5f;
    return tuning.mass * -Physics::kGravity.y * drivenShare * tuning.grip * kUsableTraction * wheelRadius;
}

CarEngineParameters DeriveEngine(const CarCharacteristics& car, const DataRow& kind) {
    CarEngineParameters engine{.maxPower = static_cast<float>(car.hpToShow) / kPowerLeftByFriction,
                               .maxPowerRPM = kind.Float("power"),
                               .maxTorqueRPM = kind.Float("torque"),
                               .minRPM = kind.Float("idle"),
                               .maxRPM = kind.Float("limit"),
                               .transmission = car.transmissionToShow,
                               .isElectric = car.isElectric,
                               .maxPowerToShow = static_cast<float>(car.hpToShow),
                               .maxTorqueToShow = static_cast<float>(car.nmToShow),
                               .transmissionToShow = ToInt(car.transmissionToShow),
                               .massToShow = static_cast<float>(car.kgToShow)};
    // Some brochures pair figures that no one torque curve could have.
    const float atPeakPower = TorqueAtPeakPower(engine);
    engine.maxTorque = Clamp(engine.maxTorqueToShow / kTorqueLeftByFriction, atPeakPower * kind.Float("least_rise"),
                             atPeakPower * kind.Float("most_rise"));
    return engine;
}

float TopSpeedKmh(const CarTuning& tuning) {
    const float watts = tuning.engine.maxPowerToShow * kKilowattsPerCv * 1000;
    const float dragPerSquaredSpeed = 0.5f * kAirDensity * tuning.aerodynamics.Cx * tuning.aerodynamics.Area;
    return std::min(std::cbrt(watts / dragPerSquaredSpeed) * kKmhPerMetrePerSecond, kHighestTopKmh);
}

Gearbox DeriveGearbox(const CarTuning& tuning, int gears, float wheelRadius, float shiftTime) {
    const auto ratioAtLimiter = [&](float kmh) { return RatioFor(tuning.engine.maxRPM, kmh, wheelRadius); };
    if (gears == 1) {
        constexpr float kGearedShort = 0.8f;
        const float only = ratioAtLimiter(std::min(TopSpeedKmh(tuning) * kGearedShort, kHighestSingleGearKmh));
        return {.gearRatios = {-2, 0, 1}, .finalDriveRatio = only, .shiftTime = shiftTime};
    }

    const float top = ratioAtLimiter(TopSpeedKmh(tuning));
    const float first = Clamp(UsableWheelTorque(tuning, wheelRadius) / tuning.engine.maxTorque,
                              ratioAtLimiter(kTallestFirstKmh), ratioAtLimiter(kShortestFirstKmh));

    Gearbox gearbox{
        .gearRatios = {-ratioAtLimiter(kReverseKmh) / top, 0}, .finalDriveRatio = top, .shiftTime = shiftTime};
    for (int gear = 0; gear < gears; ++gear) {
        const float way = std::pow(static_cast<float>(gear) / static_cast<float>(gears - 1), kGearProgression);
        gearbox.gearRatios.push_back(std::pow(first / top, 1 - way));
    }
    return gearbox;
}

/// Where even the tallest first gear would spin the wheels, the torque curve is flattened instead.
void LimitTorqueToTraction(CarTuning& tuning, float wheelRadius) {
    const float firstRatio = tuning.gearbox.gearRatios[kFirst] * tuning.gearbox.finalDriveRatio;
    const float usable = std::max(UsableWheelTorque(tuning, wheelRadius) / firstRatio,
                                  TorqueAtPeakPower(tuning.engine) * kLeastTorqueRise);
    tuning.engine.maxTorque = std::min(tuning.engine.maxTorque, usable);
}

void SetShiftPoints(CarEngineParameters& engine, const Gearbox& gearbox) {
    const std::vector<float>& ratios = gearbox.gearRatios;
    const float widestStep = ratios.size() > kFirst + 1 ? ratios[kFirst] / ratios[kFirst + 1] : 1;
    engine.shiftUpRPM = engine.maxPowerRPM * kSportUpshift;
    engine.shiftDownRPM = engine.shiftUpRPM * kSportDownshiftLanding / widestStep;
    engine.shiftUpRPMSlow = engine.maxPowerRPM * kNormalUpshift;
    engine.shiftDownRPMSlow = engine.shiftUpRPMSlow * kNormalDownshiftLanding / widestStep;
}

void SetConsumption(CarTuning& tuning, float wheelRadius, float tankMinutes) {
    CarEngineParameters& engine = tuning.engine;
    const float topRatio = tuning.gearbox.gearRatios.back() * tuning.gearbox.finalDriveRatio;
    const float referenceRpm = topRatio / RatioFor(1, kTownKmh, wheelRadius);
    const float cruisingRpm = engine.isElectric ? referenceRpm : engine.shiftUpRPMSlow;
    const float townLoad =
        (kTownLoadPerMassOverTorque * tuning.mass / engine.maxTorque + kTownLoadPerUpshiftRpm * cruisingRpm) *
        (engine.isElectric ? kElectricTownLoad : 1.0f);
    const float minutesPer100Km = 100 / kTownKmh * 60;
    engine.fuelConsumptionSpeed = kTownKmh;
    engine.fuelConsumptionAtConstantSpeed = minutesPer100Km / tankMinutes * referenceRpm / townLoad;
}

} // namespace

CarTuning DeriveTuning(CarName car) {
    const CarCharacteristics& figures = CarDefaults::GetCarCaracteristics(car);
    const CarDimensions size = GetCarDimensions(car);
    const DataRow model = FindRow("cars/tuning.csv", "car", EnumName(car));
    const DataRow kind = FindRow("cars/engines.csv", "engine", model.Text("engine"));
    const DataRow chassis = ChassisOf(figures.category);

    CarTuning tuning{.mass = static_cast<float>(figures.kgToShow),
                     .grip = chassis.Float("grip"),
                     .engine = DeriveEngine(figures, kind),
                     .aerodynamics = {chassis.Float("drag"), size.width * size.height * kFrontalAreaShare},
                     .sound = model.Enum<EngineSoundName>("sound")};
    tuning.engine.hasAntilag = model.Has("antilag");
    tuning.gearbox = DeriveGearbox(tuning, kind.Int("gears"), size.wheelRadius, chassis.Float("shift"));
    LimitTorqueToTraction(tuning, size.wheelRadius);
    SetShiftPoints(tuning.engine, tuning.gearbox);
    SetConsumption(tuning, size.wheelRadius, chassis.Float("tank"));

    const float brakeTorque =
        (tuning.mass + kSpinningMassKilograms) * chassis.Float("braking") * size.wheelRadius / kBrakeTorqueMultiple;
    tuning.frontWheel = {.suspensionTravel = kSuspensionTravelMetres,
                         .brakeFrictionTorque = brakeTorque,
                         .maxSteeringAngle = chassis.Float("lock"),
                         .tires = chassis.Enum<Tires>("front_tires")};
    tuning.backWheel = {.suspensionTravel = kSuspensionTravelMetres,
                        .brakeFrictionTorque = brakeTorque,
                        .handbbrakeFrictionTorque = brakeTorque * kHandbrakeToBrake,
                        .tires = chassis.Enum<Tires>("rear_tires")};
    return tuning;
}

DrivetrainNormalModeProperties BuildNormalModeProperties() {
    DrivetrainNormalModeProperties properties;
    for (const CarCategory category : EnumValues<CarCategory>())
        properties.CarCategoriesNormalValues.push_back({category, {ChassisOf(category).Float("normal_power"), 1}});
    return properties;
}

} // namespace fc::content::cars
