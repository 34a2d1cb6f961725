#pragma once

#include "engine/math.h"
#include "engine/ui/layout_group.h"

namespace game {

/// Places the children of its rectangle in a grid of cells. Unlike a plain grid, every row
/// of cells is stretched across the whole width of the rectangle, and with FlexibleSize the
/// rows are stretched to fill its height too. Driven by the UI system's layout pass.
class UiGridLayout : public engine::LayoutGroup {
 public:
  enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

  Corner startCorner() const { return m_StartCorner; }
  void SetStartCorner(Corner corner) { SetProperty(m_StartCorner, corner); }
  Axis startAxis() const { return m_StartAxis; }
  void SetStartAxis(Axis axis) { SetProperty(m_StartAxis, axis); }
  engine::Vec2 cellSize() const { return m_CellSize; }
  void SetCellSize(engine::Vec2 size) { SetProperty(m_CellSize, size); }
  engine::Vec2 spacing() const { return m_Spacing; }
  void SetSpacing(engine::Vec2 spacing) { SetProperty(m_Spacing, spacing); }
  Constraint constraint() const { return m_Constraint; }
  void SetConstraint(Constraint constraint) { SetProperty(m_Constraint, constraint); }
  int constraintCount() const { return m_ConstraintCount; }
  /// Counts below 1 are stored as 1.
  void SetConstraintCount(int count);

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
  void SetLayoutVertical() override { SetCellsAlongAxis(1); }

  /// With Flexible, take m_ConstraintCount as the row count; stretch the cell heights to
  /// fill the rectangle. A plain field: call SetDirty() after changing it on a live panel.
  bool FlexibleSize = true;

 private:
  /// Axis 0 sizes the cells; axis 1 places them on both axes.
  void SetCellsAlongAxis(int axis);
  /// Whether the count comes from m_ConstraintCount as rows (FixedRowCount, or Flexible
  /// with FlexibleSize).
  bool RowsFixed() const;
  /// Cells of `cell` length with `gap` between them that fit in `length` (at least 1).
  static int CellsThatFit(float length, float cell, float gap);

  Corner m_StartCorner = Corner::UpperLeft;
  Axis m_StartAxis = Axis::Horizontal;
  engine::Vec2 m_CellSize{100, 100};
  engine::Vec2 m_Spacing{0, 0};
  Constraint m_Constraint = Constraint::Flexible;
  int m_ConstraintCount = 2;
};

}  // namespace game
