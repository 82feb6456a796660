#pragma once

#include "content/screens/kit/Node.h"
#include "content/screens/kit/Pictures.h"
#include "game/core/text/TextIds.h"

#include <optional>
#include <string>

namespace fc::content::kit {

/// A key of the text table that has no `TextIds` name.
struct TextKey {
    std::string name;
};

/// A key of the text table, or a text as it stands. Pass "" for a label that game code fills in. A label made from a
/// key follows a change of language by itself.
struct Caption {
    Caption(TextIds key) : id(EnumName(key)) {}
    Caption(TextKey key) : id(std::move(key.name)) {}
    Caption(std::string literal) : text(std::move(literal)) {}
    Caption(const char* literal) : text(literal) {}

    std::optional<std::string> id;
    std::string text;
};

/// One centred line that shrinks to fit.
Node Label(Node parent, const Caption& caption, const TextStyle& style = kBody);
/// Centred lines that wrap, and make their column taller.
Node Paragraph(Node parent, const Caption& caption, const TextStyle& style = kBody);
/// An accent bar and a text at the left: the head of a section or a screen.
Node Heading(Node parent, const Caption& caption, const TextStyle& style = kHeading);
/// A small pill with a word or a count in it.
Node Badge(Node parent, const Caption& caption, Color color = kAccent);
/// The currency's icon and a label named "Amount".
Node Price(Node parent, Currency currency, const Caption& amount = "", const TextStyle& style = kValue);
/// A Price in a dark pill: a balance, or the tag on something for sale.
Node PriceTag(Node parent, Currency currency, const Caption& amount = "");
/// A row with an optional icon and a label named "Caption" at the left; add a value or a control to it.
Node FormRow(Node parent, const Caption& caption, std::string_view icon = {});

struct StatParts {
    Node row;
    Node caption;
    Node value;
};
/// A FormRow with a value at its right.
StatParts StatRow(Node parent, const Caption& caption, std::string_view icon = {});

} // namespace fc::content::kit
