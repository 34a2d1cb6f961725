#pragma once

#include <vector>

#include "engine/render/color.h"
#include "engine/render/renderer.h"

namespace engine {

/// A thick polyline through points (two by default), drawn as solid quads with a one-pixel
/// soft edge. Points are in world space unless useWorldSpace is off, then in the object's
/// local space. Widths are in world units and blend from start to end along the line.
class LineRenderer : public Renderer {
 public:
  int positionCount() const { return static_cast<int>(positions_.size()); }
  /// Resizes the point list; new points are at the origin.
  void SetPositionCount(int count);
  /// Point `index`; out-of-range indices are ignored (reads give the origin).
  void SetPosition(int index, Vec3 position);
  Vec3 GetPosition(int index) const;

  bool useWorldSpace() const { return use_world_space_; }
  void SetUseWorldSpace(bool world) { use_world_space_ = world; }
  float startWidth() const { return start_width_; }
  float endWidth() const { return end_width_; }
  void SetStartWidth(float width) { start_width_ = width; }
  void SetEndWidth(float width) { end_width_ = width; }
  /// Sets both widths.
  void SetWidth(float width) { start_width_ = end_width_ = width; }
  Color startColor() const { return start_color_; }
  Color endColor() const { return end_color_; }
  void SetStartColor(Color color) { start_color_ = color; }
  void SetEndColor(Color color) { end_color_ = color; }
  /// Sets both colours.
  void SetColor(Color color) { start_color_ = end_color_ = color; }

  /// The box around every point, grown by half the wider width.
  Bounds bounds() const override;
  void Draw(const RenderContext& context) override;
  void DumpState(nlohmann::ordered_json& out) const override;

 protected:
  bool HasContent() const override { return positions_.size() >= 2; }

 private:
  Vec2 WorldPoint(int index) const;

  std::vector<Vec3> positions_{Vec3{0, 0, 0}, Vec3{0, 0, 1}};
  bool use_world_space_ = true;
  float start_width_ = 0.1f;
  float end_width_ = 0.1f;
  Color start_color_ = Color::White();
  Color end_color_ = Color::White();
};

}  // namespace engine
