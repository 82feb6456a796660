/*
 * Turns metric values into the numbers and unit labels to display, and holds helpers for rich
 * text, screen coordinates, touch devices and the loading indicator. The unit setting is read anew
 * on each call, so a number and its label agree only if both are fetched under the same setting.
 */
#include "game/core/util/GeneralFunctions.h"

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/core/GameManager.h"
#include "game/core/settings/SettingsManager.h"
#include "services/Services.h"

namespace fc::GeneralFunctions {
namespace {

bool IsImperial() {
    return GameManager::Instance()->SettingsManager().Metric() == Metrics::Imperial;
}

float Converted(float metricValue, float toImperial) {
    return IsImperial() ? metricValue * toImperial : metricValue;
}

} // namespace

float GetDistance(float kilometres) {
    return Converted(kilometres, mileConverter);
}

std::string GetDistanceUnit() {
    return IsImperial() ? " MI" : " KM";
}

int GetSpeed(float kilometresPerHour) {
    // The cast drops the fraction after the conversion, so 99.9 shows as 99.
    return static_cast<int>(Converted(kilometresPerHour, mileConverter));
}

std::string GetSpeedUnit() {
    return IsImperial() ? "MPH" : "KMH";
}

int GetAltitude(float metres) {
    return static_cast<int>(Converted(metres, footConverter));
}

std::string GetAltitudeUnit() {
    return IsImperial() ? " ft" : " m";
}

int GetWeight(float kilograms) {
    return static_cast<int>(Converted(kilograms, kgToLbConvertor));
}

std::string GetWeightUnit() {
    return IsImperial() ? "lbs" : "kg";
}

float GetAtmosphericPressure(int millimetresOfMercury) {
    // Scaling by 100 around the rounding keeps two decimals: 29.921 becomes 2992.1, then 2992,
    // then 29.92.
    return std::rint(Converted(static_cast<float>(millimetresOfMercury), cmInchConverter) * 100) / 100;
}

std::string GetAtmosphericPressureUnit() {
    return IsImperial() ? "inHg" : "mmHg";
}

std::string ColoredText(std::string_view text, Color color) {
    // The clamp keeps each channel within two hex digits; 0.5 gives 127, written 7F.
    const auto byte = [](float channel) { return static_cast<int>(Clamp01(channel) * 255); };
    return fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>", byte(color.r), byte(color.g), byte(color.b), text);
}

std::string AddSpaceInString(std::string_view word) {
    std::string spaced;
    for (std::size_t i = 0; i < word.size(); ++i) {
        // Capitals count from the third character on, so "DriveEasy" becomes "Drive Easy" and
        // nothing is put before the first two.
        if (i >= 2 && word[i] >= 'A' && word[i] <= 'Z')
            spaced += ' ';
        spaced += word[i];
    }
    return spaced;
}

Vec2 WorldToScreen(Vec3 point3D, const Camera& camera) {
    return Vec2{camera.WorldToViewport(point3D, Screen::Size().x / Screen::Size().y)} * Screen::Size();
}

Vec3 ScreenToWorld(Vec2 point2D, const Camera& camera) {
    const float cameraZ = camera.Owner().Position().z;
    Log::Info("{}", cameraZ);
    // The depth is the camera's negated z: a camera at z = -10 passes 10.
    return camera.ViewportToWorld({point2D / Screen::Size(), -cameraZ}, Screen::Size().x / Screen::Size().y);
}

bool IsMobile() {
#ifdef __ANDROID__
    return true;
#else
    // Here the answer can change from call to call, as it is true only while a touch is reported.
    return !Input::Touches().empty();
#endif
}

void StartLoadingIndicator() {
    services::Get().desktop->ShowActivityIndicator(true);
}

void StopLoadingIndicator() {
    services::Get().desktop->ShowActivityIndicator(false);
}

} // namespace fc::GeneralFunctions
