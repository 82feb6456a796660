#pragma once

namespace fc {

constexpr float kKmhPerMetrePerSecond = 3.6f;
constexpr float kRadiansPerSecondPerRpm = 0.10471976f;
constexpr float kRpmPerRadianPerSecond = 9.549296f;
/// Power is in metric horsepower (CV).
constexpr float kKilowattsPerCv = 0.7358f;
constexpr float kCvPerKilowatt = 1.359f;

} // namespace fc
