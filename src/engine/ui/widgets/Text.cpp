/*
 * Lays out a text, shrinks or wraps it until it fits its rectangle, and draws it or answers
 * questions about it. Each public call goes through `Shape`, which rebuilds the layout when the
 * text or its style has changed; the calls that depend on the rectangle do so by way of `FitInto`,
 * which settles `fittedSize` and `clipped`. `LineOrigin` and `DrawLetters` just read that state,
 * so a fit must come before them. The layout measures in ems, which become local units when
 * multiplied by a size.
 */
#include "engine/ui/widgets/Text.h"

#include "engine/ui/draw/DrawList.h"

namespace fc::ui {
namespace {

constexpr float kShrinkStep = 0.04f;
/// Below this scale even a one-line text may wrap.
constexpr float kWrapAnywayScale = 0.8f;
/// Keeps rounding from shrinking a text that was given exactly the room it asked for.
constexpr float kSlackUnits = 0.05f;
// The part of a line's height beyond one em. `Shape` and `Measure` add it to the height they ask
// for, while the test in `FitInto` leaves it out.
constexpr float kLeadingEm = kLineHeightEm - 1;
constexpr float kShadowDropEm = 0.06f;
constexpr float kShadowRimEm = 0.035f;
constexpr Vec2 kShadowOffsetsEm[] = {
    {0, -kShadowDropEm}, {-kShadowRimEm, 0}, {kShadowRimEm, 0}, {0, kShadowRimEm}, {0, -kShadowRimEm}};
constexpr float kCaretWidthEm = 0.08f;
constexpr float kUnlimited = std::numeric_limits<float>::infinity();
constexpr Vec2 kNotYet{-1, -1};

} // namespace

bool Text::IsClipped() {
    FitInto(GetRect().LocalBox().Size());
    return clipped && !scrolls;
}

bool Text::HasMissingGlyphs() {
    Shape();
    return layout.HasMissingGlyphs();
}

Box Text::CaretBox(std::size_t index) {
    const Box box = GetRect().LocalBox();
    FitInto(box.Size());
    // An index at or past the end puts the caret behind the last letter.
    const float x = index < layout.letters.size() ? layout.letters[index].x : layout.Width();
    return Box::Around(LineOrigin(box, 0) + Vec2{x, kCapHeightEm / 2} * fittedSize,
                       Vec2{kCaretWidthEm, 1} * fittedSize);
}

std::size_t Text::CaretIndexAt(float x) {
    const Box box = GetRect().LocalBox();
    FitInto(box.Size());
    const float em = (x - LineOrigin(box, 0).x) / fittedSize;
    const std::size_t end = layout.lines.empty() ? 0 : layout.lines[0].end;
    const auto distance = [&](std::size_t index) {
        return std::abs((index < end ? layout.letters[index].x : layout.lines[0].width) - em);
    };
    std::size_t nearest = 0;
    // Place `end` stands behind the line's last letter. With letters at 0 and 0.6 em and a width
    // of 1.2, a point at 0.8 em is 0.8, 0.2 and 0.4 away from the three places, which gives 1; a
    // tie goes to the earlier place.
    for (std::size_t index = 1; index <= end; ++index)
        if (distance(index) < distance(nearest))
            nearest = index;
    return nearest;
}

float Text::Overflow() {
    const Box box = GetRect().LocalBox();
    FitInto(box.Size());
    return std::max(0.0f, layout.Width() * fittedSize - box.Size().x);
}

float Text::Measure(int axis, float width) {
    Shape();
    if (axis == 0 || !wraps)
        return naturalSize[axis];
    if (width != wrappedSize.x) {
        // A text that cannot shrink is at its smallest from the start, so this passes what
        // `FitInto` would pass at full size.
        layout.Wrap((width + kSlackUnits) / size, minScale >= 1);
        wrappedSize = {width, (layout.Height() + kLeadingEm) * size};
        // Wrapping here has changed the layout that `FitInto` left, so the next fit must run again
        // even for the same room.
        fittedRoom = kNotYet;
    }
    return wrappedSize.y;
}

void Text::Draw(DrawList& list, const Box& box) {
    FitInto(box.Size());
    // The shadow drops below the letters and rims them thinly all round, so that text over the street reads on a
    // white crossing as well as on the dark road.
    const std::size_t level = list.MaskLevel();
    if (scrolls && clipped)
        list.Mask(box);
    if (shadow.a > 0)
        for (const Vec2& offsetEm : kShadowOffsetsEm)
            DrawLetters(list, box, offsetEm * fittedSize);
    DrawLetters(list, box, std::nullopt);
    list.RestoreMask(level);
}

void Text::Shape() {
    if (shaped.text == text && shaped.font == font && shaped.size == size && shaped.trackingEm == trackingEm &&
        shaped.colorTags == colorTags)
        return;
    shaped = {text, font, size, trackingEm, colorTags};
    layout = TextLayout(text, font, trackingEm, colorTags);
    naturalSize = Vec2{layout.Width(), layout.Height() + kLeadingEm} * size;
    wrappedSize = fittedRoom = kNotYet;
}

void Text::FitInto(Vec2 room) {
    Shape();
    if (room == fittedRoom)
        return;
    fittedRoom = room;
    room += kSlackUnits;
    for (float scale = 1;; scale -= kShrinkStep) {
        // True on the last step that does not go below `minScale`: with 0.45 the scale runs 1,
        // 0.96 and so on down to 0.48, since 0.44 would be too small. With 1 the first pass is
        // also the last.
        const bool smallest = scale - kShrinkStep < minScale;
        fittedSize = size * scale;
        const bool wrapped = !singleLine && (wraps || scale < kWrapAnywayScale);
        layout.Wrap(wrapped ? room.x / fittedSize : kUnlimited, smallest && !singleLine);
        clipped = !text.empty() && (layout.Width() * fittedSize > room.x || layout.Height() * fittedSize > room.y);
        if (!clipped || smallest)
            break;
    }
    if (!clipped && minScale < 1)
        layout.Balance();
}

// Lines are centred on their capitals, since nearly all of the game's text is upper case.
Vec2 Text::LineOrigin(const Box& box, std::size_t line) const {
    const Vec2 spare = box.Size() - Vec2{layout.lines[line].width, layout.Height()} * fittedSize;
    // Puts the middle of the first line's capitals half an em below the top of the block, and each
    // further line one line height lower; y grows upwards.
    const float baselineEm = layout.Height() - (1 + kCapHeightEm) / 2 - static_cast<float>(line) * kLineHeightEm;
    const Vec2 origin = box.min + spare * alignment + Vec2{0, baselineEm * fittedSize};
    // A line that scrolls starts at the left edge whatever its alignment, so that `scroll` counts
    // from its first letter.
    return scrolls && clipped ? Vec2{box.min.x - scroll, origin.y} : origin;
}

void Text::DrawLetters(DrawList& list, const Box& box, const std::optional<Vec2>& shadowOffset) const {
    const bool asShadow = shadowOffset.has_value();
    for (std::size_t line = 0; line < layout.lines.size(); ++line) {
        const Vec2 origin = LineOrigin(box, line) + shadowOffset.value_or(Vec2{0});
        for (std::size_t i = layout.lines[line].begin; i < layout.lines[line].end; ++i) {
            const TextLayout::Letter& letter = layout.letters[i];
            if (letter.glyph.index == 0)
                continue;
            // The opacity of `color` is applied once, on the next line, to plain, tagged and
            // shadow letters alike, so they fade together: at 0.5, a shadow of 0.8 is drawn at
            // 0.4.
            Color ink = asShadow ? shadow : letter.color.value_or(color.WithAlpha(1));
            ink.a *= color.a;
            list.Letter(letter.glyph, origin + Vec2{letter.x * fittedSize, 0}, fittedSize, Gradient::Flat(ink));
        }
    }
}

} // namespace fc::ui
