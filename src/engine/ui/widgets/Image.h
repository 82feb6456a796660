#pragma once

#include "engine/ui/Gradient.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"

namespace fc::ui {

/// A radius that makes any rectangle a circle or a pill.
inline constexpr float kRound = 1e5f;

/// A picture or an icon; with no sprite, a rounded rectangle of its colour, which stays sharp at any size.
class Image final : public Graphic {
public:
    enum class Fit { Stretch, Contain, Cover };
    enum class FillFrom { Left, Bottom, TopClockwise };

    Sprite sprite;
    Fit fit = Fit::Stretch; ///< For pictures. An icon is as large as the shorter side.
    /// Multiplies the colour.
    Gradient shade;
    float radius = 0;
    float borderWidth = 0;
    Gradient border;
    /// A shadow or glow that reaches this far outside.
    float haloReach = 0;
    Gradient halo;
    /// The part that shows, 0..1.
    float fillAmount = 1;
    FillFrom fillFrom = FillFrom::Left;

    void Draw(DrawList& list, const Box& box) override;

private:
    void DrawWhole(DrawList& list, const Box& box) const;
    void DrawPicture(DrawList& list, Box box) const;
    void DrawPie(DrawList& list, const Box& box) const;
};

} // namespace fc::ui
