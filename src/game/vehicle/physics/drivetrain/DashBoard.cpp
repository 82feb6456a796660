/*
 * Copies the drivetrain's state onto whichever instruments the car carries. A missing controller
 * or drivetrain, or a needle angle that is NaN, ends the call before the first of them is touched,
 * so all keep their last reading.
 */
#include "game/vehicle/physics/drivetrain/DashBoard.h"

#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "game/vehicle/physics/CarController.h"
#include "game/vehicle/physics/Units.h"
#include "game/vehicle/physics/drivetrain/Drivetrain.h"

#include <fmt/core.h>

namespace fc {

void DashBoard::LateUpdate() {
    if (!carController || !carController->drivetrain)
        return;
    const Drivetrain& drivetrain = *carController->drivetrain;
    // A negative RPMFactor counts as 0 and leaves the needle at its rest angle.
    const float needleAngle = tachoMeterNeedleAngle + drivetrain.rpm * std::max(RPMFactor, 0.0f) / 10;
    if (std::isnan(needleAngle))
        return;

    if (tachoMeterNeedleOnBoard) {
        const Vec3 angles = tachoMeterNeedleOnBoard->LocalEulerAngles();
        tachoMeterNeedleOnBoard->SetLocalEulerAngles({angles.x, angles.y, needleAngle});
    }
    if (digitalSpeedoOnBoard) {
        const float speed = speedoMeterType == SpeedoMeterType::Wheel ? drivetrain.wheelTireVelo : drivetrain.velo;
        // The sign is dropped and the fraction cut off: 2.4 m/s is 8.64 km/h and shows as 08.
        digitalSpeedoOnBoard->text = fmt::format("{:02}", static_cast<int>(std::abs(speed) * kKmhPerMetrePerSecond));
    }
    if (digitalGearOnBoard) {
        constexpr const char* kGearLetters[] = {"R", "N", "D"};
        digitalGearOnBoard->text = kGearLetters[std::min(drivetrain.gear, 2)];
    }
}

} // namespace fc
