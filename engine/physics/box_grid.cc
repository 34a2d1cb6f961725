/*
 * Sorts boxes into a uniform grid and answers overlap queries from the cells a query covers. Build
 * copies the boxes and lays the cells out as slices of one shared index array; Query reads only
 * what the last Build left, so changed boxes need a new Build. Both turn coordinates into cells
 * the same way, and an exact corner test decides each hit. Boxes with a non-finite corner stay out
 * of the grid and are tested one by one.
 */
#include "engine/physics/box_grid.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

bool Finite(const BoxGrid::Box& box) {
  return std::isfinite(box.low.x) && std::isfinite(box.low.y) && std::isfinite(box.high.x) &&
         std::isfinite(box.high.y);
}

bool Meets(const BoxGrid::Box& box, Vec2 low, Vec2 high) {
  return box.low.x <= high.x && low.x <= box.high.x && box.low.y <= high.y && low.y <= box.high.y;
}

}  // namespace

int BoxGrid::CellX(float x) const {
  // Clamping before the cast puts far or infinite coordinates in a border cell and keeps the
  // conversion within int's range. It needs columns_ of at least 1.
  const float at = std::floor((x - origin_.x) * per_cell_);
  return static_cast<int>(std::clamp(at, 0.0f, static_cast<float>(columns_ - 1)));
}

int BoxGrid::CellY(float y) const {
  const float at = std::floor((y - origin_.y) * per_cell_);
  return static_cast<int>(std::clamp(at, 0.0f, static_cast<float>(rows_ - 1)));
}

void BoxGrid::Build(const std::vector<Box>& boxes) {
  boxes_ = boxes;
  everywhere_.clear();
  Vec2 low{INFINITY, INFINITY}, high{-INFINITY, -INFINITY};
  float widths = 0;
  int finite = 0;
  for (std::uint32_t i = 0; i < boxes_.size(); ++i) {
    const Box& box = boxes_[i];
    // An infinite or NaN corner would spoil the extent and the mean width computed below.
    if (!Finite(box)) {
      everywhere_.push_back(i);
      continue;
    }
    low = {std::min(low.x, box.low.x), std::min(low.y, box.low.y)};
    high = {std::max(high.x, box.high.x), std::max(high.y, box.high.y)};
    widths += std::max(box.high.x - box.low.x, box.high.y - box.low.y);
    ++finite;
  }
  // Zero columns mark an empty grid, which Query checks before computing cells.
  columns_ = rows_ = 0;
  starts_.assign(1, 0);
  items_.clear();
  if (finite == 0) return;
  // Cells about as large as a typical box: most boxes land in one to four of them.
  const float span = std::max(high.x - low.x, high.y - low.y);
  // Longer sides of 1 and 3 with a span of 10 give max(2, 0.156, 0.001) = 2. The last term keeps
  // the divisor above zero when all boxes are the same point.
  cell_ = std::max({widths / static_cast<float>(finite), span / kMaxCells, 1e-3f});
  per_cell_ = 1 / cell_;
  origin_ = low;
  columns_ = std::clamp(static_cast<int>((high.x - low.x) / cell_) + 1, 1, kMaxCells);
  rows_ = std::clamp(static_cast<int>((high.y - low.y) / cell_) + 1, 1, kMaxCells);
  // Two passes: count each cell's boxes, then place them, in index order.
  starts_.assign(static_cast<std::size_t>(columns_ * rows_) + 1, 0);
  const auto for_cells = [&](const Box& box, auto&& visit) {
    const int x0 = CellX(box.low.x), x1 = CellX(box.high.x);
    const int y0 = CellY(box.low.y), y1 = CellY(box.high.y);
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) visit(static_cast<std::size_t>(y * columns_ + x));
    }
  };
  corners_.resize(boxes_.size());
  for (std::size_t i = 0; i < boxes_.size(); ++i) {
    if (!Finite(boxes_[i])) continue;
    corners_[i] = {CellX(boxes_[i].low.x), CellY(boxes_[i].low.y)};
    // Counting one slot up lets the running sum yield start offsets: counts 2, 0, 1 become 0, 2,
    // 2, 3.
    for_cells(boxes_[i], [&](std::size_t c) { ++starts_[c + 1]; });
  }
  for (std::size_t c = 1; c < starts_.size(); ++c) starts_[c] += starts_[c - 1];
  items_.resize(starts_.back());
  // Write cursors, one per cell, so that starts_ stays intact while items_ fills.
  filled_.assign(starts_.begin(), starts_.end() - 1);
  for (std::uint32_t i = 0; i < boxes_.size(); ++i) {
    if (Finite(boxes_[i])) for_cells(boxes_[i], [&](std::size_t c) { items_[filled_[c]++] = i; });
  }
}

void BoxGrid::Query(Vec2 low, Vec2 high, std::vector<std::uint32_t>& found) const {
  found.clear();
  for (const std::uint32_t i : everywhere_) {
    if (Meets(boxes_[i], low, high)) found.push_back(i);
  }
  if (columns_ > 0 && low.x <= high.x && low.y <= high.y) {
    const int x0 = CellX(low.x), x1 = CellX(high.x);
    const int y0 = CellY(low.y), y1 = CellY(high.y);
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) {
        const auto c = static_cast<std::size_t>(y * columns_ + x);
        for (std::uint32_t k = starts_[c]; k < starts_[c + 1]; ++k) {
          const std::uint32_t i = items_[k];
          const Corner first = corners_[i];
          // A box over columns 2 to 5, asked from column 4, is reported only at max(2, 4) = 4, so
          // no duplicates arise.
          if (x == std::max(first.x, x0) && y == std::max(first.y, y0) &&
              Meets(boxes_[i], low, high)) {
            found.push_back(i);
          }
        }
      }
    }
  }
  // Hits arrive cell by cell after the non-finite ones, so index order must be restored.
  std::sort(found.begin(), found.end());
}

}  // namespace engine
