#include "engine/ui/widgets/InputField.h"

#include "engine/core/Time.h"
#include "engine/ui/InputRouter.h"
#include "engine/ui/draw/DrawList.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/Unicode.h"
#include "engine/ui/widgets/Text.h"

namespace fc::ui {
namespace {

constexpr double kBlinkSeconds = 1;
constexpr float kOutlineWidth = 3;

/// The joiner and the selectors that glue emoji together: the fonts have them, empty, and none of the game's
/// languages needs them.
bool GluesEmoji(char32_t character) {
    return character == U'\u200D' || (character >= U'\uFE00' && character <= U'\uFE0F');
}

} // namespace

bool InputField::IsFocused() const {
    return Global<InputRouter>().Focused() == this;
}

void InputField::Focus() {
    caret = CountCharacters(text);
    Global<InputRouter>().Focus(this);
}

void InputField::Insert(std::string_view typed) {
    // Only what the label's font can draw: an emoji would show as an empty box here and wherever the text goes.
    const Font font = label ? label->font : Font::Medium;
    std::string printable;
    const std::string cased = upperCase ? ToUpper(typed) : std::string(typed);
    for (std::size_t offset = 0; offset < cased.size();) {
        const std::size_t begin = offset;
        const char32_t character = NextCharacter(cased, offset);
        if (character >= U' ' && !GluesEmoji(character) && CanDraw(font, character))
            printable.append(cased, begin, offset - begin);
    }
    const std::size_t length = CountCharacters(text);
    if (length < characterLimit)
        Replace(std::min(caret, length), 0, FirstCharacters(printable, characterLimit - length));
}

void InputField::Edit(std::string_view key) {
    const std::size_t length = CountCharacters(text);
    caret = std::min(caret, length);
    if (key == "Return" || key == "Keypad Enter" || key == "Escape")
        Global<InputRouter>().Focus(nullptr);
    else if (key == "Backspace" && caret > 0)
        Replace(caret - 1, 1, "");
    else if (key == "Delete" && caret < length)
        Replace(caret, 1, "");
    else if (key == "Left" && caret > 0)
        --caret;
    else if (key == "Right" && caret < length)
        ++caret;
    else if (key == "Home")
        caret = 0;
    else if (key == "End")
        caret = length;
}

void InputField::BeforeLayout() {
    if (label) {
        label->text = text;
        label->colorTags = false;
    }
    if (placeholder)
        placeholder->SetEnabled(text.empty() && !IsFocused());
}

void InputField::Draw(DrawList& list, const Box& box) {
    if (!IsFocused())
        return;
    list.Outline(box, radius, kOutlineWidth, Gradient::Flat(focusColor));
    if (label && std::fmod(Time::UnscaledNow(), kBlinkSeconds) < kBlinkSeconds / 2) {
        const Affine fromLabel = GetRect().placed.toScreen.Inverse() * label->GetRect().placed.toScreen;
        list.Fill(fromLabel.Bounds(label->CaretBox(caret)), 0, Gradient::Flat(focusColor));
    }
}

void InputField::OnPointerClick(const Pointer&) {
    if (TakesInput())
        Focus();
}

void InputField::Replace(std::size_t first, std::size_t count, std::string_view with) {
    const std::size_t begin = FirstCharacters(text, first).size();
    text.replace(begin, FirstCharacters(text, first + count).size() - begin, with);
    caret = first + CountCharacters(with);
    onValueChanged.Raise(std::string(text));
}

} // namespace fc::ui
