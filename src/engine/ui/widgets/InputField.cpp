/*
 * Edits one line of text held as UTF-8, with caret and anchor counted in characters. Typed text
 * comes in through Insert and editing keys through Edit; both change the text by way of Replace,
 * which also moves the caret, remembers the text as the player's and raises the event. Game code
 * may write `text` directly, so the positions can lie past its end, and Selection and Edit clamp
 * them. Layout copies the text to the label and then scrolls it, and drawing takes the caret's
 * place from the label.
 */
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
constexpr double kTurnedAwaySeconds = 0.4;
constexpr float kOutlineWidth = 3;
constexpr float kSelectionAlpha = 0.35f;
/// How far from the field's edge the caret stays while the line scrolls, in caret widths.
constexpr float kScrollMarginCarets = 4;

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
    caret = anchor = CountCharacters(text);
    Global<InputRouter>().Focus(this);
}

bool InputField::IsFull() const {
    return CountCharacters(text) >= characterLimit;
}

std::pair<std::size_t, std::size_t> InputField::Selection() const {
    const std::size_t length = CountCharacters(text);
    return {std::min({caret, anchor, length}), std::min(std::max(caret, anchor), length)};
}

void InputField::Insert(std::string_view typedNow) {
    // Only what the label's font can draw: an emoji would show as an empty box here and wherever the text goes.
    const Font font = label ? label->font : Font::Medium;
    std::string printable;
    // Capitals come first, since they can change the number of characters: "ß" becomes "SS".
    const std::string cased = upperCase ? ToUpper(typedNow) : std::string(typedNow);
    for (std::size_t offset = 0; offset < cased.size();) {
        const std::size_t begin = offset;
        const char32_t character = NextCharacter(cased, offset);
        if (character >= U' ' && !GluesEmoji(character) && CanDraw(font, character))
            printable.append(cased, begin, offset - begin);
    }
    if (printable.empty())
        return;
    const auto [first, last] = Selection();
    // The selection makes room for what replaces it: with a limit of 10, 9 characters and 3
    // selected, room is 10 - 6 = 4. The inner minimum keeps an overlong text from wrapping the
    // unsigned difference.
    const std::size_t room = characterLimit - std::min(characterLimit, CountCharacters(text) - (last - first));
    if (CountCharacters(printable) > room)
        turnedAwayAt = Time::UnscaledNow();
    // With neither room nor a selection nothing changes, so no event is raised.
    if (room > 0 || last > first)
        Replace(first, last - first, FirstCharacters(printable, room));
}

void InputField::Edit(std::string_view key, KeyModifiers modifiers) {
    const std::size_t length = CountCharacters(text);
    caret = std::min(caret, length);
    anchor = std::min(anchor, length);
    const auto [first, last] = Selection();
    // A selection is deleted as a whole, so that case is tested before the single-character ones;
    // Left and Right without Shift collapse it to the end on their side.
    const bool selected = last > first;
    if (key == "Return" || key == "Keypad Enter" || key == "Escape")
        Global<InputRouter>().Focus(nullptr);
    else if (key == "A" && modifiers.command)
        anchor = 0, caret = length;
    else if ((key == "Backspace" || key == "Delete") && selected)
        Replace(first, last - first, "");
    else if (key == "Backspace" && caret > 0)
        Replace(caret - 1, 1, "");
    else if (key == "Delete" && caret < length)
        Replace(caret, 1, "");
    else if (key == "Left")
        MoveCaret(selected && !modifiers.shift ? first : caret - std::min<std::size_t>(caret, 1), modifiers.shift);
    else if (key == "Right")
        MoveCaret(selected && !modifiers.shift ? last : std::min(caret + 1, length), modifiers.shift);
    else if (key == "Home")
        MoveCaret(0, modifiers.shift);
    else if (key == "End")
        MoveCaret(length, modifiers.shift);
}

void InputField::BeforeLayout() {
    if (label) {
        label->text = text;
        // With tags on, a typed colour tag would be taken as markup, while its characters still
        // count here.
        label->colorTags = false;
        label->scrolls = true;
    }
    if (placeholder)
        placeholder->SetEnabled(text.empty() && !IsFocused());
}

void InputField::AfterLayout() {
    if (!label)
        return;
    // The start shows while the field is idle; while editing, the line moves only as far as the caret needs.
    const float overflow = label->Overflow();
    if (overflow <= 0 || !IsFocused()) {
        label->scroll = 0;
        return;
    }
    const Box room = label->GetRect().LocalBox();
    const Box caretBox = label->CaretBox(caret);
    // With a caret 2 wide the margin is 8; a caret ending at 105 in a room ending at 100 scrolls
    // by 105 + 8 - 100 = 13.
    const float margin = caretBox.Size().x * kScrollMarginCarets;
    float scroll = label->scroll;
    if (caretBox.max.x + margin > room.max.x)
        scroll += caretBox.max.x + margin - room.max.x;
    else if (caretBox.min.x - margin < room.min.x)
        scroll -= room.min.x - (caretBox.min.x - margin);
    // The bound lies beyond the overflow, so that a caret after the last letter fits with its
    // margin.
    label->scroll = Clamp(scroll, 0.0f, overflow + margin + caretBox.Size().x);
}

void InputField::Draw(DrawList& list, const Box& box) {
    if (!IsFocused())
        return;
    const double now = Time::UnscaledNow();
    const bool turnedAway = now - turnedAwayAt < kTurnedAwaySeconds;
    const Color ink = IsFull() && fullColor.a > 0 ? fullColor : focusColor;
    list.Outline(box, radius, turnedAway ? 2 * kOutlineWidth : kOutlineWidth, Gradient::Flat(ink));
    if (!label)
        return;
    // Caret boxes are in the label's units, while drawing here is in the field's.
    const Affine fromLabel = GetRect().placed.toScreen.Inverse() * label->GetRect().placed.toScreen;
    const auto [first, last] = Selection();
    if (last > first) {
        const Box from = label->CaretBox(first);
        const Box to = label->CaretBox(last);
        const Box shown = fromLabel.Bounds(Box{{from.min.x, from.min.y}, {to.max.x, to.max.y}});
        // Keeps the band inside the field when the selection runs on past the scrolled view.
        const Box inside{glm::max(shown.min, box.min), glm::min(shown.max, box.max)};
        list.Fill(inside, 0, Gradient::Flat(focusColor.WithAlpha(kSelectionAlpha)));
    } else if (std::fmod(now, kBlinkSeconds) < kBlinkSeconds / 2) {
        list.Fill(fromLabel.Bounds(label->CaretBox(caret)), 0, Gradient::Flat(ink));
    }
}

void InputField::OnPointerClick(const Pointer& pointer) {
    if (!TakesInput())
        return;
    // Read before Focus below changes the answer.
    const bool begins = !IsFocused();
    if (begins && text != typed) {
        anchor = 0;
        caret = CountCharacters(text);
    } else if (label) {
        const Vec2 local = label->GetRect().placed.toScreen.Inverse()(pointer.position);
        caret = anchor = label->CaretIndexAt(local.x);
    }
    Global<InputRouter>().Focus(this);
}

void InputField::Replace(std::size_t first, std::size_t count, std::string_view with) {
    // Turns character positions into bytes: in "né!", character 1 begins at byte 1 and the next at
    // byte 3, so two bytes are replaced.
    const std::size_t begin = FirstCharacters(text, first).size();
    text.replace(begin, FirstCharacters(text, first + count).size() - begin, with);
    caret = anchor = first + CountCharacters(with);
    typed = text;
    // Handlers get a copy, so one that writes `text` does not change the argument while it is in
    // use.
    onValueChanged.Raise(std::string(text));
}

void InputField::MoveCaret(std::size_t to, bool extend) {
    caret = to;
    // An anchor left behind is what makes a selection.
    if (!extend)
        anchor = to;
}

} // namespace fc::ui
