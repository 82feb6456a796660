#pragma once

#include "engine/render/gl/Gl.h"

#include <list>
#include <optional>

namespace fc {

/// Somewhere off screen to draw: colour and depth.
class RenderTarget {
public:
    RenderTarget(int width, int height, bool multisampled);

    /// Makes it the place to draw to and read from, with its whole viewport.
    void Bind() const;
    /// Not for a multisampled target.
    void BindColor(int unit) const;
    /// Resolves or stretches the picture into a framebuffer, which stays bound.
    void CopyTo(GLuint destination, int destinationWidth, int destinationHeight) const;
    GLuint Id() const { return framebuffer.Id(); }

    const int width, height;
    const bool multisampled;

private:
    gl::Framebuffer framebuffer;
    gl::Renderbuffer depth;
    std::optional<gl::Renderbuffer> samples;
    gl::TextureObject color;
};

/// Keeps targets from frame to frame, so that each is made once.
class RenderTargetPool {
public:
    enum class Use { Scene, Samples, Reflection, Glow, GlowBlur, Output };

    /// Valid until Trim.
    RenderTarget& Get(Use use, int width, int height);
    /// Frees the targets that have gone unused for a while; call it once a frame.
    void Trim();

private:
    struct Entry {
        Entry(Use purpose, int width, int height) : use(purpose), target(width, height, purpose == Use::Samples) {}

        Use use;
        RenderTarget target;
        int idleFrames = 0;
    };
    std::list<Entry> entries;
};

/// Gives the bound 2D texture storage for one level, smooth filtering and the wrap mode.
void AllocateTexture(GLenum format, int width, int height, GLint wrap);

} // namespace fc
