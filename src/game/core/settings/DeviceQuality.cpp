/*
 * Derives suggested graphics settings from a device's memory, video memory and shader level by
 * comparing them with fixed thresholds. The functions keep no state. The last two turn a given
 * level, which need not be the suggested one, into a preset index and a resolution scale.
 */
#include "game/core/settings/DeviceQuality.h"

#include <algorithm>
#include <array>

namespace fc {
namespace {

constexpr int kTinyMemoryMb = 1300;
constexpr int kMirrorMemoryMb = 2800;
constexpr int kSmallMemoryMb = 3000;
constexpr int kMediumMemoryMb = 4000;
constexpr int kLargeMemoryMb = 6000;
constexpr int kLargeVideoMemoryMb = 1900;
constexpr int kMediumShaderLevel = 40;
constexpr int kHighShaderLevel = 50;

struct ResolutionScales {
    float widerThan;
    std::array<float, 3> byLevel; // Levels above the last share its scale.
};

// Widest first, because the lookup takes the first row that matches.
constexpr std::array kResolutionScales{
    ResolutionScales{1920, {0.5f, 0.62f, 0.75f}},
    ResolutionScales{1280, {0.65f, 0.75f, 0.9f}},
    ResolutionScales{0, {0.8f, 0.9f, 1.0f}},
};

} // namespace

QualityLevel SuggestedQualityLevel(const DeviceValues& device) {
    if (device.ram >= kLargeMemoryMb) {
        // From 6000 MB up, a weak GPU lowers the result only to Medium: 8000 MB with shader level
        // 45 gives Medium, where 4000 MB with level 35 gives Low.
        const bool strongGpu = device.shaderLevel >= kHighShaderLevel && device.vram >= kLargeVideoMemoryMb;
        return strongGpu ? QualityLevel::High : QualityLevel::Medium;
    }
    const bool capable = device.ram >= kSmallMemoryMb && device.shaderLevel >= kMediumShaderLevel;
    return capable ? QualityLevel::Medium : QualityLevel::Low;
}

QualityLevel SuggestedResolutionLevel(const DeviceValues& device) {
    if (device.ram >= kMediumMemoryMb)
        return QualityLevel::High;
    return device.ram >= kSmallMemoryMb ? QualityLevel::Medium : QualityLevel::Low;
}

bool SuggestsMirror(const DeviceValues& device) {
    // From 2800 MB the shader level no longer counts; 2000 MB needs level 40.
    return device.ram >= kMirrorMemoryMb || (device.ram >= kTinyMemoryMb && device.shaderLevel >= kMediumShaderLevel);
}

int QualityPresetIndex(const DeviceValues& device, QualityLevel level) {
    const bool onlyExtremes = device.ram <= kTinyMemoryMb;
    // The enum's numeric value is the index, so its order must match the presets. At 1300 MB or
    // less, Medium and High both give Ultra's index.
    return static_cast<int>(onlyExtremes && level != QualityLevel::Low ? QualityLevel::Ultra : level);
}

float ResolutionScale(float nativeWidth, QualityLevel level) {
    const auto column = static_cast<std::size_t>(std::min(level, QualityLevel::High));
    // The comparison is strict: a width of exactly 1920 falls to the 1280 row, where High gives
    // 0.9, or 1728 pixels. A width of zero matches no row and keeps the full scale.
    for (const ResolutionScales& row : kResolutionScales)
        if (nativeWidth > row.widerThan)
            return row.byLevel[column];
    return 1.0f;
}

} // namespace fc
