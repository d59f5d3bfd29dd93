#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace engine {

// Flexible has as many columns as fit. Flexible and Columns fill row by row, Rows column by column.
enum class GridConstraint { Flexible, Columns, Rows };

constexpr std::string_view EnumNames(GridConstraint)
{
    return "Flexible Columns Rows";
}

// Gives every child a cell of the same size.
class GridLayout : public LayoutGroup {
public:
    static void Describe(TypeBuilder<GridLayout>& type);

    Vec2 CellSize() const { return m_cellSize; }
    void SetCellSize(Vec2 size) { SetForLayout(m_cellSize, size); }
    Vec2 Spacing() const { return m_spacing; }
    void SetSpacing(Vec2 spacing) { SetForLayout(m_spacing, spacing); }
    GridConstraint Constraint() const { return m_constraint; }
    int ConstraintCount() const { return m_count; }
    void SetConstraint(GridConstraint constraint, int count);

    LayoutSize Measure(UiAxis axis) const override;

protected:
    void Arrange(UiAxis axis) override;

private:
    // Columns and rows.
    IVec2 Shape(int cells) const;
    float Extent(UiAxis axis, int cells) const;

    Vec2 m_cellSize{100};
    Vec2 m_spacing{0};
    GridConstraint m_constraint = GridConstraint::Flexible;
    int m_count = 2;
};

} // namespace engine
