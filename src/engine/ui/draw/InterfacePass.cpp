/*
 * Turns the interface's list of triangles into OpenGL draw calls, one for each batch.
 * InterfacePass::Draw keeps one Surface for the current graphics context and sets the fixed state
 * that flat, layered shapes need. The Surface has DrawCanvases fill its DrawList, uploads the
 * atlas's changed rows and the whole geometry, then walks the batches in order. Each batch picks
 * its shader, its texture and its blending. The DrawList and the GL objects live together, because
 * the atlas texture is only brought up to date by the rows changed since the last upload.
 */
#include "engine/ui/draw/InterfacePass.h"

#include "engine/core/Global.h"
#include "engine/core/Screen.h"
#include "engine/render/gl/Gl.h"
#include "engine/ui/draw/DrawCanvases.h"
#include "engine/ui/draw/DrawList.h"

#include <memory>

namespace fc::ui {
namespace {

// Pixels map to clip space with y upwards: with halfScreen.x at 960, x = 1440 gives 1440 / 960 - 1
// = 0.5.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform vec2 halfScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = uv;
    vColor = color;
    gl_Position = vec4(position / halfScreen - 1.0, 0.0, 1.0);
})";

// The expression may use vUv, vColor and source. A sampler uniform starts at 0, which is the
// texture unit that BindAtlas makes active.
gl::Program MakeProgram(const std::string& colorExpression) {
    return {kVertexShader, "in vec2 vUv; in vec4 vColor; uniform sampler2D source; out vec4 result;\n"
                           "void main() { result = " +
                               colorExpression + "; }"};
}

// Location 2 is left out, since a panel takes its colours from its gradient ends. Those and the
// shape are the same at every point of a panel, so they pass flat, while beyond and along must be
// interpolated. The fragment shader measures distance from beyond: with a radius of 8, a point at
// (6, 8) lies 10 - 8 = 2 texels outside the edge.
constexpr const char* kPanelVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 beyond;
layout(location = 3) in vec4 fillFrom;
layout(location = 4) in vec4 fillTo;
layout(location = 5) in vec4 borderFrom;
layout(location = 6) in vec4 borderTo;
layout(location = 7) in vec4 haloFrom;
layout(location = 8) in vec4 haloTo;
layout(location = 9) in vec3 along;
layout(location = 10) in vec3 shape;
uniform vec2 halfScreen;
out vec2 vBeyond;
out vec3 vAlong;
flat out vec4 vFillFrom, vFillTo, vBorderFrom, vBorderTo, vHaloFrom, vHaloTo;
flat out vec3 vShape;
void main() {
    vBeyond = beyond;
    vAlong = along;
    vFillFrom = fillFrom;
    vFillTo = fillTo;
    vBorderFrom = borderFrom;
    vBorderTo = borderTo;
    vHaloFrom = haloFrom;
    vHaloTo = haloTo;
    vShape = shape;
    gl_Position = vec4(position / halfScreen - 1.0, 0.0, 1.0);
})";

// The halo, the fill and the border in turn, as the atlas's corners would draw them, blended in one go.
constexpr const char* kPanelFragmentShader = R"(
in vec2 vBeyond;
in vec3 vAlong;
flat in vec4 vFillFrom, vFillTo, vBorderFrom, vBorderTo, vHaloFrom, vHaloTo;
flat in vec3 vShape; // radius, border width, 1 / halo reach
out vec4 result;
void main() {
    float outside = length(max(vBeyond, 0.0)) + min(max(vBeyond.x, vBeyond.y), 0.0) - vShape.x;
    float cover = clamp(0.5 - outside, 0.0, 1.0);
    float stroke = cover - clamp(0.5 - outside - vShape.y, 0.0, 1.0);
    float reach = clamp(1.0 - outside * vShape.z, 0.0, 1.0);
    vec4 haloColor = mix(vHaloFrom, vHaloTo, vAlong.z);
    vec4 fillColor = mix(vFillFrom, vFillTo, vAlong.x);
    vec4 borderColor = mix(vBorderFrom, vBorderTo, vAlong.y);
    float halo = haloColor.a * (1.0 - cover) * reach * reach * sqrt(reach);
    float fill = fillColor.a * cover;
    float border = borderColor.a * stroke;
    vec4 under = vec4(haloColor.rgb, 1.0) * halo;
    under = vec4(fillColor.rgb, 1.0) * fill + under * (1.0 - fill);
    result = vec4(borderColor.rgb, 1.0) * border + under * (1.0 - border);
})";

void SetAttribute(GLuint location, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Bytes are normalised, so that 255 reaches the shader as 1.0. The call records whichever
    // buffer is bound to GL_ARRAY_BUFFER at this moment, so that must be the vertex buffer.
    glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, sizeof(DrawList::Vertex),
                          reinterpret_cast<const void*>(offset));
}

/// Everything that belongs to one graphics context.
class Surface {
public:
    Surface() {
        glBindVertexArray(vertexArray.Id());
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Id());
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Id());
        SetAttribute(0, 2, GL_FLOAT, offsetof(DrawList::Vertex, x));
        SetAttribute(1, 2, GL_FLOAT, offsetof(DrawList::Vertex, u));
        SetAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(DrawList::Vertex, color));
        // Each end takes four bytes and a location of its own: end 2, where the border starts,
        // lies 8 bytes in and goes to location 5.
        for (GLuint end = 0; end < 6; ++end)
            SetAttribute(3 + end, 4, GL_UNSIGNED_BYTE, offsetof(DrawList::Vertex, ends) + end * 4);
        SetAttribute(9, 3, GL_FLOAT, offsetof(DrawList::Vertex, along));
        // Reads radius, stroke and inverseReach as one vec3, so these three must stay adjacent and
        // in this order in Vertex.
        SetAttribute(10, 3, GL_FLOAT, offsetof(DrawList::Vertex, radius));

        BindAtlas();
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, Atlas::kSidePixels, Atlas::kSidePixels);
        // The default filter for shrinking would take the nearest texel.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    }

    InterfacePass::Stats Draw() {
        DrawCanvases(list);
        // InterfacePass::Draw has just switched blending off, whereas this still holds the last
        // batch's mode from the frame before. Left stale, it would make SetBlending skip a change
        // that is needed.
        blending = Blending::Off;
        Upload();
        // Uniforms belong to their program, so each one needs its own copy.
        for (const gl::Program& program : programs) {
            program.Use();
            glUniform2f(program.Uniform("halfScreen"), Screen::Size().x / 2, Screen::Size().y / 2);
        }
        for (const DrawList::Batch& batch : list.Batches()) {
            SetBlending(batch);
            programs[static_cast<int>(batch.source)].Use();
            if (batch.source == DrawList::Source::Atlas)
                BindAtlas();
            else if (batch.picture)
                gl::BindTexture(*batch.picture);
            // The last argument is an offset in bytes into the bound index buffer: a first index
            // of 300 starts at byte 1200.
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(batch.firstIndex * sizeof(std::uint32_t)));
        }
        // Unbinding keeps later index buffer bindings from altering this vertex array.
        glBindVertexArray(0);
        glDisable(GL_BLEND);
        return {static_cast<int>(list.Batches().size()), static_cast<int>(list.Indices().size() / 3)};
    }

    const int context = gl::CurrentContext();

private:
    enum class Blending { Off, Straight, Premultiplied };

    // Touches GL only when the mode changes, which relies on nothing else changing the blend state
    // between batches.
    void SetBlending(const DrawList::Batch& batch) {
        const Blending wanted = !batch.blended                            ? Blending::Off
                                : batch.source == DrawList::Source::Panel ? Blending::Premultiplied
                                                                          : Blending::Straight;
        if (wanted == blending)
            return;
        if (wanted == Blending::Off)
            glDisable(GL_BLEND);
        else
            glEnable(GL_BLEND);
        // Alpha has factors of its own so that an opaque target stays opaque: a source alpha of
        // 0.5 over 1 gives 0.5 + 0.5 = 1, where the colour factors would give 0.75.
        if (wanted == Blending::Straight)
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        else if (wanted == Blending::Premultiplied)
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        blending = wanted;
    }

    void BindAtlas() const {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, atlasTexture.Id());
    }

    void Upload() {
        // The range excludes its end: rows 10 to 14 upload four rows, read from 10 * kSidePixels
        // bytes into the atlas. An empty range uploads nothing.
        if (const auto [first, end] = list.GetAtlas().TakeChangedRows(); first < end) {
            BindAtlas();
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, Atlas::kSidePixels, end - first, GL_RED, GL_UNSIGNED_BYTE,
                            list.GetAtlas().Pixels().data() + first * Atlas::kSidePixels);
        }
        // The index buffer's binding is part of the vertex array, so this must come before the
        // indices are uploaded. The binding of GL_ARRAY_BUFFER is not, hence the line below.
        glBindVertexArray(vertexArray.Id());
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Id());
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(list.Vertices()).size_bytes()),
                     list.Vertices().data(), GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(list.Indices()).size_bytes()),
                     list.Indices().data(), GL_STREAM_DRAW);
    }

    DrawList list;
    /// In the order of DrawList::Source. Pictures lean to the sharper mipmap level.
    gl::Program programs[4] = {MakeProgram("vec4(vColor.rgb, vColor.a * texture(source, vUv).r)"),
                               MakeProgram("vColor * texture(source, vUv, -0.6)"),
                               MakeProgram("vColor"),
                               {kPanelVertexShader, kPanelFragmentShader}};
    Blending blending = Blending::Off;
    gl::VertexArray vertexArray;
    gl::Buffer vertexBuffer;
    gl::Buffer indexBuffer;
    gl::TextureObject atlasTexture;
};

} // namespace

InterfacePass::Stats InterfacePass::Draw(int widthPixels, int heightPixels) {
    auto& surface = Global<std::unique_ptr<Surface>>();
    // Vertex arrays are not shared between contexts, so a change of context needs a new Surface.
    // Its DrawList and atlas start afresh with it.
    if (!surface || surface->context != gl::CurrentContext())
        surface = std::make_unique<Surface>();

    glViewport(0, 0, widthPixels, heightPixels);
    // Every vertex has a depth of 0, so the order of drawing alone decides what lies on top.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    return surface->Draw();
}

} // namespace fc::ui
