/*
 * Turns a string into letters with glyphs and colours, breaks them into lines, and can draw the
 * result into a one-channel picture. The constructor reads tags and glyphs once and wraps without
 * a width limit. Wrapping again changes only the pen positions and the lines, so the same layout
 * can be tried at several widths. Lengths are in ems until RasterizeText multiplies them by the
 * size in pixels.
 */
#include "engine/ui/text/TextLayout.h"

#include "engine/ui/text/Unicode.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace fc::ui {
namespace {

constexpr std::string_view kOpenTag = "<color=";
constexpr std::string_view kCloseTag = "</color>";

constexpr std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"white", "#FFFFFF"}, {"black", "#000000"},  {"red", "#FF5A52"},    {"green", "#5FDD7A"},
    {"blue", "#58A6FF"},  {"yellow", "#FFC81E"}, {"orange", "#FF9A2E"}, {"grey", "#9AA4B5"},
};

// Tags are matched in any case because localised texts arrive upper-cased.
bool StartsWithAnyCase(std::string_view text, std::string_view lowerPrefix) {
    return text.size() >= lowerPrefix.size() &&
           std::equal(lowerPrefix.begin(), lowerPrefix.end(), text.begin(),
                      [](char lower, unsigned char any) { return lower == std::tolower(any); });
}

// A name has to match in full, so "redder" is not red. Whatever is no name goes to the parser as
// it stands.
std::optional<Color> ParseColor(std::string_view value) {
    for (const auto& [name, code] : kNamedColors)
        if (value.size() == name.size() && StartsWithAnyCase(value, name))
            value = code;
    return Color::Parse(value);
}

/// Applies the tag that `text` starts with and returns its length, or 0 when it is ordinary text.
std::size_t ReadTag(std::string_view text, std::vector<Color>& openColors) {
    // A closing tag with no colour open is not consumed and shows as text. Otherwise it brings
    // back the colour that was open before, so tags can be nested.
    if (!openColors.empty() && StartsWithAnyCase(text, kCloseTag)) {
        openColors.pop_back();
        return kCloseTag.size();
    }
    if (!StartsWithAnyCase(text, kOpenTag))
        return 0;
    const std::size_t end = text.find('>');
    const auto color =
        end == text.npos ? std::nullopt : ParseColor(text.substr(kOpenTag.size(), end - kOpenTag.size()));
    // A tag without its end or with an unreadable colour stays visible as ordinary text.
    if (!color)
        return 0;
    openColors.push_back(*color);
    // In "<color=red>" the bracket is at 10, so the length is 11.
    return end + 1;
}

bool IsIdeograph(char32_t character) {
    return character >= 0x3400 && character <= 0x9FFF;
}

bool CanBreakBetween(char32_t before, char32_t after) {
    // No break comes before a blank, so blanks stay at the end of the line they follow, where Wrap
    // can trim them.
    return after != ' ' && (before == ' ' || before == '-' || IsIdeograph(after));
}

/// A blank after another with only characters that no font has between them ("ANN 😀 LEE") takes no room either,
/// so that the name shows one gap and not two.
void CollapseBlanksRoundMissing(std::vector<TextLayout::Letter>& letters) {
    bool blankBefore = false;
    bool missingBetween = false;
    for (TextLayout::Letter& letter : letters) {
        if (letter.glyph.index == 0) {
            missingBetween = true;
            continue;
        }
        // Two blanks side by side both keep their room; only a missing character between them
        // makes the second one collapse.
        if (letter.character == ' ' && blankBefore && missingBetween)
            letter.glyph.advanceEm = 0;
        blankBefore = letter.character == ' ';
        missingBetween = false;
    }
}

} // namespace

TextLayout::TextLayout(std::string_view text, Font font, float trackingEm, bool colorTags) : tracking(trackingEm) {
    std::vector<Color> openColors;
    for (std::size_t offset = 0; offset < text.size();) {
        if (const std::size_t tagLength = colorTags ? ReadTag(text.substr(offset), openColors) : 0) {
            offset += tagLength;
            continue;
        }
        const char32_t character = NextCharacter(text, offset);
        // Control characters are looked up as a space, so a newline does not count as a missing
        // glyph where the font has a space.
        Glyph glyph = FindGlyph(font, std::max(character, U' '));
        // The letter stays in the list without width, so that HasMissingGlyphs can still find it.
        if (glyph.index == 0)
            glyph.advanceEm = 0;
        letters.push_back({glyph, character, 0, openColors.empty() ? std::nullopt : std::optional(openColors.back())});
    }
    // Has to come before wrapping, which adds up the advances that this changes.
    CollapseBlanksRoundMissing(letters);
    Wrap(std::numeric_limits<float>::infinity());
}

void TextLayout::Wrap(float maxWidthEm, bool splitWords) {
    lines.clear();
    const auto addLine = [this](std::size_t begin, std::size_t end, bool wrapped) {
        // Only a line broken for width loses its trailing blanks; before a newline or the end of
        // the text they still count in the width.
        while (wrapped && end > begin && letters[end - 1].character == ' ')
            --end;
        lines.push_back({begin, end, end > begin ? letters[end - 1].x + letters[end - 1].glyph.advanceEm : 0});
    };

    std::size_t begin = 0;
    // Not reset when a line begins. A break left from an earlier line is recognised by not lying
    // beyond begin.
    std::size_t lastBreak = 0;
    float pen = 0;
    for (std::size_t i = 0; i < letters.size();) {
        Letter& letter = letters[i];
        if (i > begin && CanBreakBetween(letters[i - 1].character, letter.character))
            lastBreak = i;
        // The first letter of a line never overflows, so each line takes at least one and the loop
        // ends even at a width of 0. Blanks may stick out, since they are trimmed.
        const bool overflows = i > begin && letter.character != ' ' && pen + letter.glyph.advanceEm > maxWidthEm;
        if (letter.character == '\n') {
            addLine(begin, i, false);
            begin = ++i;
            pen = 0;
        } else if (overflows && (lastBreak > begin || splitWords)) {
            // Goes back to the last break, and the letters after it are placed again from the
            // start of the next line. When "ab cd" overflows at d, i returns to 3 and the line
            // keeps "ab". Without a break the word is cut at this letter, or runs past the width
            // if splitWords is off.
            i = lastBreak > begin ? lastBreak : i;
            addLine(begin, i, true);
            begin = i;
            pen = 0;
        } else {
            letter.x = pen;
            // A letter that takes no room takes no spacing either, or an emoji would still leave a gap.
            pen += letter.glyph.advanceEm > 0 ? letter.glyph.advanceEm + tracking : 0;
            ++i;
        }
    }
    // Runs for an empty text too, so there is at least one line after wrapping, and a final
    // newline leaves an empty line below it.
    addLine(begin, letters.size(), false);
}

// Evens out the lines by wrapping a little narrower than the widest one until that costs another
// line or gains no width, as with a word that cannot be broken. The last layout that fitted is
// then put back. The width shrinks on each turn that continues, so the loop ends.
void TextLayout::Balance() {
    constexpr float kStepEm = 0.01f;
    const std::size_t lineCount = lines.size();
    if (lineCount < 2)
        return;
    for (float width = Width();; width = Width()) {
        const TextLayout before = *this;
        Wrap(width - kStepEm);
        if (lines.size() != lineCount || Width() >= width) {
            *this = before;
            return;
        }
    }
}

float TextLayout::Width() const {
    float width = 0;
    for (const Line& line : lines)
        width = std::max(width, line.width);
    return width;
}

float TextLayout::Height() const {
    // The first line counts as 1 em and each further one adds the line distance: three lines are
    // 3.4 em high.
    return lines.empty() ? 0 : 1 + static_cast<float>(lines.size() - 1) * kLineHeightEm;
}

bool TextLayout::HasMissingGlyphs() const {
    return std::ranges::any_of(letters, [](const Letter& letter) { return letter.glyph.index == 0; });
}

Coverage RasterizeText(std::string_view text, Font font, float sizePixels) {
    constexpr float kMarginEm = 0.15f; // Room for accents, descenders and slanted letters.
    const TextLayout layout(text, font);
    Coverage picture;
    picture.width = static_cast<int>(std::ceil((layout.Width() + 2 * kMarginEm) * sizePixels));
    picture.height = static_cast<int>(std::ceil((layout.Height() + 2 * kMarginEm) * sizePixels));
    picture.pixels.resize(static_cast<std::size_t>(picture.width) * picture.height);

    // Centres the capitals in the first line's em: the baseline lies at 0.15 + 1.711 / 2 = 1.0055
    // em from the top, and capitals reach up to 0.2945, equally far from both ends of 0.15 to
    // 1.15.
    float baselineEm = kMarginEm + (1 + kCapHeightEm) / 2;
    for (const TextLayout::Line& line : layout.lines) {
        for (std::size_t i = line.begin; i < line.end; ++i) {
            if (layout.letters[i].glyph.index == 0)
                continue;
            // Shorter lines are centred under the widest. A pen at 12.3 is split in two: the shape
            // is rendered 0.3 to the right and then placed at pixel 12.
            const float pen = (kMarginEm + (layout.Width() - line.width) / 2 + layout.letters[i].x) * sizePixels;
            const Coverage shape = RasterizeGlyph(layout.letters[i].glyph, sizePixels, pen - std::floor(pen));
            const int left = static_cast<int>(pen) + shape.left;
            const int top = static_cast<int>(std::round(baselineEm * sizePixels)) - shape.top;
            // The bounds cut off whatever part of a shape lies outside the picture, which keeps
            // the index below in range.
            for (int y = std::max(0, -top); y < std::min(shape.height, picture.height - top); ++y)
                for (int x = std::max(0, -left); x < std::min(shape.width, picture.width - left); ++x) {
                    std::uint8_t& pixel = picture.pixels[(top + y) * picture.width + left + x];
                    // Where neighbouring shapes overlap, the stronger coverage wins; a sum could
                    // pass 255 and wrap round.
                    pixel = std::max(pixel, shape.pixels[y * shape.width + x]);
                }
        }
        baselineEm += kLineHeightEm;
    }
    return picture;
}

} // namespace fc::ui
