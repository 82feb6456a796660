#pragma once

#include "engine/core/System.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/PointerHandler.h"

#include <map>
#include <set>

namespace fc::ui {

class Control;
class InputField;

/// Takes fingers, keys and typing to the widgets they are meant for. Internal to the toolkit.
class InputRouter : public System, public Tracked {
public:
    InputRouter();

    void Run(Phase phase) override;
    /// Ends the editing of the field that had the keyboard. Null gives it to none.
    void Focus(InputField* field);
    InputField* Focused() const { return focused; }

private:
    /// One finger on an object, or all the keys that hold it down.
    struct Press {
        Ref<GameObject> target;
        Pointer pointer;
        Vec2 start{};
        std::set<std::string> keys;
        /// Taken up when input came back under a finger or a key that was already down: it holds, but never clicks,
        /// as what it was meant for when it went down was not there.
        bool late = false;
    };

    void OnTouch(const Touch& touch);
    void OnMouseMoved(Vec2 position);
    void OnKey(const KeyEvent& event);
    void OnText(const std::string& text);
    void OnWheel(float notches);

    void Begin(const Press& press);
    void End(std::vector<Press>::iterator press, bool click);
    void Move(std::vector<Press>::iterator press, Vec2 position);
    /// False when no control takes the key now.
    bool PressKey(const std::string& key, bool late = false);
    void ReleaseKey(const std::string& key);
    void RefreshHover();
    /// Presses what a key or finger held while input was off can reach now that input is back.
    void TakeUpWaiting();

    std::vector<Press> presses;
    /// Held, but what they are on did not take input when they went down: a popup was closing, say.
    std::set<std::string> waitingKeys;
    /// What covered each finger where it went down; the finger waits for it to go.
    struct Blocked {
        Ref<GameObject> cover;
        Vec2 start{};
    };
    std::map<int, Blocked> waitingFingers;
    std::set<std::string> heldModifiers;
    Ref<InputField> focused;
    Ref<Control> hovered;
    bool mouseMoved = false;
};

} // namespace fc::ui
