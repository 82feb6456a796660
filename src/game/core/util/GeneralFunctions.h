#pragma once

#include "engine/core/Color.h"

namespace fc {

class Camera;

namespace GeneralFunctions {

inline constexpr float mileConverter = 0.621371f;
inline constexpr float nauticalMileConverter = 0.539957f; ///< Kilometres to nautical miles.
inline constexpr float footConverter = 3.28084f;
inline constexpr float kgToLbConvertor = 2.20462f;
inline constexpr float cmInchConverter = 0.0393701f;

// From metric values to the units that the player has chosen. The distance and altitude units begin with a blank.

float GetDistance(float kilometres);
std::string GetDistanceUnit();
int GetSpeed(float kilometresPerHour);
std::string GetSpeedUnit();
int GetAltitude(float metres);
std::string GetAltitudeUnit();
int GetWeight(float kilograms);
std::string GetWeightUnit();
float GetAtmosphericPressure(int millimetresOfMercury);
std::string GetAtmosphericPressureUnit();

/// Wraps the text in a rich-text colour tag. Alpha is ignored.
std::string ColoredText(std::string_view text, Color color);
/// "NewYork" gives "New York". The first two letters are never parted.
std::string AddSpaceInString(std::string_view word);

/// In window pixels from the bottom left.
Vec2 WorldToScreen(Vec3 point3D, const Camera& camera);
/// The point under a window pixel that lies as far ahead of the camera as the camera lies behind z = 0.
Vec3 ScreenToWorld(Vec2 point2D, const Camera& camera);

/// True on a phone or tablet, and elsewhere while a finger is on the screen.
bool IsMobile();

/// Show and hide the system's sign that the game is busy.
void StartLoadingIndicator();
void StopLoadingIndicator();

} // namespace GeneralFunctions

} // namespace fc
