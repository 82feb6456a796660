#pragma once

#include <array>

namespace fc::content::sounds {

// The partials of struck things, as ratios of their lowest one.

/// A chime that rings sweetly: nearly harmonic.
inline constexpr std::array kSoftBell{1.0f, 2.0f, 3.01f, 4.1f};
/// A wooden bar.
inline constexpr std::array kMarimba{1.0f, 3.93f, 9.2f};
/// A free metal bar: spanners, latches, buckles.
inline constexpr std::array kMetalBar{1.0f, 2.76f, 5.40f, 8.93f};
/// A hollow steel tube: lamp posts, bicycle frames.
inline constexpr std::array kTube{1.0f, 2.9f, 5.1f, 7.3f, 9.6f};
/// A plastic or sheet-metal box: bins, body panels.
inline constexpr std::array kBox{1.0f, 1.5f, 2.3f, 3.1f};
/// Shards of glass.
inline constexpr std::array kGlass{1.0f, 2.32f, 4.25f, 6.63f};
/// Glazed china.
inline constexpr std::array kPorcelain{1.0f, 1.59f, 2.14f, 2.65f, 3.9f};

} // namespace fc::content::sounds
