#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

#include <map>
#include <vector>

namespace fc {

namespace ui {
class Button;
class Image;
class Text;
} // namespace ui

/// The look of one state of a `MultichoiceButton`. Either sprite may be empty.
struct ButtonState {
    std::string State;
    ui::Sprite Background = {};
    ui::Sprite Icon = {};
};

/// The base of a button that is in one of several named states, each with a look, a text and actions of its own.
class MultichoiceButton : public Component {
public:
    Ref<ui::Image> backGround;
    Ref<ui::Image> icon; ///< Optional.
    Ref<ui::Text> text;
    std::vector<ButtonState> stateConfigurations;

    const std::string& State() const { return state; }
    void SetState(std::string newState);
    bool Interactable() const;
    void SetInteractable(bool interactable);

    /// A state's actions run in the order in which they were added.
    void AddCallback(const std::string& forState, std::function<void()> callBack);
    void ClearCallbacks() { PressCallbacks.clear(); }
    void AddStateText(const std::string& forState, std::function<std::string()> textGetter);

    /// Shows the current state anew.
    virtual void Refresh() { StateChanged(state); }
    /// Gives the object its button.
    void OnCreate() override;

protected:
    MultichoiceButton() = default;

    void StateChanged(const std::string& newState);
    void ButtonPressed();

private:
    std::string state;
    std::map<std::string, std::vector<std::function<void()>>> PressCallbacks;
    std::map<std::string, std::function<std::string()>> StateTexts;
    Ref<ui::Button> button;
};

} // namespace fc
