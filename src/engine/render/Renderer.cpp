/*
 * Runs a frame from the cameras' textures to the finished picture. BeginFrame prepares the
 * renderers and draws the requested and texture cameras, since the main view may show their
 * results; DrawFinished then draws one camera into the window or, for Capture, into a pooled
 * target. Scene drawing, glow and edge smoothing share the pool's targets, so a picture must be
 * used before the next one is drawn.
 */
#include "engine/render/Renderer.h"

#include "engine/core/FreedMemory.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Quality.h"
#include "engine/render/effects/GlowEffect.h"
#include "engine/render/pipeline/PassClock.h"
#include "engine/render/pipeline/PostPass.h"
#include "engine/render/pipeline/ScenePass.h"
#include "engine/scene/GameObject.h"

#include <stdexcept>

namespace fc {
namespace {

using Use = RenderTargetPool::Use;

bool DrawsInSoftware() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

int Scaled(int pixels) {
    return Quality::RenderPixels(pixels);
}

} // namespace

class Renderer::Pipeline {
public:
    /// Draws all that the window's view depends on.
    void BeginFrame() {
        stats = {};
        pool.Trim();
        // Clears obey the scissor and the depth mask, so state left by earlier drawing could spoil
        // them.
        glDisable(GL_SCISSOR_TEST);
        glDepthMask(GL_TRUE);
        PassClock::Mark("outside");
        for (MeshRenderer* renderer : MeshRenderer::All())
            renderer->Prepare();
        scene.BeginFrame();
        PassClock::Mark("prepare");

        for (const Camera::Request& request : Camera::TakeRequests()) {
            if (!request.camera)
                continue;
            // An empty face mask asks for the camera's own texture; otherwise the cube map is
            // drawn if it still exists.
            if (request.faceMask == 0)
                DrawIntoTexture(*request.camera);
            else if (const auto cubeMap = request.cubeMap.lock())
                scene.RenderCubeMap(View::Of(*request.camera, 1, 1), *cubeMap, request.faceMask);
        }
        for (const Camera* camera : Camera::All())
            DrawIntoTexture(*camera);
        PassClock::Mark("cameras");
    }

    /// The camera's view with render scale, anti-aliasing and glow. `beforeOutput` is called before output is bound.
    void DrawFinished(const Camera& camera, GLuint output, int width, int height,
                      const std::function<void()>& beforeOutput) {
        const AntiAliasing antiAliasing = AntiAliasingFor(camera);
        const auto* glow = camera.Owner().GetComponent<GlowEffect>();
        const bool glowing = glow && glow->IsActiveAndEnabled();
        const View view = View::Of(camera, Scaled(width), Scaled(height));
        // With no effect to add and no scaling, the scene goes straight to the output and the
        // scene pass is handed the callback. Any one of the conditions failing means a detour
        // through an offscreen picture.
        if (antiAliasing == AntiAliasing::None && !glowing && view.width == width && view.height == height)
            return scene.Render(view, output, beforeOutput);

        const RenderTarget& picture = DrawOffscreen(view, antiAliasing == AntiAliasing::Multisample);
        if (glowing)
            post.AddGlow(picture, *glow, pool);
        PassClock::Mark("glow");
        // Called as late as possible: the offscreen work is done and the output is about to be
        // written.
        if (beforeOutput)
            beforeOutput();
        if (antiAliasing != AntiAliasing::Edges) {
            picture.CopyTo(output, width, height);
            return PassClock::Mark("copy");
        }
        glBindFramebuffer(GL_FRAMEBUFFER, output);
        // The viewport has the output's size, not the picture's, so this pass also scales: at a
        // render scale of 0.9, a picture 1440 wide fills 1600.
        glViewport(0, 0, width, height);
        post.SmoothEdges(picture);
        PassClock::Mark("edges");
    }

    RenderStats stats;
    RenderTargetPool pool;

private:
    AntiAliasing AntiAliasingFor(const Camera& camera) const {
        constexpr int kHighLevel = 2;
        // Matters for software drawing, where the High and Ultra presets would choose Edges; the
        // hardware presets already multisample there.
        if (camera.finestEdges && Quality::Level() >= kHighLevel)
            return AntiAliasing::Multisample;
        return software ? Quality::Preset().softwareAntiAliasing : Quality::Preset().hardwareAntiAliasing;
    }

    const RenderTarget& DrawOffscreen(const View& view, bool multisampled) {
        const RenderTarget& picture = pool.Get(Use::Scene, view.width, view.height);
        const RenderTarget& target = multisampled ? pool.Get(Use::Samples, view.width, view.height) : picture;
        scene.Render(view, target.Id());
        // Resolves the samples into the plain picture, which later steps can read as an ordinary
        // image.
        if (multisampled)
            target.CopyTo(picture.Id(), view.width, view.height);
        return picture;
    }

    /// Drawn aside and copied, so a camera may see its own texture.
    void DrawIntoTexture(const Camera& camera) {
        if (!camera.targetTexture)
            return;
        const RenderTexture& texture = *camera.targetTexture;
        View view = View::Of(camera, texture.Width(), texture.Height());
        // GL keeps the bottom row first, while texture coordinates here start at the top left, so
        // the view itself is drawn the other way up.
        view.topRowFirst = true;
        view.rough = texture.rough;
        DrawOffscreen(view, texture.antiAliased);
        gl::BindTexture(texture);
        // Reads from whichever framebuffer is bound for reading, so it relies on DrawOffscreen
        // leaving the finished picture bound.
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, view.width, view.height);
    }

    // Built from the pool and the stats, which must therefore stay declared above it.
    ScenePass scene{pool, stats};
    PostPass post;
    const bool software = DrawsInSoftware();
};

Renderer::Renderer() {
    // Checked before the pipeline is built, because its members already query GL as they are
    // initialised.
    if (gl::CurrentContext() == 0)
        throw std::logic_error("The renderer needs an open window");
    pipeline = std::make_unique<Pipeline>();
}

// Defined here, where Pipeline is a complete type, as the unique_ptr needs to delete it.
Renderer::~Renderer() = default;

void Renderer::DrawFrame(int width, int height, const std::function<void()>& beforeWindow) {
    pipeline->BeginFrame();
    bool touched = false;
    const auto touchWindow = [&] {
        // The flag lets the pipeline and this method both call it while beforeWindow runs once.
        if (!std::exchange(touched, true) && beforeWindow)
            beforeWindow();
    };
    const Camera* camera = Camera::Main();
    if (camera && width > 0 && height > 0)
        pipeline->DrawFinished(*camera, 0, width, height, touchWindow);
    // Covers the frames in which DrawFinished did not run: no main camera, or a window without
    // area.
    touchWindow();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glBindVertexArray(0);
    glActiveTexture(GL_TEXTURE0);
    if (!camera) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // The CPU copies of what this frame uploaded are gone.
    FreedMemory::ReturnIfMuch();
}

Bitmap Renderer::Capture(Camera& camera, int width, int height) {
    pipeline->BeginFrame();
    // Output is a separate use from Scene and Samples, so DrawFinished does not draw its
    // intermediate pictures over it.
    const RenderTarget& output = pipeline->pool.Get(Use::Output, width, height);
    pipeline->DrawFinished(camera, output.Id(), width, height, {});
    Bitmap picture(width, height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.Data());
    // glReadPixels delivers the bottom row first.
    picture.FlipVertically();
    return picture;
}

const RenderStats& Renderer::Stats() const {
    return pipeline->stats;
}

} // namespace fc
