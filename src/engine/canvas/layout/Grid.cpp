/*
 * Places members in a table of equal cells. Shape turns their number into columns and rows, for
 * the measured height and for both passes of Arrange. With the column count left open, Shape reads
 * the node's inner width, so that width must be settled before the height is measured.
 */
#include "engine/canvas/layout/Grid.h"

#include "engine/canvas/layout/LayoutPass.h"
#include "engine/scene/ComponentType.h"

namespace Engine {
namespace {

/// Keeps rounding from dropping a column that fits exactly.
constexpr float FitTolerance = 0.01f;

int DivideUp(int count, int by) {
    return (count + by - 1) / by;
}

} // namespace

REGISTER_COMPONENT(Grid)

float Grid::PreferredCell(const List<Node*>& members, int axis) const {
    if (m_cell[axis] > 0) return m_cell[axis];
    float largest = 0;
    for (Node* member : members) largest = std::max(largest, LayoutPass::Measure(*member, axis).preferred);
    return largest;
}

std::array<int, 2> Grid::Shape(const List<Node*>& members) const {
    const int count = members.Count();
    if (FillsByColumn()) return {DivideUp(count, m_rows), std::min(count, m_rows)};
    int columns = m_columns;
    if (columns <= 0) {
        const float pitch = std::max(1.f, PreferredCell(members, 0) + m_spacing.x);
        // A row has one gap fewer than it has cells, hence the added spacing: 320 of room, cells
        // of 100 and gaps of 10 give 330 / 110, so 3 columns.
        columns = std::max(1, static_cast<int>((InnerSize(0) + m_spacing.x + FitTolerance) / pitch));
    }
    return {std::min(count, columns), DivideUp(count, columns)};
}

float Grid::Extent(int axis, int cells, float cellSize) const {
    return cells > 0 ? static_cast<float>(cells) * (cellSize + m_spacing[axis]) - m_spacing[axis] : 0;
}

SizeHint Grid::MeasureMembers(const List<Node*>& members, int axis) {
    const float cell = PreferredCell(members, axis);
    // Shape would need the very width that is being asked for, so the grid asks for one long row
    // and lets itself be squeezed to a single column.
    if (axis == 0 && m_columns <= 0 && m_rows <= 0) return {.preferred = Extent(0, members.Count(), cell), .min = cell};
    return {.preferred = Extent(axis, Shape(members)[axis], cell)};
}

void Grid::Arrange(const List<Node*>& members, int axis) {
    const std::array<int, 2> shape = Shape(members);
    const bool shared = axis == 0 && m_cell.x <= 0 && m_columns > 0;
    // The extent of cells of size 0 is just the gaps: 320 of room, 3 columns and gaps of 10 leave
    // 100 for each cell.
    const float cell = shared ? std::max(0.f, InnerSize(0) - Extent(0, m_columns, 0)) / static_cast<float>(m_columns)
                              : PreferredCell(members, axis);
    const float start = StartOf(axis, Extent(axis, shape[axis], cell));
    const int fastAxis = FillsByColumn() ? 1 : 0;
    for (int i = 0; i < members.Count(); ++i) {
        // In 3 columns filled row by row, member 5 lands in column 5 % 3 = 2 and row 5 / 3 = 1.
        const int place = axis == fastAxis ? i % shape[fastAxis] : i / shape[fastAxis];
        LayoutPass::Place(*members[i], axis, start + static_cast<float>(place) * (cell + m_spacing[axis]), cell);
    }
}

} // namespace Engine
