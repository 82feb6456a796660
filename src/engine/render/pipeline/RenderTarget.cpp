/*
 * Makes, binds and copies off-screen targets, and pools them by use and size. A target gets depth
 * and either a multisampled colour buffer or a colour texture that can be sampled. Its storage is
 * fixed at construction, so a new size means a new target, and the pool drops the old one once it
 * has idled long enough.
 */
#include "engine/render/pipeline/RenderTarget.h"

namespace fc {
namespace {

constexpr int kSamples = 4;
constexpr int kKeptFrames = 8;

// Works on the bound framebuffer, so the constructor calls Bind first. Zero samples give plain
// storage.
void Attach(const gl::Renderbuffer& buffer, GLenum attachment, GLenum format, const RenderTarget& target) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, target.multisampled ? kSamples : 0, format, target.width,
                                     target.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
}

} // namespace

void AllocateTexture(GLenum format, int width, int height, GLint wrap) {
    glTexStorage2D(GL_TEXTURE_2D, 1, format, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

RenderTarget::RenderTarget(int pixelsWide, int pixelsHigh, bool withSamples)
    : width(pixelsWide), height(pixelsHigh), multisampled(withSamples) {
    Bind();
    Attach(depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, *this);
    if (multisampled) {
        Attach(samples.emplace(), GL_COLOR_ATTACHMENT0, GL_RGBA8, *this);
        return;
    }
    // AllocateTexture acts on whatever texture is bound, so this has to come first.
    BindColor(0);
    AllocateTexture(GL_RGBA8, width, height, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color.Id(), 0);
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, Id());
    glViewport(0, 0, width, height);
}

void RenderTarget::BindColor(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, color.Id());
}

void RenderTarget::CopyTo(GLuint destination, int destinationWidth, int destinationHeight) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, Id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    // Equal sizes copy pixel for pixel, others are smoothed. GL demands equal sizes when the
    // source is multisampled.
    glBlitFramebuffer(0, 0, width, height, 0, 0, destinationWidth, destinationHeight, GL_COLOR_BUFFER_BIT,
                      width == destinationWidth && height == destinationHeight ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, destination);
}

// Asking twice for the same use and size gives the same target, so the second user draws over the
// first one's picture. The list keeps earlier references valid while entries are added.
RenderTarget& RenderTargetPool::Get(Use use, int width, int height) {
    for (Entry& entry : entries) {
        if (entry.use == use && entry.target.width == width && entry.target.height == height) {
            entry.idleFrames = 0;
            return entry.target;
        }
    }
    return entries.emplace_back(use, width, height).target;
}

void RenderTargetPool::Trim() {
    // Get sets the count back to 0, so a target outlasts eight trims without use and the ninth
    // frees it.
    entries.remove_if([](Entry& entry) { return ++entry.idleFrames > kKeptFrames; });
}

} // namespace fc
