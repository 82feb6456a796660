/*
 * Holds the values that SettingsManager copies into and out of the game record, together with the
 * defaults they start from.
 */
#pragma once

#include "engine/storage/Record.h"
#include "game/core/GameEnums.h"
#include "game/core/text/SuportedLanguages.h"

namespace fc {

/// In pixels.
struct DeviceResolution {
    // Zero or less counts as unknown, and SettingsManager::Init then fills in the screen's size.
    float width = 0;
    float height = 0;
};
FC_RECORD(DeviceResolution, width, height)

/// The player's settings, saved inside the game record.
struct SettingsProperties {
    struct Quality {
        // FirstSettings replaces both levels with ones suggested for the device, so these defaults
        // do not decide a first start.
        QualityLevel qualityLevel = QualityLevel::Medium;
        QualityLevel resolutionLevel = QualityLevel::High;
    };

    float soundVolume = 1; ///< Effects and music alike, 0 to 1.
    Metrics metric = Metrics::Metric;
    bool mirror = false;
    bool sliderPedals = false;
    DeviceResolution defaultDeviceResolution;
    Quality quality;
    SuportedLanguages language = SuportedLanguages::EN;
    InputOptions input = InputOptions::ArrowsRight;
    float tiltSensitivity = 0.75f;
    bool cameraAutoRotate = false;
};
FC_RECORD(SettingsProperties::Quality, qualityLevel, resolutionLevel)
FC_RECORD(SettingsProperties, soundVolume, metric, mirror, sliderPedals, defaultDeviceResolution, quality, language,
          input, tiltSensitivity, cameraAutoRotate)

} // namespace fc
