#pragma once

#include "engine/ui/widgets/Control.h"

namespace fc::ui {

class Text;

/// One line of typed text. A click begins editing; Return, Escape or a press elsewhere ends it.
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
    /// Of the caret, and of the outline (with corners of `radius`) while editing.
    Color focusColor;
    float radius = 0;
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    bool IsFocused() const;
    void Focus();

    // For the InputRouter.
    void Insert(std::string_view typed);
    void Edit(std::string_view key);

    void BeforeLayout() override;
    void Draw(DrawList& list, const Box& box) override;
    void OnPointerClick(const Pointer& pointer) override;

private:
    /// Replaces so many characters from `first` on, and leaves the caret after what is put in.
    void Replace(std::size_t first, std::size_t count, std::string_view with);

    std::size_t caret = 0; ///< In characters.
};

} // namespace fc::ui
