#pragma once

#include <memory>

#include "engine/render/color.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

/// Draws a sprite at its object's world position, rotation and scale, placed by the
/// sprite's pivot. A negative world scale, like flipX/flipY, mirrors the picture about
/// the pivot.
class SpriteRenderer : public Renderer {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(std::shared_ptr<Sprite> sprite) : sprite_(std::move(sprite)) {}

  /// The picture drawn, or nullptr (then nothing is drawn and the renderer is never visible).
  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
  /// Multiplies the picture's colours; alpha fades it.
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  bool flipX() const { return flip_x_; }
  void SetFlipX(bool flip) { flip_x_ = flip; }
  bool flipY() const { return flip_y_; }
  void SetFlipY(bool flip) { flip_y_ = flip; }

  /// The world box around the transformed picture (a rotated picture's box grows).
  Bounds bounds() const override;
  void Draw(const RenderContext& context) override;
  /// An opaque picture drawn upright from a copy kept at its size (a level's backdrop).
  SDL_Rect OpaqueCover(const RenderContext& context) const override;
  /// Writes the sprite's name ("" when none), the colour and the sorting order.
  void DumpState(nlohmann::ordered_json& out) const override;

 protected:
  bool HasContent() const override { return sprite_ != nullptr; }

 private:
  /// Object's world map with the flips folded in.
  Affine2 DrawMatrix() const;

  std::shared_ptr<Sprite> sprite_;
  Color color_;
  bool flip_x_ = false;
  bool flip_y_ = false;
};

}  // namespace engine
