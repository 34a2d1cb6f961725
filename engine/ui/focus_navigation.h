#pragma once

#include <SDL.h>

#include <vector>

namespace engine {

enum class FocusDirection { kUp, kDown, kLeft, kRight };

/// Of `rects` (screen rectangles, y down), the one an arrow key in `direction` moves to from
/// rects[from]: the nearest that begins past rects[from]'s middle that way, a rectangle
/// straight that way (the two overlap across the move) before one off to the side. -1 when
/// none lies that way.
int NearestInDirection(const std::vector<SDL_FRect>& rects, int from, FocusDirection direction);

/// Indices of `rects` in reading order: rows from the top (rectangles whose spans overlap
/// vertically share a row), left to right within a row.
std::vector<int> ReadingOrder(const std::vector<SDL_FRect>& rects);

}  // namespace engine
