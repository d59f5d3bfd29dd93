/*
 * Compiles and links a pair of shader stages and sets their uniforms by name. Use does the
 * building when the context has no program yet, so it comes before any setter. Link fills the
 * table of uniform locations that the setters look names up in.
 */
#include "engine/render/gl/Program.h"

#include "engine/render/DrawKit.h"

#include <GLES3/gl3.h>

#include <array>
#include <stdexcept>

namespace engine {

namespace {

constexpr const char* Preamble = "#version 300 es\nprecision highp float;\n";

using Message = std::array<char, 1024>;

void AttachStage(GLuint program, GLenum stage, const std::string& source)
{
    const GLuint shader = glCreateShader(stage);
    // OpenGL joins the two texts in this order, and the version line has to come first.
    const char* const texts[] = {Preamble, source.c_str()};
    glShaderSource(shader, std::size(texts), texts, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    Message message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    // Attached before the result is checked, so that a shader that fails goes with the program
    // when Use releases it.
    glAttachShader(program, shader);
    // It goes when the program does.
    glDeleteShader(shader);
    if (!compiled)
        throw std::runtime_error(std::string("a shader does not compile: ") + message.data());
}

} // namespace

Program::Program(std::string vertexSource, std::string fragmentSource)
    : m_vertexSource(std::move(vertexSource)), m_fragmentSource(std::move(fragmentSource))
{}

void Program::Use()
{
    if (m_program.Ensure()) {
        try {
            Link();
        } catch (...) {
            // Without this the unlinked program would count as existing, and the next Use would
            // skip the building and the error.
            m_program.Release();
            throw;
        }
    }
    glUseProgram(m_program.Name());
}

void Program::Link()
{
    const GLuint program = m_program.Name();
    AttachStage(program, GL_VERTEX_SHADER, m_vertexSource);
    AttachStage(program, GL_FRAGMENT_SHADER, m_fragmentSource);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    Message text{};
    if (!linked) {
        glGetProgramInfoLog(program, text.size(), nullptr, text.data());
        throw std::runtime_error(std::string("a shader does not link: ") + text.data());
    }

    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    // Locations belong to one linked program, and a new context brings a new one.
    m_locations.clear();
    for (GLint i = 0; i < count; ++i) {
        GLint size = 0;
        GLenum type = 0;
        // An array is reported with its first element, as in "name[0]", and has to be set under
        // that name.
        glGetActiveUniform(program, i, text.size(), nullptr, &size, &type, text.data());
        m_locations[text.data()] = glGetUniformLocation(program, text.data());
    }
}

int Program::Location(std::string_view uniform) const
{
    const auto found = m_locations.find(uniform);
    // OpenGL ignores a uniform set at location -1, which is how the setters pass over unknown
    // names.
    return found == m_locations.end() ? -1 : found->second;
}

void Program::Set(std::string_view uniform, float value)
{
    glUniform1f(Location(uniform), value);
}

void Program::Set(std::string_view uniform, const Vec2& value)
{
    glUniform2fv(Location(uniform), 1, &value.x);
}

void Program::Set(std::string_view uniform, const Vec3& value)
{
    glUniform3fv(Location(uniform), 1, &value.x);
}

void Program::Set(std::string_view uniform, const Vec4& value)
{
    glUniform4fv(Location(uniform), 1, &value.x);
}

void Program::Set(std::string_view uniform, const Mat4& value)
{
    // The matrix lies in memory column by column, as OpenGL expects it, so it is not transposed.
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0].x);
}

void Program::SetTexture(std::string_view uniform, int unit, const Texture* texture)
{
    // Looked up before binding, so a sampler that the program lacks leaves the texture unit as it
    // was.
    const int location = Location(uniform);
    if (location < 0)
        return;
    (texture ? *texture : DrawKit::Get().White()).Bind(unit);
    glUniform1i(location, unit);
}

} // namespace engine
