#pragma once

namespace fc {
class GameObject;
}

namespace fc::content {

/// The units beside a car's power and torque, in the garage and on the performance panel alike.
inline constexpr const char* kPowerUnit = "hp";
inline constexpr const char* kTorqueUnit = "Nm";

/// "Interfaces/GarageInterface": the showroom's screen, over the turntable.
void BuildGarageScreen(GameObject& root);

} // namespace fc::content
