#pragma once

#include "engine/core/Color.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace fc {

/// A picture in memory: rows from the top down, four bytes a pixel (red, green, blue, straight alpha).
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Color fill = {0, 0, 0, 0});
    /// Asks `colorAt` for the centre of each pixel, in 0..1 from the top left.
    static Bitmap Generate(int width, int height, const std::function<Color(Vec2 uv)>& colorAt);
    static std::optional<Bitmap> ReadPng(const std::string& path);
    /// From the bytes of a PNG or JPEG file that came from outside. Empty for anything else, or a larger picture.
    static std::optional<Bitmap> Decode(std::string_view file, int maxSidePixels);
    [[nodiscard]] bool WritePng(const std::string& path) const;
    /// The bytes of a PNG file; none for an empty picture.
    std::string EncodePng() const;

    int Width() const { return width; }
    int Height() const { return height; }
    bool Empty() const { return bytes.empty(); }
    std::uint8_t* Data() { return bytes.data(); }
    const std::uint8_t* Data() const { return bytes.data(); }

    /// Reading outside gives the nearest edge pixel; writing outside does nothing.
    Color Get(int x, int y) const;
    void Set(int x, int y, Color color);

    /// Copies `source` with its top left corner at x, y.
    void Paste(const Bitmap& source, int x, int y);
    Bitmap Resized(int newWidth, int newHeight) const;
    /// The next smaller level of a mipmap: each side halved (down to 1), each pixel the mean of the bytes of the
    /// two by two that it covers, as a graphics driver makes mipmaps of a plain (not sRGB) texture.
    Bitmap Halved() const;
    void FlipVertically();

    bool operator==(const Bitmap&) const = default;

private:
    void HalveRows(Bitmap& half, int fromRow, int toRow) const;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;
};

} // namespace fc
