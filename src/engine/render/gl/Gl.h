#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>

#include <map>
#include <span>
#include <utility>

/// Thin owners of OpenGL objects.
namespace Engine::Gl {

/// A name from one of the glGen functions, deleted with its owner.
template <auto Generate, auto Delete> class Name {
public:
    Name() { Generate(1, &id); }
    Name(const Name&) = delete;
    Name& operator=(const Name&) = delete;
    ~Name() { Delete(1, &id); }

    operator GLuint() const { return id; }

private:
    GLuint id = 0;
};

using TextureName = Name<glGenTextures, glDeleteTextures>;
using BufferName = Name<glGenBuffers, glDeleteBuffers>;
using ArrayName = Name<glGenVertexArrays, glDeleteVertexArrays>;
using FramebufferName = Name<glGenFramebuffers, glDeleteFramebuffers>;
using RenderbufferName = Name<glGenRenderbuffers, glDeleteRenderbuffers>;

/// Of the bound texture.
void SetSampling(GLint minify, GLint magnify, GLint wrap);
/// From the bound framebuffer, as it is stored.
Bitmap ReadPixels(glm::ivec2 size);

class Program {
public:
    /// The version and precision lines are added. Throws with the compiler's message.
    Program(const std::string& vertex, const std::string& fragment, const std::string& defines = "");
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    void Use() const { glUseProgram(id); }
    void Set(const char* name, int value) { glUniform1i(Location(name), value); }
    void Set(const char* name, float value) { glUniform1f(Location(name), value); }
    void Set(const char* name, Vec2 v) { glUniform2f(Location(name), v.x, v.y); }
    void Set(const char* name, Vec3 v) { glUniform3f(Location(name), v.x, v.y, v.z); }
    void Set(const char* name, Vec4 v) { glUniform4f(Location(name), v.x, v.y, v.z, v.w); }
    void Set(const char* name, Color c) { Set(name, Vec4(c.r, c.g, c.b, c.a)); }
    void Set(const char* name, const Mat4& m) { glUniformMatrix4fv(Location(name), 1, GL_FALSE, &m[0].x); }

private:
    GLint Location(const char* name);

    GLuint id;
    std::map<std::string_view, GLint> locations;
};

/// Indexed triangles on the GPU.
class Geometry {
public:
    /// Floats, or four normalised bytes where `floats` is 0.
    struct Attribute {
        int floats;
        std::size_t offset;
    };

    Geometry(std::size_t vertexSize, std::initializer_list<Attribute> attributes);

    template <class V>
    void Upload(const std::vector<V>& vertices, const std::vector<std::uint32_t>& indices, GLenum usage) {
        Upload(std::as_bytes(std::span(vertices)), std::as_bytes(std::span(indices)), usage);
    }
    void Draw(std::size_t firstIndex, std::size_t indexCount, FrameStats& stats) const;

private:
    void Upload(std::span<const std::byte> vertices, std::span<const std::byte> indices, GLenum usage);

    ArrayName array;
    BufferName vertexBuffer;
    BufferName indexBuffer;
};

/// A picture with a depth buffer to draw into, multisampled unless `samples` is 1.
class Target {
public:
    explicit Target(glm::ivec2 size, int samples = 4);

    glm::ivec2 Size() const { return size; }
    void Bind() const;
    /// Makes the texture hold what was drawn, and binds it for reading back.
    GLuint Resolve() const;

private:
    glm::ivec2 size;
    int samples;
    TextureName texture;
    RenderbufferName colorSamples;
    RenderbufferName depth;
    FramebufferName drawn;
    FramebufferName resolved;
};

/// Covers the viewport with the program in use, whose vertex shader is FullScreenVertex. Leaves culling off.
void DrawFullScreen(FrameStats& stats);
extern const char* const FullScreenVertex;

}  // namespace Engine::Gl
