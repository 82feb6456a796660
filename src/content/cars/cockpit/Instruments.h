#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <memory>

namespace fc {
class CarInteriorGraphics;
class GameObject;
class Material;
} // namespace fc

namespace fc::content::cars {

/// The instrument panel's face, in metres.
inline constexpr Vec2 kInstrumentPanelSize{0.416f, 0.128f};

/// What the dials read at full deflection, and the colours of their faces and rims.
struct DialRanges {
    int thousandRpm, kilometresPerHour;
    /// The left dial then reads the motor's share of its power instead of engine revolutions.
    bool electric = false;
    Color face = Color::Hex(0x1D2736);
    Color rim = Color::Hex(0x8D96A3);
};

/// The printed dials, for a quad of kInstrumentPanelSize.
std::shared_ptr<Material> GaugesMaterial(DialRanges ranges);

/// Adds the needles, the readout and the warning lights to `panel`, whose origin is the middle of that quad and whose
/// z axis points away from the driver.
void AddInstruments(GameObject& panel, DialRanges ranges, CarInteriorGraphics& view);

} // namespace fc::content::cars
