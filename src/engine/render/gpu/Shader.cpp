/*
 * Builds a GLSL program when it is first used, and sets its uniforms through a cache of their
 * locations. Set writes to whichever program is current, so Use has to come before it. When
 * compiling or linking fails, the driver's log goes to Faults::Report and the code carries on.
 */
#include "engine/render/gpu/Shader.h"

#include <GLES3/gl3.h>

#include <array>

#include "engine/base/Fault.h"
#include "engine/base/Log.h"

namespace tiptoe {
namespace {

constexpr const char* kPreamble = R"(#version 300 es
precision highp float;
precision mediump sampler2DArray;
precision mediump sampler3D;
precision highp sampler2DShadow;
)";

using Message = std::array<char, 2048>;

void Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    // GLSL ES wants #version ahead of everything else, so the preamble goes in front of the
    // source.
    const char* texts[] = {kPreamble, source.c_str()};
    glShaderSource(shader, 2, texts, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        Message message{};
        glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
        Faults::Report("compiling a shader", message.data());
    }
    glAttachShader(program, shader);
    // Only marks the shader: GL keeps it for as long as it is attached to the program.
    glDeleteShader(shader);
}

}  // namespace

Shader::Shader(std::string vertexSource, std::string fragmentSource)
    : vertexSource(std::move(vertexSource)), fragmentSource(std::move(fragmentSource)) {}

void Shader::Use() {
    if (!program.Exists()) Link();
    glUseProgram(program.Name());
}

void Shader::Link() {
    // Locations belong to one linked program, so those of an earlier one cannot be kept.
    locations.clear();
    const GLuint name = program.Name();
    Attach(name, GL_VERTEX_SHADER, vertexSource);
    Attach(name, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(name);
    GLint linked = 0;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (linked) return;
    Message message{};
    glGetProgramInfoLog(name, message.size(), nullptr, message.data());
    Faults::Report("linking a shader", message.data());
}

int Shader::Location(const char* name) {
    for (const auto& [known, location] : locations) {
        // Compares addresses, not letters. The same name at two addresses just gets two entries.
        if (known == name) return location;
    }
    // A name the program lacks gives -1, which is cached as well; glUniform calls ignore it.
    return locations.emplace_back(name, glGetUniformLocation(program.Name(), name)).second;
}

void Shader::Set(const char* name, int value) { glUniform1i(Location(name), value); }
void Shader::Set(const char* name, float value) { glUniform1f(Location(name), value); }
void Shader::Set(const char* name, Vec2 value) { glUniform2fv(Location(name), 1, &value.x); }
void Shader::Set(const char* name, Vec3 value) { glUniform3fv(Location(name), 1, &value.x); }
void Shader::Set(const char* name, Vec4 value) { glUniform4fv(Location(name), 1, &value.x); }
void Shader::Set(const char* name, const Mat4& value) { glUniformMatrix4fv(Location(name), 1, GL_FALSE, &value[0].x); }

void Shader::Set(const char* name, std::span<const Vec4> values) {
    // An empty span has no first element to point at, so the uniform keeps its old values.
    if (!values.empty()) glUniform4fv(Location(name), static_cast<GLsizei>(values.size()), &values[0].x);
}

}  // namespace tiptoe
