/*
 * Turns a string into white ink on a transparent texture, shown on one quad and coloured by the
 * material. Prepare compares the fields with the look it last built and rasterises again only when
 * text, font, size or width limit differ; colour and lighting go to the material on each call.
 */
#include "engine/render/TextMesh.h"

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/render/mesh/MeshBuilder.h"
#include "engine/ui/text/TextLayout.h"

namespace fc {
namespace {

constexpr float kFontPixels = 56;
constexpr int kMarginPixels = 2;

// The clear border keeps smooth sampling from cutting off the outer glyph edges.
Bitmap WhiteInk(const ui::Coverage& coverage) {
    Bitmap bitmap(coverage.width + 2 * kMarginPixels, coverage.height + 2 * kMarginPixels, kWhite.WithAlpha(0));
    for (int y = 0; y < coverage.height; ++y)
        for (int x = 0; x < coverage.width; ++x)
            bitmap.Set(x + kMarginPixels, y + kMarginPixels,
                       kWhite.WithAlpha(static_cast<float>(coverage.pixels[y * coverage.width + x]) / 255));
    return bitmap;
}

} // namespace

TextMesh::TextMesh() {
    castShadows = false;
    receiveShadows = false;
    sharedMaterials = {std::make_shared<Material>("Text", Shader::Unlit, Blend::Alpha)};
    sharedMaterials.front()->decal = true;
}

void TextMesh::Prepare() {
    Material& material = *sharedMaterials.front();
    material.shader = lit ? Shader::Lit : Shader::Unlit;
    material.SetColor(color);

    Look wanted{text, font, size, maxWidth};
    if (wanted == built)
        return;
    built = std::move(wanted);
    mesh = nullptr;
    if (text.empty())
        return;

    Bitmap ink = WhiteInk(ui::RasterizeText(text, font, kFontPixels));
    // Metres from pixels: 280 pixels at size 0.2 give a half width of 280 * 0.2 / 56 / 2 = 0.5.
    // With maxWidth 0.5 both axes then shrink by 0.5 / 1, which keeps the letters' shape.
    Vec2 half = Vec2{ink.Width(), ink.Height()} * (size / kFontPixels / 2);
    if (maxWidth > 0 && 2 * half.x > maxWidth)
        half *= maxWidth / (2 * half.x);
    material.SetTexture(property::kMainTexture,
                        std::make_shared<Texture>(std::move(ink), TextureOptions{.repeat = false}));
    mesh =
        MeshBuilder().Quad({-half, 0}, {-half.x, half.y, 0}, {half, 0}, {half.x, -half.y, 0}, {0, 0}, {1, 1}).Build();
}

} // namespace fc
