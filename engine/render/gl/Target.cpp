/*
 * Binds, clears and reads back framebuffers, and judges by the renderer's name whether the
 * processor does the drawing.
 */
#include "engine/render/gl/Target.h"

#include "engine/base/Strings.h"
#include "engine/render/gl/DrawState.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>

namespace engine {

void BindTarget(unsigned framebuffer, IVec2 size)
{
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
}

void ClearTarget(const std::optional<Color>& color)
{
    // Clearing obeys the depth mask and the scissor, so leftovers from earlier draws would spare
    // the depth or part of the target.
    DrawState{.depthWrite = true}.Apply();
    // Premultiplied like everything in the target: red at half alpha is stored as (0.5, 0, 0,
    // 0.5).
    if (color)
        glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

Bitmap ReadTarget(IVec2 size)
{
    Bitmap bitmap(size);
    // OpenGL delivers the lowest row first.
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels().data());
    return bitmap;
}

bool IsSoftwareDevice()
{
    const auto* reported = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string name = ToLower(reported ? reported : "");
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "software"},
                               [&](const char* word) { return name.find(word) != std::string::npos; });
}

} // namespace engine
