/*
 * Keeps a picture as tightly packed bytes and reads, writes, scales and edits it. Files pass
 * through Decode and EncodePng, with Disk doing the reading and writing. Get and Set convert
 * between bytes and Color and deal with places outside the picture, so Paste and the filling
 * constructor need no bounds checks of their own. Generate and Halved split large pictures into
 * bands of rows that run in parallel.
 */
#include "engine/render/texture/Bitmap.h"

#include "engine/core/Parallel.h"
#include "engine/storage/Disk.h"

#include <algorithm>
#include <limits>
#include <memory>

#include <stb/stb_image.h>
#include <stb/stb_image_resize.h>
#include <stb/stb_image_write.h>

namespace fc {
namespace {

constexpr int kChannels = 4;
/// Below this, starting threads would cost more than they save.
constexpr int kPixelsWorthAThread = 256 * 256;

} // namespace

// The byte count uses the members width and height, so they must stay declared before bytes.
Bitmap::Bitmap(int pixelsWide, int pixelsHigh, Color fill)
    : width(pixelsWide), height(pixelsHigh), bytes(static_cast<std::size_t>(width) * height * kChannels) {
    // The vector starts as zeros, which is already this colour.
    if (fill == kClear)
        return;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            Set(x, y, fill);
}

Bitmap Bitmap::Generate(int width, int height, const std::function<Color(Vec2)>& colorAt) {
    Bitmap bitmap(width, height);
    // Pixels depend on their place alone, so bands of rows can be worked on side by side.
    const int bands = width * height >= kPixelsWorthAThread ? ParallelThreads() : 1;
    // Several threads may call colorAt at once, so it must not change shared state unguarded.
    ParallelFor(bands, [&](int band) {
        // Each band ends where the next begins, so no row is missed or done twice: 300 rows in 7
        // bands split at 42, 85 and so on up to 300.
        for (int y = band * height / bands; y < (band + 1) * height / bands; ++y)
            for (int x = 0; x < width; ++x)
                bitmap.Set(x, y, colorAt((Vec2{x, y} + 0.5f) / Vec2{width, height}));
    });
    return bitmap;
}

std::optional<Bitmap> Bitmap::ReadPng(const std::string& path) {
    std::string file;
    // Read returns true on failure. JPEG files are accepted here too, since Decode goes by the
    // first bytes and not by the path.
    return Disk::Real().Read(path, file) ? std::nullopt : Decode(file, std::numeric_limits<int>::max());
}

std::optional<Bitmap> Bitmap::Decode(std::string_view file, int maxSidePixels) {
    // The library knows many more formats; each would be one more parser open to a stranger's bytes.
    if (!file.starts_with("\x89PNG") && !file.starts_with("\xFF\xD8"))
        return std::nullopt;
    const auto* data = reinterpret_cast<const stbi_uc*>(file.data());
    const int size = static_cast<int>(file.size());
    int width = 0, height = 0, channels = 0;
    // This reads only the header, so a picture that is too large is turned down before memory is
    // taken for its pixels.
    if (!stbi_info_from_memory(data, size, &width, &height, &channels) || std::max(width, height) > maxSidePixels)
        return std::nullopt;

    // Asks for four channels whatever the file holds; `channels` still reports the file's own
    // count, so it must not be used to size the copy.
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(data, size, &width, &height, &channels, kChannels), stbi_image_free);
    if (!pixels)
        return std::nullopt;
    Bitmap bitmap(width, height);
    std::copy_n(pixels.get(), bitmap.bytes.size(), bitmap.Data());
    return bitmap;
}

bool Bitmap::WritePng(const std::string& path) const {
    const std::string png = EncodePng();
    // Write returns true on failure, like Read. An empty picture or a failed encoding gives no
    // bytes, and then no file is touched.
    return !png.empty() && !Disk::Real().Write(path, png);
}

std::string Bitmap::EncodePng() const {
    std::string png;
    const auto append = [](void* text, void* data, int size) {
        static_cast<std::string*>(text)->append(static_cast<const char*>(data), size);
    };
    // The encoder hands over its output through the callback; the last 0 means rows without
    // padding.
    if (!Empty())
        stbi_write_png_to_func(append, &png, width, height, kChannels, Data(), 0);
    return png;
}

Color Bitmap::Get(int x, int y) const {
    if (Empty())
        return kClear;
    const std::uint8_t* pixel = &bytes[(Clamp(y, 0, height - 1) * width + Clamp(x, 0, width - 1)) * kChannels];
    const Vec4 value = Vec4{pixel[0], pixel[1], pixel[2], pixel[3]} / 255.0f;
    return {value.x, value.y, value.z, value.w};
}

void Bitmap::Set(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width || y >= height)
        return;
    std::uint8_t* pixel = &bytes[(y * width + x) * kChannels];
    pixel[0] = ToByte(color.r);
    pixel[1] = ToByte(color.g);
    pixel[2] = ToByte(color.b);
    pixel[3] = ToByte(color.a);
}

// Replaces pixels, alpha included, and does not blend. Parts that fall outside are dropped by Set.
void Bitmap::Paste(const Bitmap& source, int x, int y) {
    for (int row = 0; row < source.height; ++row)
        for (int column = 0; column < source.width; ++column)
            Set(x + column, y + row, source.Get(column, row));
}

Bitmap Bitmap::Resized(int newWidth, int newHeight) const {
    constexpr int kAlphaChannel = 3;
    Bitmap resized(newWidth, newHeight);
    // Filters in linear light and weighs colours by alpha, so the hidden colour of clear pixels
    // does not bleed into edges. An empty source leaves the result clear.
    if (!Empty() && !resized.Empty())
        stbir_resize_uint8_srgb(Data(), width, height, 0, resized.Data(), newWidth, newHeight, 0, kChannels,
                                kAlphaChannel, 0);
    return resized;
}

Bitmap Bitmap::Halved() const {
    Bitmap half(std::max(1, width / 2), std::max(1, height / 2));
    const int bands = half.width * half.height >= kPixelsWorthAThread ? ParallelThreads() : 1;
    // Bands write separate rows of `half` and only read this picture, so they need no lock.
    ParallelFor(bands,
                [&](int band) { HalveRows(half, band * half.height / bands, (band + 1) * half.height / bands); });
    return half;
}

void Bitmap::HalveRows(Bitmap& half, int fromRow, int toRow) const {
    for (int y = fromRow; y < toRow; ++y) {
        const int rows[] = {std::min(2 * y, height - 1), std::min(2 * y + 1, height - 1)};
        for (int x = 0; x < half.width; ++x) {
            // The limit matters for a side of one pixel, which is then read twice. With an odd
            // side the last column or row is left out: 5 columns become 2, made from 0 to 3.
            const int columns[] = {std::min(2 * x, width - 1), std::min(2 * x + 1, width - 1)};
            for (int channel = 0; channel < kChannels; ++channel) {
                int sum = 2; // rounds to nearest
                for (const int row : rows)
                    for (const int column : columns)
                        sum += bytes[(row * width + column) * kChannels + channel];
                // Bytes 10, 10, 10 and 12 sum to 42, or 44 with the starting 2, and give 11. Four
                // times 255 gives 1022 / 4 = 255, so the cast cannot overflow.
                half.bytes[(y * half.width + x) * kChannels + channel] = static_cast<std::uint8_t>(sum / 4);
            }
        }
    }
}

void Bitmap::FlipVertically() {
    const int stride = width * kChannels;
    // With an odd height the middle row stays in place: of 5 rows, 0 swaps with 4 and 1 with 3.
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(Data() + y * stride, Data() + (y + 1) * stride, Data() + (height - 1 - y) * stride);
}

} // namespace fc
