#include "engine/ui/focus_navigation.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// A sideways step costs this much more than a step in the wanted direction: a button two
// rows down in the same column wins over one a row down but far to the side.
constexpr float kSidewaysWeight = 2.5f;

float CentreX(const SDL_FRect& r) { return r.x + r.w / 2; }
float CentreY(const SDL_FRect& r) { return r.y + r.h / 2; }

// How far the spans [a0, a1] and [b0, b1] are apart; 0 when they overlap.
float Gap(float a0, float a1, float b0, float b1) {
  if (b0 > a1) return b0 - a1;
  if (a0 > b1) return a0 - b1;
  return 0;
}

}  // namespace

int NearestInDirection(const std::vector<SDL_FRect>& rects, int from, FocusDirection direction) {
  if (from < 0 || from >= static_cast<int>(rects.size())) return -1;
  const SDL_FRect& a = rects[from];
  const bool vertical = direction == FocusDirection::kUp || direction == FocusDirection::kDown;
  const float sign =
      direction == FocusDirection::kDown || direction == FocusDirection::kRight ? 1.0f : -1.0f;
  int best = -1;
  float best_score = std::numeric_limits<float>::max();
  for (int i = 0; i < static_cast<int>(rects.size()); ++i) {
    if (i == from) continue;
    const SDL_FRect& b = rects[i];
    const float along = sign * (vertical ? CentreY(b) - CentreY(a) : CentreX(b) - CentreX(a));
    if (along <= 0.5f) continue;
    // It must begin past the middle of the focused one that way: a button that overlaps
    // it across the move (NEXT below the last BUY) is not to its side.
    const float near_edge = direction == FocusDirection::kRight  ? b.x - CentreX(a)
                            : direction == FocusDirection::kLeft ? CentreX(a) - (b.x + b.w)
                            : direction == FocusDirection::kDown ? b.y - CentreY(a)
                                                                 : CentreY(a) - (b.y + b.h);
    if (near_edge <= 0) continue;
    const float sideways =
        vertical ? Gap(a.x, a.x + a.w, b.x, b.x + b.w) : Gap(a.y, a.y + a.h, b.y, b.y + b.h);
    const float offset =
        vertical ? std::fabs(CentreX(b) - CentreX(a)) : std::fabs(CentreY(b) - CentreY(a));
    // Straight ahead first; among those, the nearest, then the best lined up.
    const float score =
        along + kSidewaysWeight * sideways + (sideways > 0 ? 1e4f : 0.0f) + offset * 0.01f;
    if (score < best_score) {
      best_score = score;
      best = i;
    }
  }
  return best;
}

std::vector<int> ReadingOrder(const std::vector<SDL_FRect>& rects) {
  std::vector<int> order(rects.size());
  for (int i = 0; i < static_cast<int>(rects.size()); ++i) order[i] = i;
  // Rows first: sort by top, then gather runs whose vertical spans overlap the row's first.
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return CentreY(rects[a]) < CentreY(rects[b]); });
  std::vector<int> result;
  size_t row_start = 0;
  while (row_start < order.size()) {
    const SDL_FRect& first = rects[order[row_start]];
    size_t row_end = row_start + 1;
    while (row_end < order.size()) {
      const SDL_FRect& r = rects[order[row_end]];
      if (Gap(first.y, first.y + first.h, r.y, r.y + r.h) > 0 || CentreY(r) > first.y + first.h) {
        break;
      }
      ++row_end;
    }
    std::stable_sort(order.begin() + static_cast<long>(row_start),
                     order.begin() + static_cast<long>(row_end),
                     [&](int a, int b) { return CentreX(rects[a]) < CentreX(rects[b]); });
    result.insert(result.end(), order.begin() + static_cast<long>(row_start),
                  order.begin() + static_cast<long>(row_end));
    row_start = row_end;
  }
  return result;
}

}  // namespace engine
