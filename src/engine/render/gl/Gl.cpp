/*
 * Creates and deletes GL objects, builds shader programs and puts textures on the GPU. BindTexture
 * is the way in for textures: it finds the current context's copy, binds it, uploads the pixels
 * when they are stale and sets the minifying filter. The number kept by ContextOpened and
 * ContextClosed selects that copy, so both have to be called as windows come and go. Apart from
 * that number and the release switch, the functions here need a current GL context.
 */
#include "engine/render/gl/Gl.h"

#include "engine/core/Log.h"
#include "engine/render/Quality.h"
#include "engine/render/Texture.h"

#include <stdexcept>

namespace fc::gl {
namespace {

// Zero means that no context is open. Numbers come from contextsOpened and are not reused: after
// context 1 closes the next one is 2, so copies filed under 1 do not match it.
int currentContext = 0;
int contextsOpened = 0;
// Off until the program allows it; until then Texture::Uploaded keeps the pixels.
bool cpuCopiesReleasable = false;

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
    // GLSL accepts #version only at the start, so a source that brings its own gets no preamble.
    const char* pieces[] = {source.starts_with("#version") ? "" : kPreamble, source.c_str()};
    glShaderSource(shader, 2, pieces, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    char log[kLogLength] = {};
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    glGetShaderInfoLog(shader, kLogLength, nullptr, log);
    glAttachShader(program, shader);
    // An attached shader is only marked for deletion and lives on while the program holds it. Done
    // before the check, so that it also happens when a failed compile throws.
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

/// The level below, made on the processor: a driver's own mipmaps can cost a software renderer a tenth of a second
/// to set up for each new size, which the player would wait for on the first frame of a city.
std::vector<Bitmap> NextLevel(const std::vector<Bitmap>& level) {
    std::vector<Bitmap> next;
    next.reserve(level.size());
    for (const Bitmap& picture : level)
        next.push_back(picture.Halved());
    return next;
}

void UploadLevel(GLenum target, int level, int width, int height, const std::vector<Bitmap>& layers, int count) {
    // Null makes GL reserve the storage without filling it, as for render textures, which have no
    // layers.
    const auto pixels = [&](int layer) -> const void* {
        return layer < std::ssize(layers) ? layers[layer].Data() : nullptr;
    };
    if (target == GL_TEXTURE_2D_ARRAY) {
        glTexImage3D(target, level, GL_RGBA8, width, height, count, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        for (int layer = 0; layer < std::ssize(layers); ++layer)
            glTexSubImage3D(target, level, 0, 0, layer, width, height, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixels(layer));
    } else if (target == GL_TEXTURE_CUBE_MAP) {
        for (int face = 0; face < 6; ++face)
            glTexImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, level, GL_RGBA8, width, height, 0, GL_RGBA,
                         GL_UNSIGNED_BYTE, pixels(face));
    } else {
        glTexImage2D(target, level, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels(0));
    }
}

// Works on the texture bound to the target, so BindTexture has to bind it first.
void Upload(const Texture& texture, GLenum target) {
    if (texture.PixelsReleased())
        Log::Error("A texture of {} x {} is wanted in a second GL context but kept no pixels; set keepPixels",
                   texture.Width(), texture.Height());
    const std::vector<Bitmap>& layers = texture.Layers();
    const int count = target == GL_TEXTURE_2D_ARRAY ? static_cast<int>(layers.size()) : 1;
    UploadLevel(target, 0, texture.Width(), texture.Height(), layers, count);

    const TextureOptions& options = texture.Options();
    for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(target, axis, options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, options.smooth ? GL_LINEAR : GL_NEAREST);
    if (options.mipmaps && !layers.empty() && target != GL_TEXTURE_CUBE_MAP) {
        int width = texture.Width(), height = texture.Height(), level = 0;
        // Each level halves both sides, down to 1 at the least: 8 x 2 gives 4 x 1, 2 x 1 and 1 x 1
        // as levels 1 to 3.
        for (std::vector<Bitmap> smaller = NextLevel(layers); width > 1 || height > 1; smaller = NextLevel(smaller)) {
            width = std::max(1, width / 2);
            height = std::max(1, height / 2);
            UploadLevel(target, ++level, width, height, smaller, count);
        }
    } else if (options.mipmaps) {
        // With no pictures to halve, or for a cube map, the driver makes the levels.
        glGenerateMipmap(target);
    }
    // Comes last because it can empty the list that `layers` refers to.
    texture.Uploaded();
}

GLint MinFilterOf(const TextureOptions& options) {
    // A mipmap filter on a texture without the smaller levels would leave it incomplete, and it
    // would sample as black.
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

// GL numbers each kind of object separately, so an id means nothing without its kind and
// DeleteObject must be given the same one.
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
    // The flag is cleared as it is read, so later binds skip the upload until it is set again.
    if (std::exchange(texture.gpu.stale, false))
        Upload(texture, target);
    // Checked on every bind, since the filter depends on the current quality preset and not only
    // on the texture. minFilter starts at 0, which is no GL filter, so a new copy gets one on its
    // first bind.
    if (const GLint filter = MinFilterOf(texture.Options()); filter != copy.minFilter) {
        glTexParameteri(target, GL_TEXTURE_MIN_FILTER, filter);
        copy.minFilter = filter;
    }
    return copy.name.Id();
}

} // namespace fc::gl

namespace fc {

// Takes effect at the next upload; textures already uploaded keep their pixels until they are
// uploaded again.
void AllowReleasingCpuCopies(bool allowed) {
    gl::cpuCopiesReleasable = allowed;
}

bool CpuCopiesReleasable() {
    return gl::cpuCopiesReleasable;
}

} // namespace fc
