/*
 * Turns input events into presses on widgets. OnTouch and PressKey open a press through Begin, and
 * End closes it; in between it lives in `presses`, and Run sends its drags. Keys and fingers that
 * find nothing to press wait in their own lists, which Run has TakeUpWaiting try again. While a
 * field has the focus, key-downs and text go to it instead of to the widgets' key bindings.
 */
#include "engine/ui/InputRouter.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/widgets/Control.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/ScrollView.h"

namespace fc::ui {
namespace {

/// How far a finger must move before it scrolls instead of pressing, in canvas units.
constexpr float kScrollThreshold = 18;
/// By SDL's names; they change what the editing keys of a field do.
constexpr std::string_view kModifierKeys[] = {"Left Shift", "Right Shift", "Left Ctrl",
                                              "Right Ctrl", "Left GUI",    "Right GUI"};

using Hook = void (PointerHandler::*)(const Pointer&);

// The pointer is taken by value, so a handler that causes `presses` to change does not pull it
// away from the handlers after it.
void Send(const GameObject* target, Hook hook, Pointer pointer) {
    if (!target)
        return;
    // The handlers are collected first and each is looked up again through its Ref, so one that
    // has gone by its turn is skipped.
    for (const Ref<Component>& component : PointerHandlersOf(*target))
        if (auto* handler = dynamic_cast<PointerHandler*>(component.Get()))
            Guarded([&] { (handler->*hook)(pointer); });
}

bool KeepsDrag(const GameObject& object) {
    return std::ranges::any_of(object.GetComponents<PointerHandler>(), &PointerHandler::KeepsDrag);
}

// Only a Control counts here. An object with some other PointerHandler gives false, so a waiting
// finger is not handed to it.
bool TakesPresses(const GameObject* target) {
    const auto* control = target ? target->GetComponent<Control>() : nullptr;
    return control && control->TakesInput();
}

GameObject* TargetAt(Vec2 screenPoint) {
    return PressTarget(HitTest(Canvas::LayOutAll(), screenPoint));
}

struct KeyTarget {
    Ref<GameObject> object;
    Vec2 position;
};

// Adds a parent before its children and earlier siblings before later ones, so the last entry
// found is the topmost.
void FindKeyTargets(const Rect& rect, const std::string& key, std::vector<KeyTarget>& found) {
    for (const Widget* widget : rect.placed.widgets)
        if (const auto* control = dynamic_cast<const Control*>(widget))
            for (const KeyBinding& binding : control->keys)
                if (binding.key == key && control->TakesInput())
                    found.push_back({rect.Owner(), rect.placed.toScreen(rect.LocalBox().At(binding.at))});
    for (const Rect* child : rect.placed.children)
        FindKeyTargets(*child, key, found);
}

} // namespace

InputRouter::InputRouter() {
    Input::onTouch.Add(this, &InputRouter::OnTouch);
    Input::onMouseMoved.Add(this, &InputRouter::OnMouseMoved);
    Input::onKey.Add(this, &InputRouter::OnKey);
    Input::onText.Add(this, &InputRouter::OnText);
    Input::onWheel.Add(this, &InputRouter::OnWheel);
}

void InputRouter::Run(Phase phase) {
    // Later than the input phase, so that it does not matter whether Input's system is older than this one.
    if (phase != Phase::AfterSteps)
        return;
    // Each press hears OnDrag on every run, even when it has not moved. Clearing `delta`
    // afterwards lets the moves between two runs add up to one.
    for (Press& press : presses) {
        Send(press.target, &PointerHandler::OnDrag, press.pointer);
        press.pointer.delta = {};
    }
    // Gives the keyboard back when the field was destroyed, hidden or switched off while it was
    // being edited.
    if (Input::IsTyping() && !(focused && focused->IsActiveAndEnabled() && focused->TakesInput()))
        Focus(nullptr);
    if (!waitingKeys.empty() || !waitingFingers.empty())
        TakeUpWaiting();
    // However many times the mouse moved, the hover is looked up once per run, since each lookup
    // lays out the canvases.
    if (std::exchange(mouseMoved, false))
        RefreshHover();
}

void InputRouter::Focus(InputField* field) {
    // `focused` changes before onEndEdit is raised, so a listener that asks for the focus sees the
    // new state. Focusing the same field again raises nothing.
    InputField* const previous = std::exchange(focused, field);
    Input::SetTyping(field != nullptr);
    if (previous && previous != field)
        previous->onEndEdit.Raise(std::string(previous->text));
}

void InputRouter::OnTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        GameObject* const hit = HitTest(Canvas::LayOutAll(), touch.position);
        const Ref<GameObject> target = PressTarget(hit);
        // A touch anywhere but on the focused field ends the editing, even one that hits nothing.
        if (focused && target != &focused->Owner())
            Focus(nullptr);
        // A hit without a target is something that blocks presses but does not handle them; the
        // finger is remembered in case it goes away. A finger that hits nothing is not remembered.
        if (target)
            Begin({target, {touch.fingerId, touch.position}, touch.position, {}});
        else if (hit)
            waitingFingers[touch.fingerId] = {hit, touch.position};
        return;
    }
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled)
        waitingFingers.erase(touch.fingerId);
    const auto press = std::ranges::find(presses, touch.fingerId, [](const Press& each) { return each.pointer.id; });
    if (press == presses.end())
        return;
    if (touch.phase == TouchPhase::Moved)
        return Move(press, touch.position);
    // The last stretch of movement is sent now, before the release, because End removes the press
    // and Run would not see it again.
    press->pointer.delta += touch.position - press->pointer.position;
    press->pointer.position = touch.position;
    if (press->pointer.delta != Vec2{})
        Send(press->target, &PointerHandler::OnDrag, press->pointer);
    // A finger clicks only if it lifts over the object it pressed. A cancelled touch releases
    // without a click.
    End(press, touch.phase == TouchPhase::Ended && TargetAt(touch.position) == press->target);
}

void InputRouter::OnMouseMoved(Vec2) {
    mouseMoved = true;
}

void InputRouter::OnKey(const KeyEvent& event) {
    // Modifiers are noted before the key goes anywhere, so a Shift that went down before a field
    // got the focus still counts in it.
    if (std::ranges::find(kModifierKeys, event.key) != std::end(kModifierKeys)) {
        if (event.down)
            heldModifiers.insert(event.key);
        else
            heldModifiers.erase(event.key);
    }
    const auto held = [this](const std::string& key) {
        return heldModifiers.contains("Left " + key) || heldModifiers.contains("Right " + key);
    };
    // A release is handled even while a field has the focus, as the key may have gone down on a
    // control before that. Repeats reach the field but never press a control.
    if (!event.down)
        ReleaseKey(event.key);
    else if (focused)
        focused->Edit(event.key, {.shift = held("Shift"), .command = held("Ctrl") || held("GUI")});
    else if (!event.repeat && !PressKey(event.key))
        waitingKeys.insert(event.key);
}

void InputRouter::OnText(const std::string& text) {
    if (focused)
        focused->Insert(text);
}

void InputRouter::OnWheel(float notches) {
    const GameObject* hit = HitTest(Canvas::LayOutAll(), Input::MousePosition());
    // The wheel is consumed only when a scroll view took it.
    if (auto* view = hit ? hit->GetComponentInParent<ScrollView>() : nullptr) {
        view->TurnWheel(notches);
        Input::ConsumeWheel();
    }
}

void InputRouter::Begin(const Press& press) {
    // The press is listed and counted before its handlers run, so they find the state already up
    // to date.
    presses.push_back(press);
    if (auto* control = press.target->GetComponent<Control>())
        control->CountPress(+1);
    Send(press.target, &PointerHandler::OnPointerDown, press.pointer);
}

void InputRouter::End(std::vector<Press>::iterator press, bool click) {
    // The press is moved out and erased before the handlers run. From here on the iterator is
    // invalid, and callers must not use it again.
    const Press ended = std::move(*press);
    presses.erase(press);
    if (auto* control = ended.target ? ended.target->GetComponent<Control>() : nullptr)
        control->CountPress(-1);
    Send(ended.target, &PointerHandler::OnPointerUp, ended.pointer);
    // Checked after OnPointerUp, which may have destroyed or hidden the target.
    if (click && !ended.late && ended.target && ended.target->IsActiveInHierarchy())
        Send(ended.target, &PointerHandler::OnPointerClick, ended.pointer);
}

void InputRouter::Move(std::vector<Press>::iterator press, Vec2 position) {
    press->pointer.delta += position - press->pointer.position;
    press->pointer.position = position;
    // The threshold is scaled to pixels: in a 960 by 540 window a canvas unit is half a pixel, so
    // 18 units are 9 pixels.
    if (!press->target || Distance(position, press->start) < kScrollThreshold * Canvas::PixelsPerUnit() ||
        KeepsDrag(*press->target))
        return;
    if (const auto* view = press->target->GetComponentInParent<ScrollView>()) {
        // Copied before End erases the press it is read from. The old target gets its release
        // without a click, and then the scroll view gets the same finger.
        const Press takenOver{view->Owner(), press->pointer, position, {}};
        End(press, false);
        if (takenOver.target)
            Begin(takenOver);
    }
}

bool InputRouter::PressKey(const std::string& key, bool late) {
    std::vector<KeyTarget> targets;
    for (const Rect* canvas : Canvas::LayOutAll()) {
        // Canvases come bottom first, so clearing here drops what was found below the modal one
        // and keeps what is found on it and above.
        if (canvas->Owner().Require<Canvas>().modal)
            targets.clear();
        FindKeyTargets(*canvas, key, targets);
    }
    if (targets.empty())
        return false;
    // Like a finger, a key presses one thing: the topmost.
    const KeyTarget& target = targets.back();
    // A second key on the same control joins its press. If two keys hold one button, it goes down
    // with the first and comes up only when both are released.
    const auto held = std::ranges::find_if(
        presses, [&](const Press& press) { return !press.keys.empty() && press.target.Get() == target.object.Get(); });
    if (held == presses.end()) {
        Begin({target.object, {Pointer::kKeyId, target.position}, target.position, {key}, late});
        return true;
    }
    held->keys.insert(key);
    held->pointer.position = target.position;
    return true;
}

void InputRouter::ReleaseKey(const std::string& key) {
    waitingKeys.erase(key);
    const auto press = std::ranges::find_if(presses, [&](const Press& each) { return each.keys.contains(key); });
    if (press == presses.end())
        return;
    press->keys.erase(key);
    // A popup that opened meanwhile would have come between a finger and the control, so there is no click.
    if (press->keys.empty())
        End(press, press->target && CanvasGroup::AllowsInput(*press->target));
}

void InputRouter::TakeUpWaiting() {
    // A key stops waiting once it is released, typing has begun, or a control took it. PressKey is
    // tried last, so it presses nothing in the first two cases.
    std::erase_if(waitingKeys, [this](const std::string& key) {
        return !Input::IsKeyHeld(key) || Input::IsTyping() || PressKey(key, true);
    });
    if (waitingFingers.empty())
        return;
    // Laid out after the keys, whose handlers may have changed what is on screen.
    const std::vector<Rect*> canvases = Canvas::LayOutAll();
    for (auto waiting = waitingFingers.begin(); waiting != waitingFingers.end();) {
        auto& [fingerId, blocked] = *waiting;
        const Touch* touch = Input::FindTouch(fingerId);
        const bool lifted = !touch || touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled;
        // Only once the cover has gone, or come to take input itself: a finger slid off a panel onto a button does
        // not press it.
        if (!lifted && blocked.cover && HitTest(canvases, blocked.start) == blocked.cover.Get() &&
            !TakesPresses(PressTarget(blocked.cover.Get()))) {
            ++waiting;
            continue;
        }
        // A lifted finger gets no hit, so it falls through to the erase below without pressing.
        GameObject* const hit = lifted ? nullptr : HitTest(canvases, touch->position);
        if (GameObject* const target = PressTarget(hit); TakesPresses(target))
            Begin({target, {fingerId, touch->position}, touch->position, {}, true});
        else if (hit) {
            // Under something else that takes no press, wait for that to go as well.
            blocked = {hit, touch->position};
            ++waiting;
            continue;
        }
        // Reached when the finger was lifted, has begun a press, or has nothing under it any more.
        waiting = waitingFingers.erase(waiting);
    }
}

void InputRouter::RefreshHover() {
    // The old control is cleared first, so one that stays under the mouse hears false and then
    // true.
    if (hovered)
        hovered->SetHovered(false);
    const GameObject* target = TargetAt(Input::MousePosition());
    hovered = target ? target->GetComponent<Control>() : nullptr;
    if (hovered)
        hovered->SetHovered(true);
}

} // namespace fc::ui
