#pragma once

#include <SDL.h>

#include "engine/math.h"
#include "engine/object.h"

namespace engine {

class Camera;
class TextureCache;

/// What a renderer draws with: the SDL renderer of the frame, the camera it is seen
/// through, and the shared texture cache. Valid only during the draw call it is given to.
struct RenderContext {
  SDL_Renderer* renderer;
  const Camera& camera;
  TextureCache& textures;

  /// World point to screen pixels through the camera.
  SDL_FPoint ToScreen(Vec2 world) const;
};

/// Something drawn into the world through the cameras. Draw order: increasing
/// sortingOrder, then farther first (larger z), then hierarchy order.
class Renderer : public Behaviour {
 public:
  int sortingOrder() const { return sorting_order_; }
  void SetSortingOrder(int order) { sorting_order_ = order; }

  /// World-space box around what the renderer draws.
  virtual Bounds bounds() const = 0;
  /// Whether this renderer would show on screen now: it is enabled on an active object, has
  /// something to draw, and its bounds meet the view of an active camera that sees its
  /// layer (touching the view's edge counts). Computed on each call, so it is right even
  /// when nothing is drawn (headless).
  bool isVisible() const;

  /// Draws through `context.camera`. Called by the render system only.
  virtual void Draw(const RenderContext& context) = 0;
  /// The output pixels (from the viewport's corner) that Draw through `context` would set now
  /// whatever was drawn there before, so that anything drawn under them earlier shows nowhere;
  /// an empty rectangle when it blends or that is not known.
  virtual SDL_Rect OpaqueCover(const RenderContext& context) const {
    (void)context;
    return {};
  }

 protected:
  /// False when there is nothing to draw (no sprite, no particle): never visible then.
  virtual bool HasContent() const { return true; }

 private:
  int sorting_order_ = 0;
};

}  // namespace engine
