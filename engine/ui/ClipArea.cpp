/*
 * Narrows the clip handed down to its rectangle's screen bounds, rounded to whole pixels, so
 * nested areas intersect.
 */
#include "engine/ui/ClipArea.h"

#include "engine/ui/DisplayList.h"

namespace engine {

void ClipArea::Display(DisplayState& state)
{
    const Rect area = state.toScreen.Bounds(GetRect().LocalRect());
    state.clip = Intersection(state.clip, {glm::round(area.min), glm::round(area.max)});
}

} // namespace engine
