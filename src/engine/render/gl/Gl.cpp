/*
 * Builds shader programs, fills and draws indexed triangle buffers, and sets up framebuffers that
 * may be multisampled. The code works through GL's current bindings, so order matters: a program
 * must be in use before its uniforms are set, and a target bound before anything is drawn into it.
 * Resolve then yields the target's texture and leaves its framebuffer bound for ReadPixels. Draws
 * add their counts to the FrameStats they are given.
 */
#include "engine/render/gl/Gl.h"

namespace Engine::Gl {

namespace {

/// Where GL's calls take a pointer into memory, they read an offset into the bound buffer.
const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): the form GL asks for
}

void Attach(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    char log[1024] = "";
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glAttachShader(program, shader);
    // This only flags the shader: GL keeps it while it is attached, so the program can still link.
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error(std::string("a shader does not compile: ") + log);
}

void AttachStorage(GLuint buffer, GLenum attachment, GLenum format, glm::ivec2 size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    // Zero asks for ordinary storage, so that the depth buffer of a one-sample Target matches its
    // plain texture.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

}  // namespace

// Vertices 0, 1 and 2 get uv (0,0), (2,0) and (0,2), hence corners (-1,-1), (3,-1) and (-1,3): one
// triangle overhanging the screen, with uv running from 0 to 1 over the visible part. Its depth is
// the far plane, so over a buffer cleared to 1 the depth test must let equal values pass.
const char* const FullScreenVertex = R"(
out vec2 uv;
void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(uv * 2.0 - 1.0, 1.0, 1.0);
})";

void SetSampling(GLint minify, GLint magnify, GLint wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

Bitmap ReadPixels(glm::ivec2 size) {
    Bitmap bitmap(size.x, size.y);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return bitmap;
}

Program::Program(const std::string& vertex, const std::string& fragment, const std::string& defines)
    : id(glCreateProgram()) {
    // GLSL wants the version line first, so the defines follow it. They must end in a newline, or
    // the shader's text would run on from them.
    const std::string head =
        "#version 300 es\nprecision highp float;\nprecision highp sampler2DShadow;\n"
        "precision highp sampler2D;\n" +
        defines;
    Attach(id, GL_VERTEX_SHADER, head + vertex);
    Attach(id, GL_FRAGMENT_SHADER, head + fragment);
    glLinkProgram(id);
    GLint linked = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error("a shader program does not link");
}

Program::~Program() { glDeleteProgram(id); }

// Asks GL once per name and keeps the answer, even the -1 for a uniform the program lacks, which
// glUniform ignores. The keys are views, so a name's characters must outlive the program, as
// literals do.
GLint Program::Location(const char* name) {
    const auto [entry, isNew] = locations.try_emplace(name);
    if (isNew) entry->second = glGetUniformLocation(id, name);
    return entry->second;
}

Geometry::Geometry(std::size_t vertexSize, std::initializer_list<Attribute> attributes) {
    glBindVertexArray(array);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    GLuint location = 0;
    for (const auto& [floats, offset] : attributes) {
        glEnableVertexAttribArray(location);
        // Locations count up from 0 in list order. Bytes are scaled, so 255 arrives as 1.0.
        glVertexAttribPointer(location++, floats ? floats : 4, floats ? GL_FLOAT : GL_UNSIGNED_BYTE, !floats,
                              GLsizei(vertexSize), BufferOffset(offset));
    }
}

void Geometry::Upload(std::span<const std::byte> vertices, std::span<const std::byte> indices, GLenum usage) {
    glBindVertexArray(array);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size()), vertices.data(), usage);
    // The vertex array bound above remembers the index buffer from the constructor.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size()), indices.data(), usage);
}

void Geometry::Draw(std::size_t firstIndex, std::size_t indexCount, FrameStats& stats) const {
    if (indexCount == 0) return;
    glBindVertexArray(array);
    // The offset is in bytes: index 6 starts at 24.
    glDrawElements(GL_TRIANGLES, GLsizei(indexCount), GL_UNSIGNED_INT, BufferOffset(firstIndex * sizeof(GLuint)));
    ++stats.drawCalls;
    stats.triangles += int(indexCount / 3);
}

Target::Target(glm::ivec2 size, int samples) : size(size), samples(samples) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    SetSampling(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, resolved);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);

    // Selects the framebuffer that the storage below is attached to.
    Bind();
    if (samples > 1) AttachStorage(colorSamples, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
    AttachStorage(depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, samples);
}

void Target::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, samples > 1 ? drawn : resolved);
    glViewport(0, 0, size.x, size.y);
}

GLuint Target::Resolve() const {
    if (samples > 1) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, drawn);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved);
        // GL requires equal rectangles when the source is multisampled.
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, resolved);
    return texture;
}

void DrawFullScreen(FrameStats& stats) {
    // The pass before may have left culling on, with either winding in front.
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats.drawCalls;
    ++stats.triangles;
}

}  // namespace Engine::Gl
