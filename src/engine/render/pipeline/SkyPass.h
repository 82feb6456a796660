#pragma once

#include "engine/render/Texture.h"
#include "engine/render/gl/Gl.h"

namespace fc {

struct Sky;
struct View;

/// Fills the pixels that nothing else has covered, above a line just under the horizon (the view's clear colour should
/// be the horizon's, for any crack in the ground below it).
class SkyPass {
public:
    SkyPass();

    void Render(const View& view, const Sky& sky) const;
    /// The clouds' noise, which also makes the puddles and ripples of wet roads.
    void BindNoise() const;

private:
    gl::Program programs[2]; ///< Without and with stars.
    Texture noise;
};

} // namespace fc
