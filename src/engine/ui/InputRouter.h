#pragma once

#include "engine/core/System.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/PointerHandler.h"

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
    };

    void OnTouch(const Touch& touch);
    void OnMouseMoved(Vec2 position);
    void OnKey(const KeyEvent& event);
    void OnText(const std::string& text);
    void OnWheel(float notches);

    void Begin(const Press& press);
    void End(std::vector<Press>::iterator press, bool click);
    void Move(std::vector<Press>::iterator press, Vec2 position);
    void PressKey(const std::string& key);
    void ReleaseKey(const std::string& key);
    void RefreshHover();

    std::vector<Press> presses;
    Ref<InputField> focused;
    Ref<Control> hovered;
    bool mouseMoved = false;
};

} // namespace fc::ui
