#pragma once

#include "engine/ui/Inspector.h"

#include <map>
#include <optional>

namespace fc::drive {

class Session;

/// Works the interface as a player's fingers do: every touch enters where the window's events enter. A name that
/// several pressable widgets share means the first of them, and NAME#2 the second. Failures are thrown as CommandError.
class Hands {
public:
    static constexpr float kPatienceSeconds = 30;

    explicit Hands(Session& session) : session(session) {}

    /// Runs no frame.
    static std::optional<ui::WidgetInfo> FindPressable(std::string_view name);
    ui::WidgetInfo Wait(const std::string& name, float seconds = kPatienceSeconds);

    void Click(const std::string& name);
    void Down(const std::string& name);
    void Up(const std::string& name);
    /// `fraction` is of the widget's rectangle, from its top left.
    void Drag(const std::string& name, Vec2 fraction);
    void Type(const std::string& name, const std::string& text);

    // For playing frame by frame: these post their events and run no frame. Each name has a finger of its own.

    /// Puts the finger down at that window pixel, or moves it there.
    void Touch(const std::string& name, Vec2 position);
    /// Does nothing if that finger is not down.
    void Lift(const std::string& name);
    bool IsHolding(const std::string& name) const { return fingers.contains(name); }

private:
    struct Finger {
        long long device;
        Vec2 position;
    };

    Session& session;
    std::map<std::string, Finger> fingers;
    long long lastDevice = 0;
};

} // namespace fc::drive
