#pragma once

#include <cstdint>
#include <vector>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/render/color.h"
#include "engine/screen.h"

namespace engine {

/// An orthographic view of the world onto the logical screen (engine/screen.h). The camera looks
/// along +z from its object's position; it is never rotated. Screen points are logical
/// pixels with the origin at the top left and y down, as pointer events are.
///
/// Only cameras that are enabled on an active object draw and make renderers visible.
class Camera : public Behaviour {
 public:
  /// The logical screen's height as view maths uses it; the width is its world's
  /// (World::logical_screen), so a wider screen shows more of the world at the sides.
  static constexpr float kScreenHeight = kLogicalHeight;
  float ScreenWidth() const;

  enum class ClearFlags { kSolidColor, kNothing };

  /// The main camera of the current world: the first active camera tagged "MainCamera",
  /// else the first active camera, in the order they became active; nullptr when none is.
  static Camera* main();
  /// Every active camera of `world`, in the order they became active.
  static std::vector<Camera*> AllCameras(const World& world);
  /// Whether an active camera of `world` shows `layer` and its view meets `box`.
  static bool AnyShows(const World& world, int layer, const Bounds& box);

  /// Half the view height in world units on a screen of 16:9 or wider. A narrower screen shows
  /// the world smaller, as it scales canvases (CanvasScaleFor), so that the 16:9 view's width
  /// still shows whole; its view is taller instead.
  float orthographicSize() const { return orthographic_size_; }
  void SetOrthographicSize(float size) { orthographic_size_ = size; }
  /// Width over height of the view.
  float aspect() const { return ScreenWidth() / kScreenHeight; }
  /// Screen pixels per world unit.
  float PixelsPerUnit() const;

  /// Cameras draw in increasing depth; equal depths in the order they became active.
  float depth() const { return depth_; }
  void SetDepth(float depth) { depth_ = depth; }
  ClearFlags clearFlags() const { return clear_flags_; }
  void SetClearFlags(ClearFlags flags) { clear_flags_ = flags; }
  Color backgroundColor() const { return background_; }
  void SetBackgroundColor(Color color) { background_ = color; }
  /// Bit i set: objects on layer i are seen. All layers by default.
  std::uint32_t cullingMask() const { return culling_mask_; }
  void SetCullingMask(std::uint32_t mask) { culling_mask_ = mask; }
  bool Sees(int layer) const { return (culling_mask_ >> (layer & 31)) & 1u; }

  /// World point to screen pixels; z is kept as the depth in front of the camera.
  Vec3 WorldToScreenPoint(Vec3 world) const;
  /// Screen pixels to a world point; z is the distance in front of the camera.
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  /// The part of the world the camera shows (touching counts as inside).
  Bounds ViewBounds() const;

  void OnEnable() override;
  void OnDisable() override;
  void DumpState(nlohmann::ordered_json& out) const override;

 private:
  float orthographic_size_ = 5;
  float depth_ = 0;
  ClearFlags clear_flags_ = ClearFlags::kSolidColor;
  Color background_{0.19f, 0.30f, 0.47f, 1};
  std::uint32_t culling_mask_ = 0xffffffffu;
};

}  // namespace engine
