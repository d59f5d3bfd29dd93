/*
 * Keeps the values with which an object overrides its own layout wishes.
 */
#include "engine/ui/layout/LayoutElement.h"

#include "engine/scene/TypeRegistry.h"
#include "engine/ui/layout/Layout.h"

namespace engine {

void LayoutElement::Describe(TypeBuilder<LayoutElement>& type)
{
    type.Field("ignored", &LayoutElement::m_ignored)
        .Field("min", &LayoutElement::m_min)
        .Field("preferred", &LayoutElement::m_preferred)
        .Field("flexible", &LayoutElement::m_flexible);
}

void LayoutElement::SetIgnored(bool ignored)
{
    m_ignored = ignored;
    // Invalidate climbs only through groups that place the rectangle, and an ignored object has
    // none, so it starts at the parent.
    if (RectTransform* parent = GetRect().ParentRect())
        Layout::Invalidate(*parent);
}

} // namespace engine
