#include "engine/render/gl/Gl.h"

#include "engine/render/Quality.h"
#include "engine/render/Texture.h"

#include <stdexcept>

namespace fc::gl {
namespace {

int currentContext = 0;
int contextsOpened = 0;

constexpr const char* kPreamble = "#version 300 es\n"
                                  "precision highp float;\n"
                                  "precision highp int;\n"
                                  "precision highp sampler2D;\n"
                                  "precision highp sampler2DArray;\n"
                                  "precision highp sampler2DShadow;\n"
                                  "precision highp samplerCube;\n";
constexpr GLsizei kLogLength = 2048;

void Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* pieces[] = {source.starts_with("#version") ? "" : kPreamble, source.c_str()};
    glShaderSource(shader, 2, pieces, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    char log[kLogLength] = {};
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    glGetShaderInfoLog(shader, kLogLength, nullptr, log);
    glAttachShader(program, shader);
    glDeleteShader(shader);
    if (!compiled)
        throw std::runtime_error(std::string("A shader does not compile: ") + log);
}

struct GpuTexture : GpuObject {
    TextureObject name;
    GLint minFilter = 0;
};

GLenum TargetOf(const Texture& texture) {
    switch (texture.GetKind()) {
        case Texture::Kind::Array: return GL_TEXTURE_2D_ARRAY;
        case Texture::Kind::Cube: return GL_TEXTURE_CUBE_MAP;
        default: return GL_TEXTURE_2D;
    }
}

void Upload(const Texture& texture, GLenum target) {
    const auto& layers = texture.Layers();
    const int width = texture.Width(), height = texture.Height(), count = static_cast<int>(layers.size());
    const auto pixels = [&](int layer) { return layer < count ? layers[layer].Data() : nullptr; };
    if (target == GL_TEXTURE_2D_ARRAY) {
        glTexImage3D(target, 0, GL_RGBA8, width, height, count, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        for (int layer = 0; layer < count; ++layer)
            glTexSubImage3D(target, 0, 0, 0, layer, width, height, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixels(layer));
    } else if (target == GL_TEXTURE_CUBE_MAP) {
        for (int face = 0; face < 6; ++face)
            glTexImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, 0, GL_RGBA8, width, height, 0, GL_RGBA,
                         GL_UNSIGNED_BYTE, pixels(face));
    } else {
        glTexImage2D(target, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels(0));
    }

    const TextureOptions& options = texture.Options();
    for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(target, axis, options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, options.smooth ? GL_LINEAR : GL_NEAREST);
    if (options.mipmaps)
        glGenerateMipmap(target);
}

GLint MinFilterOf(const TextureOptions& options) {
    if (!options.mipmaps)
        return options.smooth ? GL_LINEAR : GL_NEAREST;
    if (!options.smooth)
        return GL_NEAREST_MIPMAP_NEAREST;
    return Quality::Preset().blendMipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
}

} // namespace

int CurrentContext() {
    return currentContext;
}

void ContextOpened() {
    currentContext = ++contextsOpened;
}

void ContextClosed() {
    currentContext = 0;
}

GLuint CreateObject(ObjectKind kind) {
    GLuint id = 0;
    switch (kind) {
        case ObjectKind::Buffer: glGenBuffers(1, &id); break;
        case ObjectKind::VertexArray: glGenVertexArrays(1, &id); break;
        case ObjectKind::Texture: glGenTextures(1, &id); break;
        case ObjectKind::Framebuffer: glGenFramebuffers(1, &id); break;
        case ObjectKind::Renderbuffer: glGenRenderbuffers(1, &id); break;
        case ObjectKind::Program: id = glCreateProgram(); break;
    }
    return id;
}

void DeleteObject(ObjectKind kind, GLuint id) {
    switch (kind) {
        case ObjectKind::Buffer: glDeleteBuffers(1, &id); break;
        case ObjectKind::VertexArray: glDeleteVertexArrays(1, &id); break;
        case ObjectKind::Texture: glDeleteTextures(1, &id); break;
        case ObjectKind::Framebuffer: glDeleteFramebuffers(1, &id); break;
        case ObjectKind::Renderbuffer: glDeleteRenderbuffers(1, &id); break;
        case ObjectKind::Program: glDeleteProgram(id); break;
    }
}

Program::Program(const std::string& vertexSource, const std::string& fragmentSource) {
    Attach(Id(), GL_VERTEX_SHADER, vertexSource);
    Attach(Id(), GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(Id());
    GLint linked = 0;
    glGetProgramiv(Id(), GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[kLogLength] = {};
        glGetProgramInfoLog(Id(), kLogLength, nullptr, log);
        throw std::runtime_error(std::string("A shader does not link: ") + log);
    }
}

GLuint BindTexture(const Texture& texture, int unit) {
    auto& copy = texture.gpu.Get<GpuTexture>(CurrentContext());
    const GLenum target = TargetOf(texture);
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(target, copy.name.Id());
    if (std::exchange(texture.gpu.stale, false))
        Upload(texture, target);
    if (const GLint filter = MinFilterOf(texture.Options()); filter != copy.minFilter) {
        glTexParameteri(target, GL_TEXTURE_MIN_FILTER, filter);
        copy.minFilter = filter;
    }
    return copy.name.Id();
}

} // namespace fc::gl
