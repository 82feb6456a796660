#pragma once

#include "engine/render/gl/GpuCopy.h"
#include "engine/render/texture/Bitmap.h"

#include <memory>
#include <optional>
#include <vector>

namespace fc {

struct TextureOptions {
    bool repeat = true;
    bool mipmaps = true;
    bool smooth = true;
};

/// A picture for materials and the interface; uploaded when first drawn. uv (0, 0) is its top left corner.
/// Once on the GPU its pixels leave the processor's memory (nothing else reads them), where the program allows it
/// (CpuCopiesReleasable) and `keepPixels` does not say otherwise.
class Texture {
public:
    enum class Kind { Flat, Array, Cube };

    explicit Texture(Bitmap bitmap, TextureOptions options = {});
    /// An array of pictures of one size; Vertex::layer chooses among them.
    explicit Texture(std::vector<Bitmap> layers, TextureOptions options = {});
    virtual ~Texture() = default;

    Kind GetKind() const { return kind; }
    int Width() const { return width; }
    int Height() const { return height; }
    const TextureOptions& Options() const { return options; }
    /// Empty for a texture that cameras draw into, and once uploaded unless `keepPixels` is set.
    const std::vector<Bitmap>& Layers() const { return layers; }

    void SetPixels(Bitmap bitmap);

    /// The renderer has uploaded the layers: they are let go unless kept or the program keeps all.
    void Uploaded() const;
    /// The pixels were let go after an upload, so the texture cannot be uploaded again (to another GL context).
    bool PixelsReleased() const { return released; }

    /// Set for a texture that is drawn in more than one GL context.
    bool keepPixels = false;
    GpuCopy gpu;

protected:
    Texture(Kind kind, int width, int height, TextureOptions options, std::vector<Bitmap> layers = {});

private:
    Kind kind;
    int width;
    int height;
    TextureOptions options;
    /// Let go by Uploaded, which is part of drawing and so of a const texture.
    mutable std::vector<Bitmap> layers;
    mutable bool released = false;
};

/// What a camera can draw into instead of the window. It is the same way up as any other texture.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height);

    bool antiAliased = false;
    /// For a view that is redrawn every frame, such as a mirror: coarser meshes, no real-time shadows or lamps.
    bool rough = false;
};

/// The view in every direction, for reflections.
class CubeMap : public Texture {
public:
    /// Empty, for Camera::RenderToCubeMap.
    explicit CubeMap(int size);
    CubeMap(int size, const std::function<Color(Vec3 direction)>& colorTowards);
    /// A reflection probe: it photographs the given layers of the scene from `position` when it is first needed.
    CubeMap(int size, Vec3 position, std::uint32_t cullingMask);

    struct Probe {
        Vec3 position;
        std::uint32_t cullingMask;
    };
    /// The photograph still to be taken, if any.
    std::optional<Probe> pendingProbe;
};

} // namespace fc
