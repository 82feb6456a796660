#pragma once

#include "engine/scene/Component.h"

namespace fc {

class CarController;
class TextMesh;

/// Simple instruments that a car template may carry: a tachometer needle, a digital speed and the gear.
class DashBoard final : public Component {
public:
    enum class SpeedoMeterType { RigidBody, Wheel };

    void LateUpdate() override;

    /// Nothing moves until this is set. Each instrument is optional.
    Ref<CarController> carController;
    Ref<GameObject> tachoMeterNeedleOnBoard;
    Ref<TextMesh> digitalSpeedoOnBoard, digitalGearOnBoard;
    float tachoMeterNeedleAngle = 0; ///< Degrees at 0 rpm.
    float RPMFactor = 3.5714f;       ///< Degrees for every 10 rpm.
    SpeedoMeterType speedoMeterType = SpeedoMeterType::RigidBody;
};

} // namespace fc
