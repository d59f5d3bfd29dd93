/*
 * Sets OpenGL's blending, culling, depth and scissor state from one DrawState, switching each
 * feature on or off explicitly so that the state of the draw before does not carry over.
 */
#include "engine/render/gl/DrawState.h"

#include <GLES3/gl3.h>

namespace engine {

namespace {

// Returns the flag, for what depends on it.
bool Switch(GLenum feature, bool on)
{
    (on ? glEnable : glDisable)(feature);
    return on;
}

// Rounded, and small enough for the difference of two.
IVec2 ToPixels(Vec2 point)
{
    return {Saturate<std::uint16_t>(point.x + 0.5), Saturate<std::uint16_t>(point.y + 0.5)};
}

} // namespace

void DrawState::Apply() const
{
    if (Switch(GL_BLEND, blend != Blend::None)) {
        const GLenum source = blend == Blend::Premultiplied ? GL_ONE : GL_SRC_ALPHA;
        // Additive drawing adds colour but leaves the target's alpha as it was.
        if (blend == Blend::Additive)
            glBlendFuncSeparate(source, GL_ONE, GL_ZERO, GL_ONE);
        else
            glBlendFuncSeparate(source, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    if (Switch(GL_CULL_FACE, cull != Cull::None)) {
        glFrontFace(GL_CW);
        glCullFace(cull == Cull::Back ? GL_BACK : GL_FRONT);
    }
    // OpenGL writes no depth while the test is off, so writing alone keeps it on with a comparison
    // that always passes.
    if (Switch(GL_DEPTH_TEST, depthTest || depthWrite))
        glDepthFunc(depthTest ? GL_LEQUAL : GL_ALWAYS);
    glDepthMask(depthWrite);
    if (Switch(GL_SCISSOR_TEST, scissor.has_value())) {
        const IVec2 corner = ToPixels(scissor->min);
        // Both corners are rounded before subtracting, so rectangles that share an edge meet
        // without gap or overlap. A negative size would be an OpenGL error, hence the 0.
        const IVec2 size = glm::max(ToPixels(scissor->max) - corner, 0);
        glScissor(corner.x, corner.y, size.x, size.y);
    }
}

} // namespace engine
