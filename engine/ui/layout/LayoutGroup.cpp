/*
 * Picks out the children that a group places, and turns its padding and alignment into the
 * position where they start.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/scene/TypeRegistry.h"
#include "engine/ui/layout/LayoutElement.h"

namespace engine {

void LayoutGroup::Describe(TypeBuilder<LayoutGroup>& type)
{
    type.Field("padding", &LayoutGroup::m_padding).Field("alignment", &LayoutGroup::m_alignment);
}

bool LayoutGroup::IsMember(const Object& child)
{
    if (!child.IsActiveSelf() || !RectTransform::Of(&child))
        return false;
    const auto* element = child.FindComponent<LayoutElement>();
    // The ignored flag counts only while its LayoutElement is enabled.
    return !element || !element->IsEnabled() || !element->IsIgnored();
}

std::vector<RectTransform*> LayoutGroup::Members() const
{
    std::vector<RectTransform*> members;
    for (const Object* child : Owner().Children())
        if (IsMember(*child))
            members.push_back(RectTransform::Of(child));
    return members;
}

float LayoutGroup::Room(UiAxis axis) const
{
    return GetRect().Size()[axis] - m_padding.Total()[axis];
}

float LayoutGroup::Inset(UiAxis axis, float size) const
{
    const float padding = axis == AxisX ? m_padding.left : m_padding.top;
    // With a room of 200 and a size of 80, centring adds half of the spare 120, so 60. A size
    // beyond the room makes the spare part negative, and centred content then sticks out equally
    // on both sides.
    return padding + (Room(axis) - size) * LeadingShare(m_alignment, axis);
}

} // namespace engine
