#pragma once

// Only source files and the renderer's private headers include this one.

#include <GLES3/gl3.h>

#include <string>
#include <utility>

namespace fc {
class Texture;
}

namespace fc::gl {

/// A number that differs for each context ever opened; 0 while there is none.
int CurrentContext();
void ContextOpened();
void ContextClosed();

enum class ObjectKind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };
GLuint CreateObject(ObjectKind kind);
void DeleteObject(ObjectKind kind, GLuint id);

/// Owns one GL object. It may outlive its context, which then has freed the object already.
template <ObjectKind kKind>
class Object {
public:
    Object() : id(CreateObject(kKind)), context(CurrentContext()) {}
    Object(Object&& other) noexcept : id(std::exchange(other.id, 0)), context(other.context) {}
    Object& operator=(Object&& other) noexcept {
        std::swap(id, other.id);
        std::swap(context, other.context);
        return *this;
    }
    ~Object() {
        if (id != 0 && context == CurrentContext())
            DeleteObject(kKind, id);
    }

    GLuint Id() const { return id; }

private:
    GLuint id;
    int context;
};

using Buffer = Object<ObjectKind::Buffer>;
using VertexArray = Object<ObjectKind::VertexArray>;
using TextureObject = Object<ObjectKind::Texture>;
using Framebuffer = Object<ObjectKind::Framebuffer>;
using Renderbuffer = Object<ObjectKind::Renderbuffer>;

class Program {
public:
    /// The sources leave out the version and precision lines. Throws std::runtime_error with the compiler's log.
    Program(const std::string& vertexSource, const std::string& fragmentSource);

    void Use() const { glUseProgram(object.Id()); }
    GLuint Id() const { return object.Id(); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(object.Id(), name); }

private:
    Object<ObjectKind::Program> object;
};

/// Binds the texture to a unit, uploading it first if need be, and gives its GL name. Alpha is straight.
GLuint BindTexture(const Texture& texture, int unit = 0);

} // namespace fc::gl
