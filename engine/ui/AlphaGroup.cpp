/*
 * Multiplies its alpha into the state that the display walk hands down, so nested groups compound:
 * 0.5 within 0.5 shows at 0.25.
 */
#include "engine/ui/AlphaGroup.h"

#include "engine/scene/TypeRegistry.h"
#include "engine/ui/DisplayList.h"

namespace engine {

void AlphaGroup::Describe(TypeBuilder<AlphaGroup>& type)
{
    type.Field("alpha", &AlphaGroup::m_alpha).Field("catchesPointer", &AlphaGroup::m_catchesPointer);
}

void AlphaGroup::Display(DisplayState& state)
{
    state.alpha *= m_alpha;
    state.catchesPointer = state.catchesPointer && m_catchesPointer;
}

} // namespace engine
