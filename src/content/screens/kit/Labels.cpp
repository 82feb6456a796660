/*
 * Builds the texts of the interface, alone or together with icons, bars and pills. The other
 * builders all end in Label, which copies a style into a ui::Text, and several rename the result
 * so that callers can find "Caption", "Amount" or "Value" later. They also nest: PriceTag wraps
 * Price, and StatRow extends FormRow.
 */
#include "content/screens/kit/Labels.h"

#include "content/screens/kit/Containers.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "game/core/text/LanguageComponent.h"

namespace fc::content::kit {

Node Label(Node parent, const Caption& caption, const TextStyle& style) {
    const Node node = Group(parent, "Label");
    auto& text = node.Add<ui::Text>();
    text.text = caption.text;
    text.font = style.font;
    text.size = style.size;
    text.color = style.color;
    text.trackingEm = style.trackingEm;
    // A caption made from a key has an empty text, and this component supplies the words. A
    // literal gets no component, so a change of language leaves it alone.
    if (caption.id)
        node.Add<LanguageComponent>(*caption.id);
    return node;
}

Node Paragraph(Node parent, const Caption& caption, const TextStyle& style) {
    const Node node = Label(parent, caption, style);
    node.Get<ui::Text>().wraps = true;
    return node;
}

Node Heading(Node parent, const Caption& caption, const TextStyle& style) {
    const Node row = Row(parent).Named("Heading").Align(kMidLeft);
    // The bar's height follows the font: a size of 40 gives 36.
    Shape(row, kAccent, ui::kRound).Size(8, style.size * 0.9f);
    Label(row, caption, style).Align(kMidLeft);
    return row;
}

Node Badge(Node parent, const Caption& caption, Color color) {
    constexpr float kHeight = 40;
    const Node pill = Shape(parent, color, ui::kRound).Named("Badge").Shade(kSoftShade);
    // With a minimum width equal to the height, a single digit sits in a circle and longer text
    // stretches it to a pill.
    pill.Height(kHeight).MinWidth(kHeight).AsRow().Pad({13, 0});
    Label(pill, caption, {ui::Font::Black, 23, kInkOnAccent, 0.04f});
    return pill;
}

Node Price(Node parent, Currency currency, const Caption& amount, const TextStyle& style) {
    // Gap and icon both scale with the font: a size of 30 gives a gap of 9 and an icon of 40.5.
    const Node row = Row(parent, style.size * 0.3f).Named("Price");
    CurrencyIcon(row, currency, style.size * 1.35f);
    Label(row, amount, style).Named("Amount");
    return row;
}

Node PriceTag(Node parent, Currency currency, const Caption& amount) {
    const Node pill = Well(parent, "PriceTag").Radius(ui::kRound).Height(68).AsRow().Pad({12, 0, kGap, 0});
    // Find picks the label out of the price row, so the icon keeps its own colours.
    Price(pill, currency, amount).Find("Amount").Tint(currency == Currency::Money ? kMoneyInk : kCoinInk);
    return pill;
}

Node FormRow(Node parent, const Caption& caption, std::string_view icon) {
    const Node row = Row(parent).Named("FormRow");
    if (!icon.empty())
        Icon(row, icon, 40).Tint(kAccent);
    // The caption takes the spare width, so whatever is added to the row later ends up at its
    // right.
    Label(row, caption).Named("Caption").Align(kMidLeft).Flex();
    return row;
}

StatParts StatRow(Node parent, const Caption& caption, std::string_view icon) {
    const Node row = FormRow(parent, caption, icon);
    // A braced list is evaluated from left to right. The value label is created last and lands
    // after the caption.
    return {row, row.Find("Caption").Tint(kMutedInk), Label(row, "", kValue).Named("Value").Align(kMidRight)};
}

} // namespace fc::content::kit
