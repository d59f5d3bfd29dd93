#pragma once

#include "engine/base/Handle.h"

#include <cstddef>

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

    // The objects that hold a name, counting those whose context has ended until they let go.
    static std::size_t HeldCount() { return s_held; }

private:
    static inline std::size_t s_held = 0;

    Kind m_kind;
    unsigned m_name = 0;
    Life m_context;
};

} // namespace engine
