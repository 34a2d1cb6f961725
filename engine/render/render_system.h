#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/render/texture_cache.h"
#include "engine/system.h"

namespace engine {

class Renderer;
class World;
struct RenderContext;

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
  // A renderer to draw, with the depth it is sorted by.
  struct Item {
    Renderer* renderer;
    float z;
  };
  // The world's renderers in drawing order. HidesEarlierDrawing keeps the list it made for
  // the Render that follows it (nothing runs in between), so a frame walks the world once.
  const std::vector<Item>& Items(bool keep);
  static bool FirstHidesOutput(const RenderContext& context, const std::vector<Item>& items);

  World& world_;
  TextureCache textures_;
  int drawn_last_frame_ = 0;
  std::vector<Item> items_;
  bool items_kept_ = false;
  std::uint64_t items_clocks_[2] = {};  // ChangeClocks hierarchy and transforms of items_
};

}  // namespace engine
