#include "engine/ui/draw/InterfacePass.h"

#include "engine/core/Global.h"
#include "engine/core/Screen.h"
#include "engine/render/gl/Gl.h"
#include "engine/ui/draw/DrawCanvases.h"
#include "engine/ui/draw/DrawList.h"

#include <memory>

namespace fc::ui {
namespace {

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

gl::Program MakeProgram(const std::string& colorExpression) {
    return {kVertexShader, "in vec2 vUv; in vec4 vColor; uniform sampler2D source; out vec4 result;\n"
                           "void main() { result = " +
                               colorExpression + "; }"};
}

void SetAttribute(GLuint location, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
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

        BindAtlas();
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, Atlas::kSidePixels, Atlas::kSidePixels);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    }

    InterfacePass::Stats Draw() {
        DrawCanvases(list);
        Upload();
        for (const gl::Program& program : programs) {
            program.Use();
            glUniform2f(program.Uniform("halfScreen"), Screen::Size().x / 2, Screen::Size().y / 2);
        }
        for (const DrawList::Batch& batch : list.Batches()) {
            programs[static_cast<int>(batch.source)].Use();
            if (batch.source == DrawList::Source::Atlas)
                BindAtlas();
            else if (batch.picture)
                gl::BindTexture(*batch.picture);
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(batch.firstIndex * sizeof(std::uint32_t)));
        }
        glBindVertexArray(0);
        return {static_cast<int>(list.Batches().size()), static_cast<int>(list.Indices().size() / 3)};
    }

    const int context = gl::CurrentContext();

private:
    void BindAtlas() const {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, atlasTexture.Id());
    }

    void Upload() {
        if (const auto [first, end] = list.GetAtlas().TakeChangedRows(); first < end) {
            BindAtlas();
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, Atlas::kSidePixels, end - first, GL_RED, GL_UNSIGNED_BYTE,
                            list.GetAtlas().Pixels().data() + first * Atlas::kSidePixels);
        }
        glBindVertexArray(vertexArray.Id());
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Id());
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(list.Vertices()).size_bytes()),
                     list.Vertices().data(), GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(list.Indices()).size_bytes()),
                     list.Indices().data(), GL_STREAM_DRAW);
    }

    DrawList list;
    /// In the order of DrawList::Source. Pictures lean to the sharper mipmap level.
    gl::Program programs[3] = {MakeProgram("vec4(vColor.rgb, vColor.a * texture(source, vUv).r)"),
                               MakeProgram("vColor * texture(source, vUv, -0.6)"), MakeProgram("vColor")};
    gl::VertexArray vertexArray;
    gl::Buffer vertexBuffer;
    gl::Buffer indexBuffer;
    gl::TextureObject atlasTexture;
};

} // namespace

InterfacePass::Stats InterfacePass::Draw(int widthPixels, int heightPixels) {
    auto& surface = Global<std::unique_ptr<Surface>>();
    if (!surface || surface->context != gl::CurrentContext())
        surface = std::make_unique<Surface>();

    glViewport(0, 0, widthPixels, heightPixels);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    const Stats stats = surface->Draw();
    glDisable(GL_BLEND);
    return stats;
}

} // namespace fc::ui
