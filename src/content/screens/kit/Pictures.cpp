/*
 * Builds the kit's pictures as nodes that carry an Image. Shape makes the node, Photo puts a
 * sprite in it, and Picture gives Photo a size; Icon, CurrencyIcon and Logo all go through
 * Picture. Each step renames the node, so the name set last is the one that Find will see. Painted
 * artwork comes from PaintedSprite, which ties a paint function to a key in Resources.
 */
#include "content/screens/kit/Pictures.h"

#include "content/screens/kit/Containers.h"
#include "content/screens/kit/art/CurrencyArt.h"
#include "content/screens/kit/art/LogoArt.h"
#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"
#include "engine/ui/draw/DrawList.h"
#include "engine/ui/widgets/Image.h"

namespace fc::content::kit {
namespace {

class ChequerBand final : public ui::Graphic {
public:
    void Draw(ui::DrawList& list, const ui::Box& box) override {
        // Two rows make the height: a band 20 high and 105 wide has squares of side 10 and a count
        // of 10, with the last 5 units left empty. A band without height gets a count of 0, which
        // also avoids dividing by a zero side.
        const float side = box.Size().y / 2;
        const int count = side > 0 ? FloorToInt(box.Size().x / side) : 0;
        for (int i = 0; i < count; ++i) {
            // One square per column, in alternating rows. With 10 squares the alpha falls from
            // full on the first to a tenth on the last.
            const Vec2 corner = box.min + Vec2(i, i % 2) * side;
            const float fade = 1 - static_cast<float>(i) / static_cast<float>(count);
            list.Fill({corner, corner + side}, 0, ui::Gradient::Flat(color.WithAlpha(color.a * fade)));
        }
    }
};

} // namespace

ui::Sprite PaintedSprite(std::string_view key, const std::function<Bitmap()>& paint) {
    // The loader holds paint by reference, so it must run before this call returns. Two different
    // pictures need different keys.
    return Resources::Cached<Texture>(
        key, [&paint] { return std::make_shared<Texture>(paint(), TextureOptions{.repeat = false}); });
}

Node Shape(Node parent, Color color, float radius) {
    const Node node = Group(parent, "Shape");
    // Must come before Tint, which colours the node's image.
    node.Add<ui::Image>();
    return node.Tint(color).Radius(radius);
}

Node Icon(Node parent, std::string_view name, float size) {
    return Picture(parent, ui::Sprite::Icon(std::string(name)), size, size).Named("Icon").Tint(kInk);
}

Node Medallion(Node parent, std::string_view icon, Color color, float size) {
    const Node ring = Shape(parent, color.WithAlpha(0.12f), ui::kRound).Named("Medallion").Size(size);
    ring.Border(color.WithAlpha(0.3f));
    // At a size of 160 the inset is 17.6 on each side, so the disc is 124.8 across and the icon on
    // it 76.8.
    const Node disc = Shape(ring, color, ui::kRound).Fill(size * 0.11f).Shade(kSoftShade);
    disc.Glow(color.WithAlpha(0.35f), size * 0.25f).Border(kWhite.WithAlpha(0.35f));
    Icon(disc, icon, size * 0.48f).Tint(kNight.WithAlpha(0.9f));
    return ring;
}

Node Medallion(Node parent, Currency currency, float size) {
    const Color color = currency == Currency::Money ? kMoneyInk : kCoinInk;
    const Node ring = Shape(parent, color.WithAlpha(0.12f), ui::kRound).Named("Medallion").Size(size);
    ring.Border(color.WithAlpha(0.3f));
    CurrencyIcon(ring, currency, size * 0.7f).At(kCenter);
    return ring;
}

Node Photo(Node parent, ui::Sprite sprite, float radius) {
    const Node node = Shape(parent, kWhite, radius).Named("Photo");
    auto& image = node.Get<ui::Image>();
    image.sprite = std::move(sprite);
    image.fit = ui::Image::Fit::Cover;
    return node;
}

Node Picture(Node parent, ui::Sprite sprite, float width, float height) {
    const Node node = Photo(parent, std::move(sprite), 0).Named("Picture").Size(width, height);
    // Replaces the Cover that Photo has just set, so nothing is cropped.
    node.Get<ui::Image>().fit = ui::Image::Fit::Contain;
    return node;
}

Node CurrencyIcon(Node parent, Currency currency, float size) {
    return Picture(parent, CurrencySprite(currency), size, size).Named("CurrencyIcon");
}

ui::Sprite CurrencySprite(Currency currency) {
    return currency == Currency::Money ? PaintedSprite("Kit/Money", PaintBanknotes)
                                       : PaintedSprite("Kit/Coin", PaintCoin);
}

Node Scrim(Node parent, Vec2 edge, float reach, float opacity) {
    // The gradient is white and varies only in alpha, so the colour stays kNight. It runs sideways
    // for kMidLeft and kMidRight, whose x is not 0.5; the swap keeps the opaque end at the named
    // edge.
    ui::Gradient fade{kWhite, kWhite.WithAlpha(0), edge.x != 0.5f};
    if (edge == kBottom || edge == kMidRight)
        std::swap(fade.from, fade.to);
    return Shape(parent, kNight.WithAlpha(opacity), 0).Named("Scrim").Shade(fade).Along(edge, reach);
}

Node Chequer(Node parent, float height, Color color) {
    const Node node = Group(parent, "Chequer").Height(height);
    node.Add<ChequerBand>().color = color;
    return node;
}

Node Logo(Node parent, float width) {
    // Keeps the proportions of the painted bitmap: a width of 560 gives a height of 560 * 600 /
    // 1400 = 240.
    return Picture(parent, PaintedSprite("Kit/Logo", PaintLogo), width, width * kLogoPixels.y / kLogoPixels.x)
        .Named("Logo");
}

} // namespace fc::content::kit
