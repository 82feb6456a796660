#pragma once

#include "engine/core/Math.h"

#include <string>
#include <variant>

namespace fc {

/// The device id of the mouse, which acts as one finger while its left button is held.
inline constexpr long long kMouseDevice = -1;

/// Positions are window pixels from the bottom left, y up.
struct PointerEvent {
    enum class Action { Down, Move, Up };
    Action action = Action::Move;
    long long device = kMouseDevice; ///< Any number that tells this finger from the others.
    Vec2 position{};
};

struct KeyEvent {
    std::string key; ///< SDL's name: "W", "Left", "Space", "Escape".
    bool down = true;
    bool repeat = false; ///< Auto-repeat of a held key; only text editing cares.
};

struct TextEvent {
    std::string text; ///< UTF-8.
};

struct WheelEvent {
    float notches = 0; ///< Positive away from the player.
};

struct TiltEvent {
    Vec3 acceleration{}; ///< In g; x is positive when the right edge of the screen dips.
};

struct FocusEvent {
    bool focused = true;
};

struct QuitEvent {};

using InputEvent = std::variant<PointerEvent, KeyEvent, TextEvent, WheelEvent, TiltEvent, FocusEvent, QuitEvent>;

} // namespace fc
