/*
 * Opens font files through FreeType when they are first needed, finds the glyphs of characters and
 * icon names, and renders a glyph to a coverage picture. One shared object holds the open faces
 * and remembers every lookup, failed ones included. A glyph carries the number of its file, and
 * rasterising fetches the face by it, so a shape found in the fallback is also drawn from the
 * fallback.
 */
#include "engine/ui/text/Font.h"

#include "engine/core/Log.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_ADVANCES_H

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <unordered_map>

namespace fc::ui {
namespace {

// In the order of Font, then the fallback.
constexpr std::array kFontFiles = {
    "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Regular.ttf",
    "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Medium.ttf",
    "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Bold.ttf",
    "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Black.ttf",
    "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-BlackItalic.ttf",
    "/usr/share/fonts/truetype/roboto/unhinted/RobotoCondensed-Bold.ttf",
    "/usr/share/fonts/truetype/materialdesignicons-webfont/materialdesignicons-webfont.ttf",
    "/usr/share/fonts-droid-fallback/truetype/DroidSansFallback.ttf",
};
constexpr std::uint8_t kFallbackFile = kFontFiles.size() - 1;
// FreeType takes sizes and distances in 26.6 fixed point, where 64 units make a pixel.
constexpr float kSubpixelsPerPixel = 64;
constexpr float kThickeningEm = 0.03f;
constexpr float kMissingAdvanceEm = 0.5f;

// Makes a deleter for unique_ptr out of a release function. The function is part of the type, so
// no pointer to it has to be stored.
template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};

/// The font files, opened on first use. They hold no game state, so they outlive the engine.
class FontLibrary {
public:
    static FontLibrary& Get() {
        static FontLibrary instance;
        return instance;
    }

    /// Null when the file is not installed.
    FT_Face Face(std::uint8_t file) {
        if (!opened[file]) {
            // Set before the attempt, so a file that cannot be opened is tried and logged once and
            // not for each character.
            opened[file] = true;
            FT_Face face = nullptr;
            if (FT_New_Face(library.get(), kFontFiles[file], 0, &face) == 0)
                faces[file].reset(face);
            else
                Log::Error("Cannot open the font {}", kFontFiles[file]);
        }
        return faces[file].get();
    }

    Glyph Find(std::uint8_t file, char32_t character) {
        // The result is kept under the font that was asked for, even if the fallback supplies it,
        // because whether it is thickened depends on that font.
        const auto [entry, isNew] = glyphs[file].try_emplace(character);
        if (isNew) {
            entry->second = Look(file, character);
            if (entry->second.index == 0) {
                entry->second = Look(kFallbackFile, character);
                // This relies on the order of Font: Bold and the entries after it are thickened,
                // Regular and Medium are not.
                entry->second.thickened = file >= static_cast<std::uint8_t>(Font::Bold);
            }
        }
        return entry->second;
    }

    Glyph Icon(std::string_view name) {
        const auto [entry, isNew] = icons.try_emplace(std::string(name));
        if (isNew) {
            constexpr auto file = static_cast<std::uint8_t>(Font::Icons);
            const FT_Face face = Face(file);
            // An icon counts as a full em wide. A name that is not found keeps index 0, and as the
            // entry stays in the map the error is logged once per name.
            entry->second = {face ? FT_Get_Name_Index(face, entry->first.c_str()) : 0, file, false, 1};
            if (entry->second.index == 0)
                Log::Error("There is no icon named {}", name);
        }
        return entry->second;
    }

private:
    FontLibrary() {
        FT_Library created = nullptr;
        FT_Init_FreeType(&created);
        library.reset(created);
    }

    Glyph Look(std::uint8_t file, char32_t character) {
        const FT_Face face = Face(file);
        const FT_UInt index = face ? FT_Get_Char_Index(face, character) : 0;
        FT_Fixed advance = 0;
        if (index == 0 || FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance) != 0)
            return {0, file, false, kMissingAdvanceEm};
        // Unscaled advances are in font units: 1024 in a font with 2048 units to the em gives 0.5.
        return {index, file, false, static_cast<float>(advance) / face->units_per_EM};
    }

    // Must stay above the faces: members are destroyed in reverse order, and the faces have to be
    // closed before the library that owns them.
    std::unique_ptr<FT_LibraryRec_, Releaser<FT_Done_FreeType>> library;
    std::array<std::unique_ptr<FT_FaceRec_, Releaser<FT_Done_Face>>, kFontFiles.size()> faces;
    std::array<bool, kFontFiles.size()> opened{};
    std::array<std::unordered_map<char32_t, Glyph>, kFontFiles.size()> glyphs;
    std::unordered_map<std::string, Glyph> icons;
};

FT_Pos ToSubpixels(float pixels) {
    return static_cast<FT_Pos>(pixels * kSubpixelsPerPixel);
}

} // namespace

Glyph FindGlyph(Font font, char32_t character) {
    return FontLibrary::Get().Find(static_cast<std::uint8_t>(font), character);
}

bool CanDraw(Font font, char32_t character) {
    return FindGlyph(font, character).index != 0;
}

Glyph FindIcon(std::string_view name) {
    return FontLibrary::Get().Icon(name);
}

// Gives an empty picture when the face is absent or FreeType reports an error.
Coverage RasterizeGlyph(Glyph glyph, float sizePixels, float shiftX) {
    const FT_Face face = FontLibrary::Get().Face(glyph.file);
    // The size is set on each call because all sizes of a font share one face. With a resolution
    // of 0 FreeType assumes 72 dots per inch, so a point equals a pixel.
    if (!face || FT_Set_Char_Size(face, 0, ToSubpixels(sizePixels), 0, 0) != 0 ||
        FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        return {};
    const FT_GlyphSlot slot = face->glyph;
    // The outline can be changed only between loading and rendering, since rendering replaces it
    // with a bitmap.
    if (glyph.thickened)
        FT_Outline_Embolden(&slot->outline, ToSubpixels(sizePixels * kThickeningEm));
    // Shifting the outline and not the finished bitmap lets the edge pixels show the fraction.
    FT_Outline_Translate(&slot->outline, ToSubpixels(shiftX), 0);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0)
        return {};

    const FT_Bitmap& bitmap = slot->bitmap;
    Coverage result{static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), slot->bitmap_left, slot->bitmap_top,
                    std::vector<std::uint8_t>(std::size_t{bitmap.width} * bitmap.rows)};
    // The slot's bitmap lasts only until the next load into this face, so it is copied out, row by
    // row because the pitch may differ from the width.
    for (int row = 0; row < result.height; ++row)
        std::copy_n(bitmap.buffer + row * bitmap.pitch, result.width, result.pixels.begin() + row * result.width);
    return result;
}

} // namespace fc::ui
