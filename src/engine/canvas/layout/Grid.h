#pragma once

#include "engine/canvas/layout/LayoutGroup.h"

namespace Engine {

/// Children in cells of one size, row by row. With neither `columns` nor `rows` it has as many columns as fit.
class Grid : public LayoutGroup {
public:
    Grid() : LayoutGroup(EAlignment::TopLeft) {}

    /// A width of zero shares the grid's width among its `columns`; otherwise zero means that of the largest child.
    Vec2 CellSize() const { return m_cell; }
    void SetCellSize(Vec2 size) { Change(m_cell, size); }
    Vec2 Spacing() const { return m_spacing; }
    void SetSpacing(Vec2 spacing) { Change(m_spacing, spacing); }
    int Columns() const { return m_columns; }
    void SetColumns(int columns) { Change(m_columns, columns); }
    /// With a number of rows and none of columns the grid fills column by column, for scrolling sideways.
    int Rows() const { return m_rows; }
    void SetRows(int rows) { Change(m_rows, rows); }

    void Arrange(const List<Node*>& members, int axis) override;

private:
    SizeHint MeasureMembers(const List<Node*>& members, int axis) override;
    bool FillsByColumn() const { return m_rows > 0 && m_columns <= 0; }
    float PreferredCell(const List<Node*>& members, int axis) const;
    /// The columns and the rows in use.
    std::array<int, 2> Shape(const List<Node*>& members) const;
    float Extent(int axis, int cells, float cellSize) const;

    Vec2 m_cell;
    Vec2 m_spacing;
    int m_columns = 0;
    int m_rows = 0;
    FIELDS(Grid, m_cell, m_spacing, m_columns, m_rows)
};

} // namespace Engine
