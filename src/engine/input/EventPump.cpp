/*
 * Drains SDL's event queue once per Pump and reposts what the game cares about through
 * Input::Post, which only queues it. Pump first matches SDL's text input to Input::IsTyping, then
 * hands the events one by one to Translate, which picks a Post helper by event type. The helpers
 * turn SDL's units into Input's: pixels from the bottom left, key names and accelerations in g.
 * Event types that Translate does not list are dropped.
 */
#include "engine/input/EventPump.h"

#include "engine/core/Screen.h"
#include "engine/input/Input.h"

#include <SDL.h>

namespace fc {
namespace {

using Action = PointerEvent::Action;

// Null when the sensor subsystem will not start or no sensor is an accelerometer. The unique_ptr
// that holds the result skips its deleter for null, so a device without one needs no special case.
SDL_Sensor* OpenAccelerometer() {
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) == 0)
        for (int i = 0; i < SDL_NumSensors(); ++i)
            if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL)
                return SDL_SensorOpen(i);
    return nullptr;
}

/// `fraction` is of the window, from its top left.
void PostPointer(Action action, long long device, Vec2 fraction) {
    // SDL counts y downwards and Input upwards, hence 1 - y: on a screen 1080 pixels high, a
    // fraction of 0.25 from the top becomes y = 810.
    Input::Post(PointerEvent{action, device, Vec2{fraction.x, 1 - fraction.y} * Screen::Size()});
}

// The mouse is reported in points, which on a dense display are larger than pixels.
void PostMouse(Action action, Uint32 windowId, int x, int y) {
    // Starts at zero so that a window SDL no longer knows fails the test below instead of dividing
    // by garbage. Dividing by the size in points cancels the display's scale: x = 400 in a window
    // 800 points wide is 0.5, however many pixels that is.
    glm::ivec2 points{};
    SDL_GetWindowSize(SDL_GetWindowFromID(windowId), &points.x, &points.y);
    if (points.x > 0 && points.y > 0)
        PostPointer(action, kMouseDevice, Vec2(x, y) / Vec2(points));
}

void PostFinger(Action action, const SDL_TouchFingerEvent& finger) {
    // Only a touch screen reports places in the window. A touchpad's fingers are dropped, as it
    // already moves the mouse.
    if (SDL_GetTouchDeviceType(finger.touchId) == SDL_TOUCH_DEVICE_DIRECT)
        PostPointer(action, finger.fingerId, {finger.x, finger.y});
}

// Keys go by their place, so that the driving keys lie together in every keyboard layout.
void PostKey(const SDL_KeyboardEvent& key) {
    // Android's back button is posted as Escape, the key that Input::BackWentDown asks for.
    const SDL_Scancode code = key.keysym.scancode == SDL_SCANCODE_AC_BACK ? SDL_SCANCODE_ESCAPE : key.keysym.scancode;
    Input::Post(KeyEvent{SDL_GetScancodeName(code), key.state == SDL_PRESSED, key.repeat != 0});
}

// The sensor's axes are those of the upright device, and the game is held on its side.
void PostTilt(const SDL_SensorEvent& sensor) {
    // Turning the device half round flips x and y on the screen but leaves z alone. A reading of
    // one standard gravity on data[1] gives x = 1 in plain landscape and -1 in flipped landscape.
    const float turn = SDL_GetDisplayOrientation(0) == SDL_ORIENTATION_LANDSCAPE_FLIPPED ? -1.0f : 1.0f;
    Input::Post(TiltEvent{Vec3{sensor.data[1] * turn, -sensor.data[0] * turn, -sensor.data[2]} / SDL_STANDARD_GRAVITY});
}

} // namespace

EventPump::EventPump() : accelerometer(OpenAccelerometer(), SDL_SensorClose) {
    // With either of these two on, SDL would mirror touches as mouse events or the reverse, and
    // one press would arrive as two fingers.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

void EventPump::Pump() {
    // Acts only when the two sides disagree, since starting text input again may bring the
    // on-screen keyboard back up.
    if (Input::IsTyping() && !SDL_IsTextInputActive())
        SDL_StartTextInput();
    else if (!Input::IsTyping() && SDL_IsTextInputActive())
        SDL_StopTextInput();
    for (SDL_Event event; SDL_PollEvent(&event);)
        Translate(event);
}

void EventPump::Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION: return PostMouse(Action::Move, event.motion.windowID, event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                PostMouse(event.button.state == SDL_PRESSED ? Action::Down : Action::Up, event.button.windowID,
                          event.button.x, event.button.y);
            return;
        case SDL_MOUSEWHEEL: return Input::Post(WheelEvent{event.wheel.preciseY});
        case SDL_FINGERDOWN: return PostFinger(Action::Down, event.tfinger);
        case SDL_FINGERMOTION: return PostFinger(Action::Move, event.tfinger);
        case SDL_FINGERUP: return PostFinger(Action::Up, event.tfinger);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return PostKey(event.key);
        case SDL_TEXTINPUT: return Input::Post(TextEvent{event.text.text});
        case SDL_SENSORUPDATE: return PostTilt(event.sensor);
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                Input::Post(FocusEvent{event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED});
            return;
        case SDL_QUIT: return Input::Post(QuitEvent{});
        default: return;
    }
}

} // namespace fc
