#pragma once

#include <memory>

#include "engine/ui/graphic.h"

namespace engine {

/// A picture in a UI rectangle. Without a sprite it fills the rectangle with its colour.
class Image : public Graphic {
 public:
  enum class Type {
    kSimple,  ///< the picture stretched (or fitted, with preserveAspect) to the rectangle
    kSliced,  ///< nine-slice: corners kept at their size, edges and centre stretched
  };
  /// Widths of the unstretched margins for kSliced, in the sprite's pixels.
  struct Border {
    int left = 0, bottom = 0, right = 0, top = 0;
  };

  Image() = default;
  explicit Image(std::shared_ptr<Sprite> sprite) : sprite_(std::move(sprite)) {}

  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
  Type type() const { return type_; }
  void SetType(Type type) { type_ = type; }
  bool preserveAspect() const { return preserve_aspect_; }
  void SetPreserveAspect(bool preserve) { preserve_aspect_ = preserve; }
  /// kSimple: the picture scaled to cover the whole rectangle in its own shape, centred, and cut
  /// at the two sides that overflow: a backdrop that fills screens of any shape unstretched.
  /// Wins over preserveAspect.
  bool cover() const { return cover_; }
  void SetCover(bool cover) { cover_ = cover; }
  Border border() const { return border_; }
  /// Sets the nine-slice margins and switches to kSliced.
  void SetBorder(Border border) {
    border_ = border;
    type_ = Type::kSliced;
  }

  void Draw(const UiDrawContext& context, const SDL_FRect& screen_rect) override;
  /// Writes the sprite's name ("" when none) and the colour.
  void DumpState(nlohmann::ordered_json& out) const override;

 private:
  void DrawSliced(const UiDrawContext& context, SDL_Texture* texture, const Sprite& sprite,
                  const SDL_FRect& rect, SDL_Color color) const;

  std::shared_ptr<Sprite> sprite_;
  Type type_ = Type::kSimple;
  bool preserve_aspect_ = false;
  bool cover_ = false;
  Border border_;
};

}  // namespace engine
