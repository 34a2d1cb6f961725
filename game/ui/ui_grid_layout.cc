#include "game/ui/ui_grid_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/ui/rect_transform.h"

namespace game {
namespace {

constexpr int kMaxInt = std::numeric_limits<int>::max();

// Float to int without the undefined behaviour of an out-of-range cast: a tiny cell in a
// huge rectangle, or a division by a zero-length cell, saturates instead.
int SaturatingInt(float value) {
  if (std::isnan(value)) return 0;
  if (value >= 2147483648.0f) return kMaxInt;
  if (value <= -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

int CeilToInt(float value) { return SaturatingInt(std::ceil(value)); }

// ceil(n / count - 0.001) in single precision; the small bias keeps an exact multiple
// from rounding up to an extra line. The size passes record exactly this, so a count far
// above the number of children sizes the panel for no line at all.
int LinesFor(int n, int count) {
  return CeilToInt(static_cast<float>(n) / static_cast<float>(count) - 0.001f);
}

// The placement divides by its line count, so any child at all needs one line there: a
// count above 1000 * n would otherwise give no lines and a division by zero.
int PlacedLinesFor(int n, int count) { return n <= 0 ? 0 : std::max(1, LinesFor(n, count)); }

// Length of `count` cells with gaps between them. No cells take no room (rather than a
// negative length of one gap).
float Span(int count, float cell, float gap) {
  if (count <= 0) return 0;
  return (cell + gap) * static_cast<float>(count) - gap;
}

}  // namespace

void UiGridLayout::SetConstraintCount(int count) {
  SetProperty(m_ConstraintCount, std::max(1, count));
}

bool UiGridLayout::RowsFixed() const {
  return m_Constraint == Constraint::FixedRowCount ||
         (m_Constraint == Constraint::Flexible && FlexibleSize);
}

int UiGridLayout::CellsThatFit(float length, float cell, float gap) {
  if (cell + gap <= 0) return kMaxInt;
  return std::max(1, SaturatingInt(std::floor((length + gap + 0.001f) / (cell + gap))));
}

void UiGridLayout::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  const int n = static_cast<int>(rectChildren().size());
  int min_columns = 1;
  int preferred_columns = 1;
  if (m_Constraint == Constraint::FixedColumnCount) {
    min_columns = preferred_columns = m_ConstraintCount;
  } else if (RowsFixed()) {
    min_columns = preferred_columns = LinesFor(n, m_ConstraintCount);
  } else {
    preferred_columns = CeilToInt(std::sqrt(static_cast<float>(n)));
  }
  const auto padding_x = static_cast<float>(padding().horizontal());
  SetLayoutInputForAxis(padding_x + Span(min_columns, m_CellSize.x, m_Spacing.x),
                        padding_x + Span(preferred_columns, m_CellSize.x, m_Spacing.x), -1, 0);
}

void UiGridLayout::CalculateLayoutInputVertical() {
  const int n = static_cast<int>(rectChildren().size());
  int rows = 0;
  if (m_Constraint == Constraint::FixedColumnCount) {
    rows = LinesFor(n, m_ConstraintCount);
  } else if (RowsFixed()) {
    rows = m_ConstraintCount;
  } else {
    const engine::RectTransform* rect = rectTransform();
    const float width = rect ? rect->rect().width : 0;
    const int columns =
        CellsThatFit(width - static_cast<float>(padding().horizontal()), m_CellSize.x, m_Spacing.x);
    rows = CeilToInt(static_cast<float>(n) / static_cast<float>(columns));
  }
  const float height =
      static_cast<float>(padding().vertical()) + Span(rows, m_CellSize.y, m_Spacing.y);
  SetLayoutInputForAxis(height, height, -1, 1);
}

void UiGridLayout::SetCellsAlongAxis(int axis) {
  const std::vector<engine::RectTransform*>& children = rectChildren();
  if (axis == 0) {
    // Sizes only; the vertical pass, which knows the stretched sizes, places the cells.
    for (engine::RectTransform* child : children) {
      child->SetAnchors({0, 1}, {0, 1});
      child->SetSizeDelta(m_CellSize);
    }
    return;
  }
  const int n = static_cast<int>(children.size());
  if (n == 0) return;  // no cells to count or place

  const engine::RectTransform* rect = rectTransform();
  const float width = rect ? rect->rect().width : 0;
  const float height = rect ? rect->rect().height : 0;

  int count_x = 1;
  int count_y = 1;
  if (m_Constraint == Constraint::FixedColumnCount) {
    count_x = m_ConstraintCount;
    count_y = PlacedLinesFor(n, m_ConstraintCount);
  } else if (RowsFixed()) {
    count_y = m_ConstraintCount;
    count_x = PlacedLinesFor(n, m_ConstraintCount);
  } else {
    count_x =
        CellsThatFit(width - static_cast<float>(padding().horizontal()), m_CellSize.x, m_Spacing.x);
    count_y =
        CellsThatFit(height - static_cast<float>(padding().vertical()), m_CellSize.y, m_Spacing.y);
  }

  const int corner_x = static_cast<int>(m_StartCorner) % 2;
  const int corner_y = static_cast<int>(m_StartCorner) / 2;

  int per_main = 0;
  int actual_x = 0;
  int actual_y = 0;
  if (m_StartAxis == Axis::Horizontal) {
    per_main = count_x;
    actual_x = std::clamp(count_x, 1, n);
    actual_y =
        std::clamp(count_y, 1, CeilToInt(static_cast<float>(n) / static_cast<float>(per_main)));
  } else {
    per_main = count_y;
    actual_y = std::clamp(count_y, 1, n);
    actual_x =
        std::clamp(count_x, 1, CeilToInt(static_cast<float>(n) / static_cast<float>(per_main)));
  }

  const auto columns = static_cast<float>(actual_x);
  const auto rows = static_cast<float>(actual_y);
  // The block is placed by the set cell size, as a plain grid would be.
  const float start_x = GetStartOffset(0, columns * m_CellSize.x + (columns - 1) * m_Spacing.x);
  const float start_y = GetStartOffset(1, rows * m_CellSize.y + (rows - 1) * m_Spacing.y);
  // The stretched sizes share the whole rectangle between the cells and their gaps; the
  // padding only moves the block's start.
  const float cell_w = (width - m_Spacing.x * (columns - 1)) / columns;
  const float cell_h = (height - m_Spacing.y * (rows - 1)) / rows;

  for (int i = 0; i < n; ++i) {
    int px = m_StartAxis == Axis::Horizontal ? i % per_main : i / per_main;
    int py = m_StartAxis == Axis::Horizontal ? i / per_main : i % per_main;
    if (corner_x == 1) px = actual_x - 1 - px;
    if (corner_y == 1) py = actual_y - 1 - py;
    engine::RectTransform* child = children[static_cast<size_t>(i)];
    SetChildAlongAxis(child, 0, start_x + (cell_w + m_Spacing.x) * static_cast<float>(px), cell_w);
    if (FlexibleSize) {
      SetChildAlongAxis(child, 1, start_y + (cell_h + m_Spacing.y) * static_cast<float>(py),
                        cell_h);
    } else {
      SetChildAlongAxis(child, 1, start_y + (m_CellSize.y + m_Spacing.y) * static_cast<float>(py),
                        m_CellSize.y);
    }
  }
}

}  // namespace game
