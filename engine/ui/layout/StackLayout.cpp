/*
 * Places children one after another along m_along, and aligns each by itself across it. Measure
 * and Arrange both start from MeasureAll, and Total joins the wishes into one. Arrange settles the
 * order of the children, and ArrangeAlong then shares the room out among them.
 */
#include "engine/ui/layout/StackLayout.h"

#include "engine/scene/TypeRegistry.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/text/Text.h"

#include <algorithm>

namespace engine {

void StackLayout::Describe(TypeBuilder<StackLayout>& type)
{
    type.Field("spacing", &StackLayout::m_spacing)
        .Field("childWidth", &StackLayout::m_childWidth)
        .Field("childHeight", &StackLayout::m_childHeight)
        .Field("sentence", &StackLayout::m_sentence);
}

void StackLayout::SetChildSizes(ChildSize width, ChildSize height)
{
    SetForLayout(m_childWidth, width);
    SetForLayout(m_childHeight, height);
}

LayoutSize StackLayout::Measure(UiAxis axis) const
{
    const LayoutSize total = Total(MeasureAll(Members(), axis), axis);
    const float padding = Padding().Total()[axis];
    return {total.min + padding, total.preferred + padding, total.flexible};
}

void StackLayout::Arrange(UiAxis axis)
{
    const std::vector<RectTransform*> children = Members();
    std::vector<LayoutSize> sizes = MeasureAll(children, axis);
    // Only the sharing of room changes here: Measure does not add these shares to what the stack
    // asks of its own parent.
    if (ChildSizeOn(axis) == ChildSize::Fill)
        for (LayoutSize& size : sizes)
            size.flexible = size.flexible > 0 ? size.flexible : 1;

    if (axis == m_along && RunsRightToLeft(children)) {
        // ArrangeAlong pairs children and sizes by index, so both are reversed. It still places
        // from left to right, which puts the first child rightmost.
        std::ranges::reverse(sizes);
        ArrangeAlong(std::vector(children.rbegin(), children.rend()), sizes);
        return;
    }
    if (axis == m_along) {
        ArrangeAlong(children, sizes);
        return;
    }
    const float room = Room(axis);
    for (std::size_t i = 0; i < children.size(); ++i) {
        const LayoutSize& wish = sizes[i];
        // The min wins over the room, so a child may stick out. In a room of 100, a preferred 150
        // is cut to 100, and a preferred 60 stays 60 unless the child has a flexible share.
        const float size = std::max(wish.min, wish.flexible > 0 ? room : std::min(room, wish.preferred));
        children[i]->Place(axis, Inset(axis, size), size);
    }
}

void StackLayout::ArrangeAlong(std::span<RectTransform* const> children, std::span<const LayoutSize> sizes)
{
    const LayoutSize total = Total(sizes, m_along);
    const float room = Room(m_along);
    const float slack = total.preferred - total.min;
    // With a total min of 100, preferred 200 and room 150, this is 0.5, and each child gets the
    // size halfway between its two wishes. Below the total min it is 0, and the children overflow
    // at their min. Without slack both wishes are equal, and 1 avoids dividing by zero.
    const float granted = slack > 0 ? Clamp01((room - total.min) / slack) : 1;
    const float spare = total.flexible > 0 ? std::max(room - total.preferred, 0.0f) : 0;

    // When spare room is handed out the content fills the room exactly, so the alignment shifts
    // nothing.
    float inset = Inset(m_along, Lerp(total.min, total.preferred, granted) + spare);
    for (std::size_t i = 0; i < children.size(); ++i) {
        const LayoutSize& wish = sizes[i];
        // A spare 60 split over shares of 1 and 2 gives 20 and 40.
        const float extra = spare > 0 ? spare * wish.flexible / total.flexible : 0;
        const float size = Lerp(wish.min, wish.preferred, granted) + extra;
        children[i]->Place(m_along, inset, size);
        inset += size + m_spacing;
    }
}

bool StackLayout::RunsRightToLeft(std::span<RectTransform* const> children) const
{
    if (!m_sentence || m_along != AxisX)
        return false;
    // The first text that does not read as nothing decides for the whole row; later ones are not
    // asked.
    for (const RectTransform* child : children)
        for (const Handle<Text>& text : child->Owner().GetComponentsInChildren<Text>())
            if (!text->ReadsAsNothing())
                return text->ReadsRightToLeft();
    return false;
}

float StackLayout::Gaps(std::size_t children) const
{
    return children > 1 ? m_spacing * static_cast<float>(children - 1) : 0;
}

LayoutSize StackLayout::Total(std::span<const LayoutSize> sizes, UiAxis axis) const
{
    const bool along = axis == m_along;
    const auto join = [along](float a, float b) { return along ? a + b : std::max(a, b); };
    const float gaps = along ? Gaps(sizes.size()) : 0;
    // The gaps count in min and preferred alike, so spacing does not shrink when room is short.
    LayoutSize total{gaps, gaps, 0};
    for (const LayoutSize& size : sizes)
        total = {join(total.min, size.min), join(total.preferred, size.preferred),
                 join(total.flexible, size.flexible)};
    return total;
}

std::vector<LayoutSize> StackLayout::MeasureAll(std::span<RectTransform* const> children, UiAxis axis) const
{
    std::vector<LayoutSize> sizes;
    for (const RectTransform* child : children) {
        // Equal min and preferred with no share mean that the sharing of room leaves the size as
        // it is, unless Fill applies, which Keep excludes.
        if (ChildSizeOn(axis) == ChildSize::Keep)
            sizes.push_back({child->Size()[axis], child->Size()[axis], 0});
        else
            sizes.push_back(Layout::Measure(*child, axis));
    }
    return sizes;
}

} // namespace engine
