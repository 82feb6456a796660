#pragma once

#include "engine/ui/Widget.h"
#include "engine/ui/text/TextLayout.h"

#include <optional>
#include <string>

namespace fc::ui {

/// A text that shrinks to fit its rectangle. Its layout is kept until the text or the rectangle changes.
class Text final : public Graphic {
public:
    std::string text;
    Font font = Font::Medium;
    float size = 32;
    float trackingEm = 0;
    /// Fractions from the bottom left.
    Vec2 alignment{0.5f, 0.5f};
    /// Asks for the height of its wrapped lines. Without this it takes a second line only to avoid getting tiny.
    bool wraps = false;
    /// Never takes a second line, as what a player types into a field.
    bool singleLine = false;
    /// The smallest fraction of `size` that it shrinks to; 1 never shrinks.
    float minScale = 0.45f;
    /// Switch off for whatever a player has typed.
    bool colorTags = true;
    /// For what a player types: a line too long even at its smallest is cut at the rectangle and moved left by
    /// `scroll` (local units), and does not count as clipped.
    bool scrolls = false;
    float scroll = 0;
    Color shadow = kClear;

    // As of the last layout pass.

    /// It does not fit even at its smallest.
    bool IsClipped();
    bool HasMissingGlyphs();
    /// In local units, the box of a caret that stands before the character of that index; for one line.
    Box CaretBox(std::size_t index);
    /// The caret place on the first line nearest to a local x.
    std::size_t CaretIndexAt(float x);
    /// How much wider the line is than the rectangle, in local units; 0 when it fits.
    float Overflow();

    float Measure(int axis, float width) override;
    void Draw(DrawList& list, const Box& box) override;

private:
    void Shape();
    void FitInto(Vec2 room);
    Vec2 LineOrigin(const Box& box, std::size_t line) const;
    /// The letters in their colours, or in the shadow colour moved by `shadowOffset` (pixels).
    void DrawLetters(DrawList& list, const Box& box, const std::optional<Vec2>& shadowOffset) const;

    /// What the layout was made from.
    struct Shaped {
        std::string text;
        Font font = Font::Medium;
        float size = 0;
        float trackingEm = 0;
        bool colorTags = false;
    };
    Shaped shaped;
    TextLayout layout;
    Vec2 naturalSize{};
    Vec2 wrappedSize{}; ///< The last width that a height was asked for, and the answer.
    Vec2 fittedRoom{};
    float fittedSize = 0;
    bool clipped = false;
};

} // namespace fc::ui
