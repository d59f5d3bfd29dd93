#pragma once

#include "engine/ui/layout/LayoutGroup.h"

#include <span>
#include <vector>

namespace engine {

// Keep leaves the children the size they have. Preferred gives each what it asks for: less, down to its
// min, when room is short, and its flexible share of what is left. Fill also takes a child that asks for
// no share to ask for one.
enum class ChildSize { Keep, Preferred, Fill };

constexpr std::string_view EnumNames(ChildSize)
{
    return "Keep Preferred Fill";
}

// Lines the children up, left to right or top to bottom.
class StackLayout : public LayoutGroup {
public:
    static void Describe(TypeBuilder<StackLayout>& type);

    float Spacing() const { return m_spacing; }
    void SetSpacing(float spacing) { SetForLayout(m_spacing, spacing); }
    void SetChildSizes(ChildSize width, ChildSize height);

    LayoutSize Measure(UiAxis axis) const override;
    bool ReadsSizes(UiAxis axis) const override { return ChildSizeOn(axis) == ChildSize::Keep; }

protected:
    explicit StackLayout(UiAxis along) : m_along(along) {}

    void Arrange(UiAxis axis) override;

private:
    ChildSize ChildSizeOn(UiAxis axis) const { return axis == AxisX ? m_childWidth : m_childHeight; }
    float Gaps(std::size_t children) const;
    void ArrangeAlong(std::span<RectTransform* const> children, std::span<const LayoutSize> sizes);
    LayoutSize Total(std::span<const LayoutSize> sizes, UiAxis axis) const;
    std::vector<LayoutSize> MeasureAll(std::span<RectTransform* const> children, UiAxis axis) const;

    bool RunsRightToLeft(std::span<RectTransform* const> children) const;

    UiAxis m_along;
    float m_spacing = 0;
    // The children read as one sentence: a row of them runs right to left where its first text does.
    bool m_sentence = false;
    ChildSize m_childWidth = ChildSize::Preferred;
    ChildSize m_childHeight = ChildSize::Preferred;
};

class RowLayout : public StackLayout {
public:
    RowLayout() : StackLayout(AxisX) {}
};

class ColumnLayout : public StackLayout {
public:
    ColumnLayout() : StackLayout(AxisY) {}
};

} // namespace engine
