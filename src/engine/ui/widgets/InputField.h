#pragma once

#include "engine/ui/widgets/Control.h"

#include <utility>

namespace fc::ui {

class Text;

/// Held keys that change what an editing key does.
struct KeyModifiers {
    bool shift = false;   ///< Extends the selection.
    bool command = false; ///< Ctrl, or the Command key of a Mac.
};

/// One line of typed text. A click begins editing; Return, Escape or a press elsewhere ends it. A click places the
/// caret, except that a click that begins editing a text the player did not type selects all of it, so that typing
/// replaces a default. A long text scrolls to keep the caret in view.
class InputField final : public Control {
public:
    /// Writing this directly raises no event.
    std::string text;
    std::size_t characterLimit = 64;
    /// Typed letters become capitals, as on a number plate.
    bool upperCase = false;
    /// A child that shows the text.
    Ref<Text> label;
    /// Optional; it shows while the field is empty and idle.
    Ref<Text> placeholder;
    /// Of the caret, the selection, and of the outline (with corners of `radius`) while editing.
    Color focusColor;
    /// Of the outline and the caret while the field is full; it flashes when a letter is turned away.
    Color fullColor;
    float radius = 0;
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    bool IsFocused() const;
    /// Begins editing with the caret at the end.
    void Focus();
    bool IsFull() const;
    /// In characters; equal when nothing is selected.
    std::pair<std::size_t, std::size_t> Selection() const;

    // For the InputRouter.
    void Insert(std::string_view typed);
    void Edit(std::string_view key, KeyModifiers modifiers = {});

    void BeforeLayout() override;
    void AfterLayout() override;
    void Draw(DrawList& list, const Box& box) override;
    void OnPointerClick(const Pointer& pointer) override;

private:
    /// Replaces so many characters from `first` on, and leaves the caret after what is put in.
    void Replace(std::size_t first, std::size_t count, std::string_view with);
    void MoveCaret(std::size_t to, bool extend);

    std::size_t caret = 0;  ///< In characters.
    std::size_t anchor = 0; ///< The other end of the selection.
    /// The text as the player last left it; any other text was put there by the game.
    std::string typed;
    double turnedAwayAt = -1;
};

} // namespace fc::ui
