#pragma once

#include "content/screens/kit/Node.h"
#include "engine/ui/Sprite.h"

namespace fc {
class Bitmap;
}

namespace fc::content::kit {

enum class Currency { Money, Coins };

/// A picture that is painted when no sprite of that key is in memory.
ui::Sprite PaintedSprite(std::string_view key, const std::function<Bitmap()>& paint);

/// A rounded rectangle; ui::kRound makes it a circle or a pill.
Node Shape(Node parent, Color color, float radius = kRadius);
/// A glyph of the icon font. The names are in /usr/share/fonts-materialdesignicons-webfont/css, without "mdi-".
Node Icon(Node parent, std::string_view name, float size = kIconSize);
/// An icon on a glowing disc: the illustration of a popup or a tile.
Node Medallion(Node parent, std::string_view icon, Color color = kAccent, float size = 160);
/// The same ring round the currency's own picture.
Node Medallion(Node parent, Currency currency, float size = 160);
/// A picture that covers its rectangle, cropped rather than stretched.
Node Photo(Node parent, ui::Sprite sprite = {}, float radius = kRadius);
/// A picture shown whole.
Node Picture(Node parent, ui::Sprite sprite, float width, float height);
Node CurrencyIcon(Node parent, Currency currency, float size = kIconSize);
ui::Sprite CurrencySprite(Currency currency);
/// Darkens an edge of the parent (kTop, kBottom, kMidLeft, kMidRight) so that what follows reads over the 3D view.
Node Scrim(Node parent, Vec2 edge, float reach, float opacity = 0.75f);
/// The taxi's chequered band, two squares high, fading out to the right.
Node Chequer(Node parent, float height = 20, Color color = kAccent);
/// The game's logo.
Node Logo(Node parent, float width);

} // namespace fc::content::kit
