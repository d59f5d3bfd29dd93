#pragma once

#include "engine/base/Handle.h"

namespace engine {

// Owns the name of an OpenGL object. It may outlive the context, and is then empty again.
class GlObject {
public:
    enum class Kind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Program };

    explicit GlObject(Kind kind) : m_kind(kind) {}
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;
    ~GlObject() { Release(); }

    bool Exists() const { return m_context.IsAlive(); }
    // Makes the object unless it is there. True when it is new.
    bool Ensure();
    void Release();
    unsigned Name() const { return m_name; }

private:
    Kind m_kind;
    unsigned m_name = 0;
    Life m_context;
};

} // namespace engine
