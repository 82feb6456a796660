#pragma once

#include <memory>
#include <string>
#include <utility>

namespace fc {
class Texture;
}

namespace fc::ui {

/// What an Image shows: a picture, a glyph of the icon font, or neither.
struct Sprite {
    std::shared_ptr<const Texture> picture;
    std::string icon;

    Sprite() = default;
    template <class T>
    Sprite(std::shared_ptr<T> texture) : picture(std::move(texture)) {}
    /// The names are those of the icon font's style sheet, without the prefix: "gas-station".
    static Sprite Icon(std::string name) {
        Sprite sprite;
        sprite.icon = std::move(name);
        return sprite;
    }

    explicit operator bool() const { return picture || !icon.empty(); }
    bool operator==(const Sprite&) const = default;
};

} // namespace fc::ui
