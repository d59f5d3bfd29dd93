/*
 * Sizes and places equal cells in a grid. Measure and Arrange both take their column and row
 * counts from Shape and turn them into lengths through Extent, so the two agree on the grid. Under
 * Flexible, Shape reads the rectangle's current width, so the height is only right once the width
 * has been set.
 */
#include "engine/ui/layout/GridLayout.h"

#include "engine/scene/TypeRegistry.h"

namespace engine {

void GridLayout::Describe(TypeBuilder<GridLayout>& type)
{
    type.Field("cellSize", &GridLayout::m_cellSize)
        .Field("spacing", &GridLayout::m_spacing)
        .Field("constraint", &GridLayout::m_constraint)
        .Field("count", &GridLayout::m_count);
}

void GridLayout::SetConstraint(GridConstraint constraint, int count)
{
    SetForLayout(m_constraint, constraint);
    SetForLayout(m_count, count);
}

LayoutSize GridLayout::Measure(UiAxis axis) const
{
    const int cells = static_cast<int>(Members().size());
    const float padding = Padding().Total()[axis];
    // The column count of a Flexible grid follows from its width, so the width is asked for
    // without it: one column at least, all cells in one row at best.
    if (axis == AxisX && m_constraint == GridConstraint::Flexible)
        return {padding + Extent(axis, 1), padding + Extent(axis, cells)};
    const float size = padding + Extent(axis, Shape(cells)[axis]);
    return {size, size};
}

void GridLayout::Arrange(UiAxis axis)
{
    const std::vector<RectTransform*> children = Members();
    const IVec2 shape = Shape(static_cast<int>(children.size()));
    const float start = Inset(axis, Extent(axis, shape[axis]));
    int index = 0;
    for (RectTransform* child : children) {
        // With three columns, index 5 lands in column 2, row 1; with three rows, in column 1, row
        // 2. Shape keeps the divisor at 1 or more.
        const IVec2 cell = m_constraint == GridConstraint::Rows ? IVec2(index / shape.y, index % shape.y)
                                                                : IVec2(index % shape.x, index / shape.x);
        child->Place(axis, start + (Vec2(cell) * (m_cellSize + m_spacing))[axis], m_cellSize[axis]);
        ++index;
    }
}

IVec2 GridLayout::Shape(int cells) const
{
    // Keeps a row that fits exactly from losing a cell to rounding.
    constexpr float Tolerance = 0.01f;
    int fixed = m_count;
    // n cells have only n - 1 gaps, so one more spacing is added to the room: 320 wide with cells
    // of 100 and spacing 10 gives 330 / 110, three columns.
    if (m_constraint == GridConstraint::Flexible)
        fixed = Saturate<int>((Room(AxisX) + m_spacing.x + Tolerance) / (m_cellSize.x + m_spacing.x));
    fixed = std::max(fixed, 1);
    // Rounds up, so a part-filled line counts: 7 cells in lines of 3 make 6 / 3 + 1 = 3 lines.
    const int other = cells > 0 ? (cells - 1) / fixed + 1 : 0;
    return m_constraint == GridConstraint::Rows ? IVec2(other, fixed) : IVec2(fixed, other);
}

float GridLayout::Extent(UiAxis axis, int cells) const
{
    return cells > 0 ? static_cast<float>(cells) * (m_cellSize[axis] + m_spacing[axis]) - m_spacing[axis] : 0;
}

} // namespace engine
