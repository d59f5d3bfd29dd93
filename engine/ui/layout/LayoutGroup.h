#pragma once

#include "engine/ui/Edges.h"
#include "engine/ui/Widget.h"

#include <vector>

namespace engine {

enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

constexpr std::string_view EnumNames(Alignment)
{
    return "TopLeft Top TopRight Left Center Right BottomLeft Bottom BottomRight";
}

// The share of the spare room that lies to the left of, or above, what is aligned.
constexpr float LeadingShare(Alignment alignment, UiAxis axis)
{
    const int index = static_cast<int>(alignment);
    const int step = axis == AxisX ? index % 3 : index / 3;
    return static_cast<float>(step) / 2;
}

// Places the active children of its object.
class LayoutGroup : public Widget {
public:
    static void Describe(TypeBuilder<LayoutGroup>& type);

    // Whether a group on the parent would place it.
    static bool IsMember(const Object& child);
    std::vector<RectTransform*> Members() const;

    const Edges& Padding() const { return m_padding; }
    void SetPadding(const Edges& padding) { SetForLayout(m_padding, padding); }
    void SetAlignment(Alignment alignment) { SetForLayout(m_alignment, alignment); }
    // Whether its Measure along that axis reads its members' sizes rather than what they ask for.
    virtual bool ReadsSizes(UiAxis /*axis*/) const { return false; }

protected:
    // The rectangle's size within the padding.
    float Room(UiAxis axis) const;
    // How far in from the left or top edge something of that size starts.
    float Inset(UiAxis axis, float size) const;

private:
    Edges m_padding;
    Alignment m_alignment = Alignment::TopLeft;
};

} // namespace engine
