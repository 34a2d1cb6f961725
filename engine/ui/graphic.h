#pragma once

#include <SDL.h>

#include <memory>

#include "engine/object.h"
#include "engine/render/color.h"
#include "engine/render/sprite.h"

namespace engine {

class FontCache;
class RectTransform;
class TextureCache;

/// What a UI element draws with. Valid only during the draw call it is given to.
struct UiDrawContext {
  SDL_Renderer* renderer;
  TextureCache& textures;
  FontCache& fonts;
  /// Inside a button that cannot be pressed: draw without colour.
  bool greyed = false;
};

/// Base of the visible UI elements (images, texts). Needs a RectTransform on its object;
/// without one it draws nothing and is never hit by touches.
class Graphic : public Behaviour {
 public:
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  /// Whether touches stop at this element (true for images, false for texts by default).
  bool raycastTarget() const { return raycast_target_; }
  void SetRaycastTarget(bool target) { raycast_target_ = target; }

  /// Tint and picture a button puts on its target graphic for its current state
  /// (pressed, disabled). White and nullptr mean none.
  void SetStateTint(Color tint) { state_tint_ = tint; }
  Color stateTint() const { return state_tint_; }
  void SetStateSprite(std::shared_ptr<Sprite> sprite) { state_sprite_ = std::move(sprite); }
  const std::shared_ptr<Sprite>& stateSprite() const { return state_sprite_; }

  RectTransform* rectTransform() const;

  /// Draws into `screen_rect` (pixels, y down). Called by the UI system only.
  virtual void Draw(const UiDrawContext& context, const SDL_FRect& screen_rect) = 0;

 protected:
  explicit Graphic(bool raycast_target = true) : raycast_target_(raycast_target) {}
  /// The colour to draw with: own colour, state tint and the greyed look applied.
  Color DrawColor(const UiDrawContext& context) const;

 private:
  Color color_ = Color::White();
  bool raycast_target_;
  Color state_tint_ = Color::White();
  std::shared_ptr<Sprite> state_sprite_;
};

}  // namespace engine
