#pragma once

#include "engine/core/Event.h"
#include "engine/input/InputEvent.h"

#include <span>
#include <string_view>

namespace fc {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger on the screen, or the mouse while its left button is held. Window pixels from the bottom left.
struct Touch {
    int fingerId = 0; ///< The lowest number that was free when it came down.
    Vec2 position{};
    Vec2 deltaPosition{}; ///< Since the last frame.
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1; ///< 2 for the second of two quick taps at one place.
};

/// What the player does. Events from the window and from a script enter through the same queue, and take effect in
/// the input phase of the next frame. Every press lasts at least one frame, however short it was.
class Input {
public:
    static void Post(InputEvent event);

    /// Oldest first; a finger stays in the list for the frame in which it is lifted.
    static std::span<const Touch> Touches();
    static int TouchCount() { return static_cast<int>(Touches().size()); }
    /// Null if that finger is not on the screen.
    static const Touch* FindTouch(int fingerId);
    static Vec2 MousePosition();
    /// Keys go by their SDL names. While the player is typing they read as released.
    static bool KeyWentDown(std::string_view key);
    static bool IsKeyHeld(std::string_view key);
    static bool BackWentDown() { return KeyWentDown("Escape"); }
    static Vec3 Acceleration();
    /// This frame's turn of the mouse wheel as a pinch: how much two fingers would have closed, in screen widths.
    static float Pinch();

    // For the interface toolkit.

    static bool IsTyping();
    static void SetTyping(bool typing);
    /// Keeps the wheel event that is being raised from counting as a pinch.
    static void ConsumeWheel();

    static inline Event<const Touch&> onTouch;
    static inline Event<Vec2> onMouseMoved;
    static inline Event<const KeyEvent&> onKey;
    static inline Event<const std::string&> onText;
    static inline Event<float> onWheel;
};

} // namespace fc
