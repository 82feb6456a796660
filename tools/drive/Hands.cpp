/*
 * Plays touches, drags and typing on widgets found by name, by posting input events and running
 * frames for the game to take them in. Down waits until the widget can be pressed; Up lifts the
 * finger again. Both rest on Touch and Lift, which share the map of fingers: a name is in it
 * exactly while its finger is down.
 */
#include "drive/Hands.h"

#include "drive/Session.h"
#include "engine/core/Strings.h"
#include "engine/input/Input.h"
#include "engine/ui/text/Unicode.h"

namespace fc::drive {
namespace {

constexpr int kDragFrames = 8;

std::string WhyNotPressable(std::string_view name) {
    std::string reason = "it is not on the screen";
    for (const ui::WidgetInfo& widget : ui::VisibleWidgets())
        if (widget.name == name)
            reason = widget.obstacle;
    return reason;
}

void TapKey(const std::string& key, Session& session) {
    // Press and release get a frame each, so the key is held for one whole frame.
    for (const bool down : {true, false}) {
        Input::Post(KeyEvent{key, down});
        session.RunFrame();
    }
}

} // namespace

std::optional<ui::WidgetInfo> Hands::FindPressable(std::string_view name) {
    const std::vector<std::string_view> pieces = Split(name, '#');
    // Counts down over the pressable widgets of that name: for NAME#2 the first match leaves 1 and
    // the second 0. A suffix that is no number gives 0, which never matches.
    int place = pieces.size() > 1 ? ParseInt(pieces[1]).value_or(0) : 1;
    for (ui::WidgetInfo& widget : ui::VisibleWidgets())
        if (widget.pressable && widget.name == pieces[0] && --place == 0)
            return std::move(widget);
    return std::nullopt;
}

ui::WidgetInfo Hands::Wait(const std::string& name, float seconds) {
    std::optional<ui::WidgetInfo> widget;
    if (!session.RunUntil([&] { return (widget = FindPressable(name)).has_value(); }, seconds))
        throw CommandError(name + " cannot be pressed: " + WhyNotPressable(name));
    return *widget;
}

void Hands::Click(const std::string& name) {
    Down(name);
    Up(name);
}

void Hands::Down(const std::string& name) {
    // A second Touch would post a move instead of a press.
    if (IsHolding(name))
        throw CommandError(name + " is held already");
    Touch(name, Wait(name).box.Center());
    session.RunFrame();
}

void Hands::Up(const std::string& name) {
    if (!IsHolding(name))
        throw CommandError(name + " is not held");
    Lift(name);
    session.NoteClick();
    session.RunFrame();
}

void Hands::Drag(const std::string& name, Vec2 fraction) {
    // Measured before the press, so the path stays put even if the widget moves along.
    const ui::Box box = Wait(name).box;
    Down(name);
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        // The fraction counts from the top and the box from the bottom, so 0.25 becomes 0.75.
        // Frame 4 of 8 is halfway, and the last lands exactly on the target.
        Touch(name, Lerp(box.Center(), box.At({fraction.x, 1 - fraction.y}), float(frame) / kDragFrames));
        session.RunFrame();
    }
    Up(name);
}

void Hands::Type(const std::string& name, const std::string& text) {
    const std::size_t oldLength = ui::CountCharacters(Wait(name).text);
    Click(name);
    if (!Input::IsTyping())
        throw CommandError(name + " does not take text");
    // Backspace deletes before the caret, so it must stand at the end to clear the old text.
    TapKey("End", session);
    for (std::size_t i = 0; i < oldLength; ++i)
        TapKey("Backspace", session);
    Input::Post(TextEvent{text});
    TapKey("Return", session);
}

void Hands::Touch(const std::string& name, Vec2 position) {
    const auto [finger, isNew] = fingers.try_emplace(name, Finger{++lastDevice, position});
    // Kept up to date because Lift posts the last position.
    finger->second.position = position;
    Input::Post(
        PointerEvent{isNew ? PointerEvent::Action::Down : PointerEvent::Action::Move, finger->second.device, position});
}

void Hands::Lift(const std::string& name) {
    // Taking the entry out makes the next Touch a fresh press with a new device number.
    if (const auto finger = fingers.extract(name))
        Input::Post(PointerEvent{PointerEvent::Action::Up, finger.mapped().device, finger.mapped().position});
}

} // namespace fc::drive
