#pragma once

#include <cstdint>
#include <vector>

#include "engine/math.h"

namespace engine {

/// Boxes (as corner pairs) sorted into a uniform grid, for asking often which of many
/// boxes meet a small one. Built in one pass; a query visits only the cells the asked box
/// covers.
class BoxGrid {
 public:
  struct Box {
    Vec2 low, high;
  };

  /// Replaces the boxes. A box with a corner that is not finite is met by every query.
  void Build(const std::vector<Box>& boxes);

  /// Appends to `found` the indices of the boxes sharing a point with [low, high] (touching
  /// counts, as Bounds::Intersects), ascending; `found` is cleared first.
  void Query(Vec2 low, Vec2 high, std::vector<std::uint32_t>& found) const;

 private:
  // Limits the grid to kMaxCells per side, so that a few far-flung boxes cost nothing.
  static constexpr int kMaxCells = 64;

  int CellX(float x) const;
  int CellY(float y) const;

  std::vector<Box> boxes_;
  std::vector<std::uint32_t> everywhere_;  // boxes with a corner that is not finite
  Vec2 origin_;
  float cell_ = 1;
  float per_cell_ = 1;  // 1 / cell_
  int columns_ = 0, rows_ = 0;
  // Cell c's boxes are items_[starts_[c] .. starts_[c + 1]), ascending.
  std::vector<std::uint32_t> starts_;
  std::vector<std::uint32_t> items_;
  std::vector<std::uint32_t> filled_;  // Build's scratch, kept for its capacity
  // Per box, the cell of its low corner: a box over several cells is reported only from the
  // first of them that the query covers.
  struct Corner {
    int x, y;
  };
  std::vector<Corner> corners_;
};

}  // namespace engine
