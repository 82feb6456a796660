/*
 * Keeps the player's input as a state that stays fixed between input phases. Post appends to one
 * queue; in the input phase Run resets what lasts a single frame, then applies queued events in
 * order, updating the state and raising Input's events as it goes. It stops early at the release
 * of a press that began in the same frame and leaves the rest for the next one. The static getters
 * of Input read the single InputState that State returns.
 */
#include "engine/input/Input.h"

#include "engine/core/System.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"

#include <deque>
#include <map>
#include <set>
#include <utility>

namespace fc {
namespace {

constexpr double kDoubleTapSeconds = 0.3;
constexpr float kDoubleTapPixels = 40;
// Negative, because turning the wheel away from the player spreads the fingers: two notches give a
// pinch of -0.08.
constexpr float kPinchPerNotch = -0.04f;

bool IsLifted(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

class InputState : public System {
public:
    void Run(Phase phase) override {
        if (phase != Phase::Input)
            return;
        BeginFrame();
        // If Down and Up of a finger are queued together, Down is applied now and Up waits at the
        // front until the next frame, when the touch is no longer Began. Everything behind it
        // waits too, which keeps the events in order.
        while (!queue.empty() && !EndsFreshPress(queue.front())) {
            const InputEvent event = std::move(queue.front());
            queue.pop_front();
            std::visit([this](const auto& each) { Apply(each); }, event);
        }
    }

    std::deque<InputEvent> queue;
    std::vector<Touch> touches;
    std::set<std::string, std::less<>> heldKeys;
    std::set<std::string, std::less<>> freshKeys;
    Vec2 mousePosition{};
    Vec3 acceleration{};
    float pinch = 0;
    bool typing = false;
    bool wheelConsumed = false;

private:
    // Lifted touches stay through the frame that lifted them and go here. heldKeys is left alone,
    // since a held key spans frames.
    void BeginFrame() {
        std::erase_if(touches, IsLifted);
        for (Touch& touch : touches) {
            touch.phase = TouchPhase::Stationary;
            touch.deltaPosition = {};
        }
        freshKeys.clear();
        pinch = 0;
    }

    // A key pressed while typing never enters freshKeys, so its release is not held back.
    bool EndsFreshPress(const InputEvent& event) {
        if (const auto* key = std::get_if<KeyEvent>(&event))
            return !key->down && freshKeys.contains(key->key);
        const auto* pointer = std::get_if<PointerEvent>(&event);
        const Touch* touch = pointer ? TouchOf(pointer->device) : nullptr;
        return touch && pointer->action == PointerEvent::Action::Up && touch->phase == TouchPhase::Began;
    }

    // The result of find is dereferenced unchecked. That relies on fingerOfDevice naming only
    // touches still in the list: the entry goes when the finger lifts, the touch not before the
    // next BeginFrame.
    Touch* TouchOf(long long device) {
        const auto finger = fingerOfDevice.find(device);
        return finger == fingerOfDevice.end() ? nullptr
                                              : &*std::ranges::find(touches, finger->second, &Touch::fingerId);
    }

    void BeginTouch(const PointerEvent& event) {
        // With 0 and 2 in use the new finger gets 1. A touch lifted in this frame is still listed
        // and keeps its number until the next.
        int fingerId = 0;
        while (std::ranges::find(touches, fingerId, &Touch::fingerId) != touches.end())
            ++fingerId;
        // Measured from the previous press, not its release, so quick taps go on counting 1, 2, 3.
        // The initial lastTapTime of -1 keeps a first tap at time 0 from passing as a repeat.
        const bool repeatsTap = Time::UnscaledNow() - lastTapTime <= kDoubleTapSeconds &&
                                Distance(event.position, lastTap.position) <= kDoubleTapPixels;
        lastTap = {fingerId, event.position, {}, TouchPhase::Began, repeatsTap ? lastTap.tapCount + 1 : 1};
        lastTapTime = Time::UnscaledNow();
        fingerOfDevice[event.device] = fingerId;
        touches.push_back(lastTap);
        Input::onTouch.Raise(lastTap);
    }

    void Apply(const PointerEvent& event) {
        if (event.device == kMouseDevice) {
            mousePosition = event.position;
            Input::onMouseMoved.Raise(mousePosition);
        }
        Touch* touch = TouchOf(event.device);
        if (!touch) {
            if (event.action == PointerEvent::Action::Down)
                BeginTouch(event);
            return;
        }
        // Adds up, because several moves can arrive in one frame: steps of 3 and 4 pixels give a
        // delta of 7.
        touch->deltaPosition += event.position - touch->position;
        touch->position = event.position;
        // Listeners get a copy with this event's own phase, while the listed touch stays Began for
        // its whole first frame. Otherwise a move right after the press would hide Began from code
        // that polls Touches.
        Touch change = *touch;
        change.phase = event.action == PointerEvent::Action::Up ? TouchPhase::Ended : TouchPhase::Moved;
        if (change.phase == TouchPhase::Ended)
            fingerOfDevice.erase(event.device);
        if (touch->phase != TouchPhase::Began)
            touch->phase = change.phase;
        Input::onTouch.Raise(change);
    }

    void Apply(const KeyEvent& event) {
        // Keys pressed while typing are held too, so that losing focus lets go of them.
        if (!event.down)
            heldKeys.erase(event.key);
        else if (!event.repeat && heldKeys.insert(event.key).second && !typing)
            freshKeys.insert(event.key);
        Input::onKey.Raise(event);
    }

    void Apply(const WheelEvent& event) {
        // Reset for each event, so a listener that calls ConsumeWheel during the Raise claims just
        // this one.
        wheelConsumed = false;
        Input::onWheel.Raise(event.notches);
        if (!wheelConsumed)
            pinch += event.notches * kPinchPerNotch;
    }

    void Apply(const FocusEvent& event) {
        if (!event.focused)
            ReleaseEverything();
        Engine::SetFocused(event.focused);
    }

    void Apply(const TextEvent& event) { Input::onText.Raise(event.text); }
    void Apply(const TiltEvent& event) { acceleration = event.acceleration; }
    void Apply(const QuitEvent&) { Engine::RequestQuit(); }

    // The releases would go to another window.
    void ReleaseEverything() {
        // Forgetting the devices first means that a late move or release from one of them finds no
        // touch and is ignored.
        fingerOfDevice.clear();
        for (Touch& touch : touches) {
            if (IsLifted(touch))
                continue;
            touch.phase = TouchPhase::Canceled;
            Input::onTouch.Raise(touch);
        }
        // The set is emptied before the first Raise, so listeners already see the keys as
        // released, and the loop runs over a set that they cannot change.
        for (const std::string& key : std::exchange(heldKeys, {}))
            Input::onKey.Raise({key, false});
    }

    std::map<long long, int> fingerOfDevice;
    Touch lastTap;
    double lastTapTime = -1;
};

InputState& State() {
    return Global<InputState>();
}

} // namespace

void Input::Post(InputEvent event) {
    State().queue.push_back(std::move(event));
}

// A view of the live list, which the next input phase may move in memory. Don't keep it, or a
// pointer from FindTouch, across frames.
std::span<const Touch> Input::Touches() {
    return State().touches;
}

const Touch* Input::FindTouch(int fingerId) {
    const auto touch = std::ranges::find(State().touches, fingerId, &Touch::fingerId);
    return touch != State().touches.end() ? &*touch : nullptr;
}

Vec2 Input::MousePosition() {
    return State().mousePosition;
}

bool Input::KeyWentDown(std::string_view key) {
    return State().freshKeys.contains(key);
}

bool Input::IsKeyHeld(std::string_view key) {
    // Typing is tested on reading, not on pressing, so a key still down when typing ends reads as
    // held again.
    return !State().typing && State().heldKeys.contains(key);
}

Vec3 Input::Acceleration() {
    return State().acceleration;
}

float Input::Pinch() {
    return State().pinch;
}

bool Input::IsTyping() {
    return State().typing;
}

void Input::SetTyping(bool typing) {
    State().typing = typing;
}

void Input::ConsumeWheel() {
    State().wheelConsumed = true;
}

} // namespace fc
