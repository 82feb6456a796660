/*
 * Draws a picture, an icon or a plain rounded shape, whole or in part. Draw picks how to limit it:
 * a shorter box, a mask or a pie of masks. DrawWhole then lays down halo, content and border in
 * that order. Masks are put back to the level found before, so later drawing is not cut.
 */
#include "engine/ui/widgets/Image.h"

#include "engine/render/Texture.h"
#include "engine/ui/draw/DrawList.h"

namespace fc::ui {
namespace {

/// How far the icon font's baseline lies below the centre of its square.
constexpr float kIconBaselineEm = 0.375f;

} // namespace

void Image::Draw(DrawList& list, const Box& box) {
    if (fillAmount >= 1)
        return DrawWhole(list, box);
    // Written as a negation so that NaN draws nothing too.
    if (!(fillAmount > 0))
        return;
    if (fillFrom == FillFrom::TopClockwise)
        return DrawPie(list, box);

    const Box filled{box.min, box.At(fillFrom == FillFrom::Left ? Vec2{fillAmount, 1} : Vec2{1, fillAmount})};
    // A plain bar keeps its rounded end.
    if (!sprite)
        return DrawWhole(list, filled);
    // A sprite is drawn at full size and cut, since a smaller box would rescale it.
    const std::size_t level = list.MaskLevel();
    list.Mask(filled);
    DrawWhole(list, box);
    list.RestoreMask(level);
}

void Image::DrawWhole(DrawList& list, const Box& box) const {
    if (!sprite && (haloReach > 0 || borderWidth > 0))
        return list.Panel(
            box, radius,
            {color.a > 0 ? shade.Times(color) : Gradient::Flat({0, 0, 0, 0}), borderWidth, border, haloReach, halo});
    if (haloReach > 0)
        list.Halo(box, radius, haloReach, halo);
    if (sprite.picture) {
        DrawPicture(list, box);
    } else if (!sprite.icon.empty()) {
        const float side = std::min(box.Size().x, box.Size().y);
        list.Letter(FindIcon(sprite.icon), box.Center() - Vec2{0.5f, kIconBaselineEm} * side, side, shade.Times(color));
    } else if (color.a > 0) {
        list.Fill(box, radius, shade.Times(color));
    }
    if (borderWidth > 0)
        list.Outline(box, radius, borderWidth, border);
}

void Image::DrawPicture(DrawList& list, Box box) const {
    const Vec2 pixels(sprite.picture->Width(), sprite.picture->Height());
    // A 200 by 100 picture in a 100 by 100 box gives scales 0.5 and 1: Contain draws it 100 by 50,
    // Cover shows the middle half of its width.
    const Vec2 scales = box.Size() / pixels;
    Box part{{0, 0}, {1, 1}};
    if (fit == Fit::Contain)
        box = Box::Around(box.Center(), pixels * std::min(scales.x, scales.y));
    else if (fit == Fit::Cover)
        part = Box::Around(part.Center(), scales / std::max(scales.x, scales.y));
    list.Picture(sprite.picture, box, part, radius, shade.Times(color));
}

void Image::DrawPie(DrawList& list, const Box& box) const {
    const Vec2 center = box.Center();
    // Zero turns point up and a quarter turn points right.
    const auto spoke = [&](float turns) {
        return center + 100.0f * Vec2{std::sin(turns * kTwoPi), std::cos(turns * kTwoPi)};
    };
    // Masks are convex, so each half turn is drawn by itself.
    for (float from = 0; from < fillAmount; from += 0.5f) {
        const std::size_t level = list.MaskLevel();
        // The order of the points matters: it keeps the side clockwise of `from` and short of the
        // end. A fill of 0.75 draws 0 to 0.5, then 0.5 to 0.75.
        list.MaskLeftOf(spoke(from), center);
        list.MaskLeftOf(center, spoke(std::min(fillAmount, from + 0.5f)));
        DrawWhole(list, box);
        list.RestoreMask(level);
    }
}

} // namespace fc::ui
