#pragma once

#include "engine/render/texture/Bitmap.h"

// The painted parts of the HUD's dials. Angles are degrees anticlockwise from straight up, as the needles turn.

namespace fc::content {

/// Where the tachometer's needle rests, and how far it turns at full revs (clockwise, so negative). The dial carries
/// one figure a step past full revs, so the sweep leaves it room beside the speed's unit at the foot of the dial.
inline constexpr float kRevStartAngle = 105;
inline constexpr float kRevSweep = -210;
/// The small gauges sweep the upper half, from the left.
inline constexpr float kGaugeStartAngle = 90;
inline constexpr float kGaugeSweep = -180;

/// A round face with a rim in `accent` along the sweep, and a red band over its last part when `redline` is set.
Bitmap PaintDialFace(Color accent, float sweep, bool redline);
/// What an electric car's power meter sweeps.
inline constexpr float kPowerSweep = -243;
/// A half-round face for fuel, damage and dirt, with a band that runs from `low` to `high` along the sweep.
Bitmap PaintGaugeFace(Color low, Color high);
/// A tapered needle pointing up from the centre of a square picture.
Bitmap PaintNeedle(Color color);

} // namespace fc::content
