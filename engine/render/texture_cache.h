#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>

#include "engine/render/sdl_ptr.h"
#include "engine/render/sprite.h"

namespace engine {

/// GPU copies of sprite pictures, made on first use for the renderer that draws them.
/// The cache keeps every picture it copied alive, so a texture never outlives its pixels'
/// identity. Destroy the cache (with its world) before the renderer it drew for.
class TextureCache {
 public:
  enum class Look { kNormal, kGreyed };

  TextureCache() = default;
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  /// The texture of the whole image `sprite` is cut from, in the given look; nullptr when
  /// the sprite has no pixels or the renderer cannot make it.
  SDL_Texture* Get(SDL_Renderer* renderer, const Sprite& sprite, Look look = Look::kNormal);
  /// How a picture is laid out at its drawn size: source columns and rows cut it into up to
  /// 3x3 cells (a nine-slice; a plain picture is one cell), each stretched to the matching cell
  /// of the output, whose edges are in pixels from its top-left corner. A cell with no width or
  /// height on either side is left out.
  struct Layout {
    std::array<int, 4> source_x, source_y;
    std::array<int, 4> output_x, output_y;
    auto operator<=>(const Layout&) const = default;
  };
  /// A picture already scaled to the size it is drawn at, with whether all its pixels are
  /// opaque (it may then be copied instead of blended: the same pixels, much cheaper).
  struct Scaled {
    SDL_Texture* texture = nullptr;
    bool opaque = false;
  };
  /// `sprite`'s image laid out by `layout` at output_x[3] x output_y[3] pixels, for a renderer
  /// that scales on the CPU (the software one): a picture drawn at one size frame after frame
  /// is scaled once instead of every frame. Nothing (a null texture) the first frame a size is
  /// asked for, so a picture whose size changes every frame never makes one, and for renderers
  /// that scale for free; the caller then draws from the full texture (Get). A copy not drawn
  /// for kKeepFrames frames is dropped.
  ///
  /// `use` says what draws the copy. SDL's software renderer scales a picture it turns or
  /// mirrors (SDL_RenderCopyEx) into ARGB8888 first and blends the turned picture from that;
  /// a kTurned copy is in that pixel format, so it blends to the same pixels as the picture
  /// SDL would have scaled itself.
  enum class Use { kCopied, kTurned };
  Scaled GetScaled(SDL_Renderer* renderer, const Sprite& sprite, Look look, const Layout& layout,
                   Use use = Use::kCopied);
  /// The copy GetScaled would give now and after the next NextFrame, without asking for one:
  /// nothing when none is made yet or it is about to be dropped.
  Scaled FindScaled(SDL_Renderer* renderer, const Sprite& sprite, Look look, const Layout& layout,
                    Use use = Use::kCopied) const;
  /// Whether `renderer` scales pictures on the CPU as it draws them (the software renderer),
  /// which GetScaled saves it from. Such a renderer also draws on whole pixels only.
  bool ScalesOnCpu(SDL_Renderer* renderer);
  /// Counts a drawn frame, and drops the scaled copies that have not been drawn for a while.
  /// The render system calls it once per frame.
  void NextFrame();
  static constexpr int kKeepFrames = 120;
  /// How many scaled copies are kept now.
  int scaled_size() const;

  /// One pixel of `color` as a sprite: a flat colour drawn as a picture of it (GetScaled)
  /// blends through the software renderer's fast copy instead of its slow blended fill.
  const Sprite& SolidPixel(SDL_Color color);
  /// A soft white disc (32x32) that particles and dots are tinted from.
  SDL_Texture* Dot(SDL_Renderer* renderer);
  /// Drops every texture made for `renderer` (call before destroying a renderer that
  /// a living world drew into).
  void Forget(SDL_Renderer* renderer);
  int size() const { return static_cast<int>(entries_.size()); }

 private:
  struct Entry {
    std::shared_ptr<SDL_Surface> pixels;  // keeps the key's address from being reused
    TexturePtr texture;
  };
  using Key = std::pair<SDL_Renderer*, std::pair<SDL_Surface*, Look>>;
  std::map<Key, Entry> entries_;
  std::map<SDL_Renderer*, TexturePtr> dots_;
  std::map<Uint32, std::unique_ptr<Sprite>> solid_pixels_;

  struct ScaledEntry {
    std::shared_ptr<SDL_Surface> pixels;  // as in Entry
    TexturePtr texture;
    bool opaque = false;
    bool made = false;  // false: asked for once, made when asked for again in a later frame
    std::int64_t first_asked = 0, last_used = 0;
  };
  using ScaledKey = std::pair<std::pair<Key, Use>, Layout>;
  std::map<ScaledKey, ScaledEntry> scaled_;
  std::map<SDL_Renderer*, bool> scales_on_cpu_;
  std::int64_t frame_ = 0;
};

}  // namespace engine
