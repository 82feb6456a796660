#pragma once

#include <memory>

struct _SDL_Sensor;
union SDL_Event;

namespace fc {

/// Turns the window's events into Input's. Make it after the window, and pump it before every frame.
class EventPump {
public:
    EventPump();

    void Pump();

private:
    static void Translate(const SDL_Event& event);

    std::unique_ptr<_SDL_Sensor, void (*)(_SDL_Sensor*)> accelerometer;
};

} // namespace fc
