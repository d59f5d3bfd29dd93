/*
 * Makes and deletes OpenGL objects of several kinds through one table of functions, and counts the
 * objects that hold a name. Ensure ties the name to the life of the current context, and Release
 * consults that life before it deletes anything.
 */
#include "engine/render/gl/GlObject.h"

#include "engine/render/Graphics.h"

#include <GLES3/gl3.h>

#include <stdexcept>

namespace engine {

namespace {

struct Operations {
    void (*make)(GLsizei, GLuint*);
    void (*remove)(GLsizei, const GLuint*);
};

// In the order of GlObject::Kind.
constexpr Operations OperationsByKind[] = {
    {glGenTextures, glDeleteTextures},
    {glGenBuffers, glDeleteBuffers},
    {glGenVertexArrays, glDeleteVertexArrays},
    {glGenFramebuffers, glDeleteFramebuffers},
    {glGenRenderbuffers, glDeleteRenderbuffers},
    {[](GLsizei, GLuint* name) { *name = glCreateProgram(); },
     [](GLsizei, const GLuint* name) { glDeleteProgram(*name); }},
};

} // namespace

bool GlObject::Ensure()
{
    if (Exists())
        return false;
    if (!Graphics::CanDraw())
        throw std::logic_error("there is no graphics device");
    // A name left from an ended context is still counted, so replacing it must not count it twice.
    const bool held = m_name != 0;
    OperationsByKind[static_cast<int>(m_kind)].make(1, &m_name);
    if (!held && m_name != 0)
        ++s_held;
    else if (held && m_name == 0)
        --s_held;
    m_context = Graphics::Get().GetLife();
    return true;
}

void GlObject::Release()
{
    // A name from an ended context is just forgotten, since the same number may mean another
    // object in a new one.
    if (Exists())
        OperationsByKind[static_cast<int>(m_kind)].remove(1, &m_name);
    if (m_name != 0)
        --s_held;
    m_name = 0;
    m_context = {};
}

} // namespace engine
