/*
 * Holds a list of points and draws them as feathered quads in a single geometry call. The setters
 * just store values; Draw() rebuilds the vertices each time, so a change shows at the next draw.
 * Draw() and bounds() both read points through WorldPoint(), so the picture and its box agree on
 * which space the points are in.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>

#include "engine/render/camera.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
  // A negative count must become 0 before the cast, which would turn it into a huge size.
  positions_.resize(static_cast<size_t>(std::max(count, 0)));
}

void LineRenderer::SetPosition(int index, Vec3 position) {
  if (index >= 0 && index < positionCount()) positions_[static_cast<size_t>(index)] = position;
}

Vec3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) return {};
  return positions_[static_cast<size_t>(index)];
}

// Does no range check, unlike GetPosition(): callers keep the index within the list.
Vec2 LineRenderer::WorldPoint(int index) const {
  const Vec2 p = positions_[static_cast<size_t>(index)].xy();
  return use_world_space_ ? p : transform().TransformPoint(p);
}

Bounds LineRenderer::bounds() const {
  // An empty list has no point 0 to start the box from, so the object's own position stands in.
  if (positions_.empty()) return {transform().Position().xy(), {0, 0}};
  Vec2 min = WorldPoint(0), max = min;
  for (int i = 1; i < positionCount(); ++i) {
    const Vec2 p = WorldPoint(i);
    min = {std::min(min.x, p.x), std::min(min.y, p.y)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y)};
  }
  // Widths are not scaled by the transform: 0.1 and 0.4 grow the box by 0.2 on each side.
  const float half = std::max(start_width_, end_width_) / 2;
  return Bounds::FromMinMax(min - Vec2{half, half}, max + Vec2{half, half});
}

void LineRenderer::Draw(const RenderContext& context) {
  const int count = positionCount();
  if (count < 2) return;
  const float k = context.camera.PixelsPerUnit();
  // Each segment is three quads across its width: a soft pixel, the solid core, a soft
  // pixel. The soft edges fade to transparent, which reads as anti-aliasing.
  constexpr float kFeather = 1.0f;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  for (int i = 0; i + 1 < count; ++i) {
    // Blending goes by point index, not by distance: the middle of three points gets t = 0.5
    // however long the segments are. The early return above keeps the divisor at 1 or more.
    const float t0 = static_cast<float>(i) / static_cast<float>(count - 1);
    const float t1 = static_cast<float>(i + 1) / static_cast<float>(count - 1);
    const SDL_FPoint a = context.ToScreen(WorldPoint(i));
    const SDL_FPoint b = context.ToScreen(WorldPoint(i + 1));
    const Vec2 along = Vec2{b.x - a.x, b.y - a.y}.Normalized();
    // Without a direction there is no normal to widen along, so coinciding points add no quads.
    if (along.x == 0 && along.y == 0) continue;
    const Vec2 normal{-along.y, along.x};
    // The core stays at least one pixel wide: 0.005 units at 100 pixels per unit would be 0.5 and
    // becomes 1.
    const float wa = std::max((start_width_ + (end_width_ - start_width_) * t0) * k, 1.0f);
    const float wb = std::max((start_width_ + (end_width_ - start_width_) * t1) * k, 1.0f);
    const SDL_Color ca = Color::Lerp(start_color_, end_color_, t0).ToSdl();
    const SDL_Color cb = Color::Lerp(start_color_, end_color_, t1).ToSdl();
    // The same colour at zero alpha, so the edge fades without shifting towards black.
    const SDL_Color clear_a{ca.r, ca.g, ca.b, 0}, clear_b{cb.r, cb.g, cb.b, 0};
    const float offsets_a[4] = {-wa / 2 - kFeather, -wa / 2, wa / 2, wa / 2 + kFeather};
    const float offsets_b[4] = {-wb / 2 - kFeather, -wb / 2, wb / 2, wb / 2 + kFeather};
    // Indices count from the start of the shared vertex list, so this is read before the segment's
    // eight vertices go in; a second segment starts at 8.
    const int base = static_cast<int>(vertices.size());
    for (int j = 0; j < 4; ++j) {
      const bool edge = j == 0 || j == 3;
      vertices.push_back({{a.x + normal.x * offsets_a[j], a.y + normal.y * offsets_a[j]},
                          edge ? clear_a : ca,
                          {0, 0}});
      vertices.push_back({{b.x + normal.x * offsets_b[j], b.y + normal.y * offsets_b[j]},
                          edge ? clear_b : cb,
                          {0, 0}});
    }
    for (int j = 0; j < 3; ++j) {
      const int p = base + 2 * j;  // a_j, b_j, a_j+1, b_j+1
      // Two triangles sharing the diagonal from a_j to b_j+1; the first strip at base 0 gives 0,
      // 1, 3 and 0, 3, 2.
      indices.insert(indices.end(), {p, p + 1, p + 3, p, p + 3, p + 2});
    }
  }
  if (indices.empty()) return;
  SDL_RenderGeometry(context.renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()),
                     indices.data(), static_cast<int>(indices.size()));
}

void LineRenderer::DumpState(nlohmann::ordered_json& out) const {
  nlohmann::ordered_json points = nlohmann::ordered_json::array();
  for (int i = 0; i < positionCount(); ++i) {
    const Vec3 p = GetPosition(i);
    points.push_back({p.x, p.y});
  }
  out["positions"] = std::move(points);
  out["sortingOrder"] = sortingOrder();
}

}  // namespace engine
