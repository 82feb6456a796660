#pragma once

#include "engine/scene/Component.h"
#include "game/core/settings/DeviceQuality.h"
#include "game/core/settings/SettingsProperties.h"

namespace fc {

/// The player's settings. A change acts at once and reaches the disk with `Save` or any other write of the game record.
class SettingsManager : public Component {
public:
    /// The settings were chosen from the device during this start, and no frame rate has been measured since.
    bool autoSet = false;

    /// Takes the saved settings or chooses the first ones, applies them and reads the text table.
    void Init();
    void Save();

    /// 0 to 1.
    float SoundVolume() const { return settings.soundVolume; }
    void SetSoundVolume(float volume);
    SuportedLanguages Language() const { return settings.language; }
    void SetLanguage(SuportedLanguages language);
    fc::QualityLevel QualityLevel() const { return settings.quality.qualityLevel; }
    void SetQualityLevel(fc::QualityLevel level);
    fc::QualityLevel ResolutionLevel() const { return settings.quality.resolutionLevel; }
    void SetResolutionLevel(fc::QualityLevel level);

    InputOptions SelectedInput() const { return settings.input; }
    void SetSelectedInput(InputOptions input) { Store(settings.input, input); }
    float TiltSensitivity() const { return settings.tiltSensitivity; }
    void SetTiltSensitivity(float sensitivity) { Store(settings.tiltSensitivity, sensitivity); }
    bool Mirror() const { return settings.mirror; }
    void SetMirror(bool on) { Store(settings.mirror, on); }
    bool CameraAutoRotate() const { return settings.cameraAutoRotate; }
    void SetCameraAutoRotate(bool on) { Store(settings.cameraAutoRotate, on); }
    Metrics Metric() const { return settings.metric; }
    void SetMetric(Metrics metric) { Store(settings.metric, metric); }
    bool SliderPedals() const { return settings.sliderPedals; }
    void SetSliderPedals(bool on) { Store(settings.sliderPedals, on); }

    /// These two act without storing.
    void SetResolution(fc::QualityLevel level);
    void ChangeLanguage(SuportedLanguages language);

    static DeviceValues GetDeviceValues();

    // Suggestions for a first start.

    static bool GetShadowValueAtStart() { return false; }
    static SuportedLanguages SetDefaultLanguage();
    /// The screen's size at the first start, which every render resolution scales.
    DeviceResolution GetDefaultResolution() const { return settings.defaultDeviceResolution; }

private:
    template <class T>
    void Store(T& field, T value) {
        field = value;
        CopyToGameRecord();
    }
    void CopyToGameRecord();
    SettingsProperties FirstSettings() const;

    /// A copy of its own, which outlasts a replacement of the game record.
    SettingsProperties settings;
    DeviceValues deviceValues = GetDeviceValues();
};

} // namespace fc
