#pragma once

#include "engine/render/Bitmap.h"

#include <optional>

namespace engine {

// Framebuffer 0 is the screen.
void BindTarget(unsigned framebuffer, IVec2 size);
// These two act on the bound target. Clearing always resets the depth.
void ClearTarget(const std::optional<Color>& color);
Bitmap ReadTarget(IVec2 size);

// Whether the processor does the drawing, for want of a graphics card.
bool IsSoftwareDevice();

} // namespace engine
