#pragma once

#include <SDL.h>

#include "engine/render/texture_cache.h"
#include "engine/system.h"

namespace engine {

class World;

/// Draws the world's renderers through every active camera, in increasing camera depth.
/// A camera that clears fills the logical screen (engine/screen.h) with its background first,
/// unless its first picture hides the whole output anyway. Each camera draws only the renderers
/// it sees (layer and view), in sorting order.
/// Add it before the UI system, so that canvases are drawn over the world.
class RenderSystem : public System {
 public:
  explicit RenderSystem(World& world) : world_(world) {}

  void Render(SDL_Renderer* renderer) override;
  /// Whether the coming Render begins with a picture that sets every output pixel (from the
  /// viewport's corner) whatever is under it, such as a level's opaque backdrop: a clear of
  /// the screen before it would show nowhere. Ask right before World::Render.
  bool HidesEarlierDrawing(SDL_Renderer* renderer);

  /// Textures of every sprite drawn so far; shared with the UI.
  TextureCache& textures() { return textures_; }
  /// How many renderers the last Render call drew (over all cameras).
  int drawn_last_frame() const { return drawn_last_frame_; }

 private:
  World& world_;
  TextureCache textures_;
  int drawn_last_frame_ = 0;
};

}  // namespace engine
