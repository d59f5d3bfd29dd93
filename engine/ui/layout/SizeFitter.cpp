/*
 * Resizes its own rectangle to the preferred size that Layout measures for the object.
 */
#include "engine/ui/layout/SizeFitter.h"

#include "engine/scene/TypeRegistry.h"
#include "engine/ui/layout/Layout.h"

namespace engine {

void SizeFitter::Describe(TypeBuilder<SizeFitter>& type)
{
    type.Field("width", &SizeFitter::m_width).Field("height", &SizeFitter::m_height);
}

void SizeFitter::SetFits(bool width, bool height)
{
    SetForLayout(m_width, width);
    SetForLayout(m_height, height);
}

void SizeFitter::Arrange(UiAxis axis)
{
    // Layout arranges this widget before a group on the same object, so the group places its
    // members within the fitted size.
    if (axis == AxisX ? m_width : m_height)
        GetRect().SetSize(axis, Layout::Measure(GetRect(), axis).preferred);
}

} // namespace engine
