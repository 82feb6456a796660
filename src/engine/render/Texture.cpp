/*
 * Holds pictures on the processor until the renderer has uploaded them, then lets them go if
 * allowed. SetPixels marks the GPU copy stale; gl::BindTexture uploads a stale texture and calls
 * Uploaded, which can drop the layers while width and height stay valid. Render textures and empty
 * cube maps start without layers, so only their size is known.
 */
#include "engine/render/Texture.h"

#include "engine/core/FreedMemory.h"

#include <stdexcept>

namespace fc {
namespace {

constexpr TextureOptions kPlain{.repeat = false, .mipmaps = false};

/// The direction of a point of a cube's face, in the order and orientation that GL fixes.
Vec3 CubeDirection(int face, Vec2 uv) {
    const Vec2 p = uv * 2.0f - 1.0f;
    // Faces run +x, -x, +y, -y, +z, -z, the order in which UploadLevel hands them to GL. For face
    // 0, uv (0, 0) gives p = (-1, -1) and the direction (1, 1, 1) before normalising.
    const Vec3 directions[] = {{1, -p.y, -p.x}, {-1, -p.y, p.x}, {p.x, 1, p.y},
                               {p.x, -1, -p.y}, {p.x, -p.y, 1},  {-p.x, -p.y, -1}};
    return Normalized(directions[face]);
}

std::vector<Bitmap> PaintFaces(int size, const std::function<Color(Vec3)>& colorTowards) {
    std::vector<Bitmap> faces;
    for (int face = 0; face < 6; ++face)
        faces.push_back(Bitmap::Generate(size, size, [&](Vec2 uv) { return colorTowards(CubeDirection(face, uv)); }));
    return faces;
}

} // namespace

Texture::Texture(Bitmap bitmap, TextureOptions sampling) : Texture(Kind::Flat, 0, 0, sampling) {
    SetPixels(std::move(bitmap));
}

Texture::Texture(std::vector<Bitmap> pictures, TextureOptions sampling)
    : Texture(Kind::Array, 0, 0, sampling, std::move(pictures)) {
    // An empty list throws std::out_of_range here.
    width = layers.at(0).Width();
    height = layers.at(0).Height();
    for (const Bitmap& layer : layers)
        if (layer.Width() != width || layer.Height() != height)
            throw std::invalid_argument("The layers of an array texture differ in size");
}

Texture::Texture(Kind shape, int pixelsWide, int pixelsHigh, TextureOptions sampling, std::vector<Bitmap> pictures)
    : kind(shape), width(pixelsWide), height(pixelsHigh), options(sampling), layers(std::move(pictures)) {}

void Texture::SetPixels(Bitmap bitmap) {
    if (kind != Kind::Flat)
        throw std::logic_error("Only a flat texture takes new pixels");
    width = bitmap.Width();
    height = bitmap.Height();
    layers.clear();
    layers.push_back(std::move(bitmap));
    // Fresh pixels can be uploaded again, even after an earlier release.
    released = false;
    gpu.stale = true;
}

void Texture::Uploaded() const {
    // Textures without layers return here, so a render target is not reported as released.
    if (keepPixels || layers.empty() || !CpuCopiesReleasable())
        return;
    for (const Bitmap& layer : layers)
        FreedMemory::Note(static_cast<std::size_t>(layer.Width()) * layer.Height() * 4);
    layers = std::vector<Bitmap>();
    released = true;
}

RenderTexture::RenderTexture(int pixelsWide, int pixelsHigh) : Texture(Kind::Flat, pixelsWide, pixelsHigh, kPlain) {}

CubeMap::CubeMap(int size) : Texture(Kind::Cube, size, size, kPlain) {}

CubeMap::CubeMap(int size, const std::function<Color(Vec3)>& colorTowards)
    : Texture(Kind::Cube, size, size, kPlain, PaintFaces(size, colorTowards)) {}

CubeMap::CubeMap(int size, Vec3 position, std::uint32_t cullingMask) : CubeMap(size) {
    pendingProbe = Probe{position, cullingMask};
}

} // namespace fc
