/*
 * Builds SDL textures from sprite pixels and keeps them in maps keyed by renderer, source surface
 * and look. Get serves the whole picture, while GetScaled serves a copy stretched beforehand, and
 * only for a software renderer. The scaled path runs on the frame counter: a first request is
 * merely recorded, a request in a later frame builds the copy, and NextFrame advances the counter
 * and drops idle copies. The maps keep ownership of the textures handed out, so a pointer is good
 * only until its entry is dropped or Forget is called.
 */
#include "engine/render/texture_cache.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"

namespace engine {
namespace {

// Rec. 601 luma keeps the brightness order of the colours, so a greyed button still reads.
SurfacePtr GreyCopy(SDL_Surface* source) {
  // The conversion yields a separate surface, so the sprite's shared pixels stay untouched, and
  // fixes the byte order to R, G, B, A for the indexing below.
  SurfacePtr grey(SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_RGBA32, 0));
  if (!grey) return nullptr;
  SDL_LockSurface(grey.get());
  for (int y = 0; y < grey->h; ++y) {
    // Rows are stepped by pitch because a surface may pad them beyond w * 4 bytes.
    auto* row = static_cast<Uint8*>(grey->pixels) + y * grey->pitch;
    for (int x = 0; x < grey->w; ++x) {
      Uint8* p = row + x * 4;
      // The weights add up to 1000, so the result fits a byte: white stays 255 and pure red gives
      // 76245 / 1000 = 76. Alpha in p[3] is left as it was.
      const auto luma = static_cast<Uint8>((299 * p[0] + 587 * p[1] + 114 * p[2]) / 1000);
      p[0] = p[1] = p[2] = luma;
    }
  }
  SDL_UnlockSurface(grey.get());
  return grey;
}

SurfacePtr MakeDot() {
  constexpr int kSize = 32;
  SurfacePtr dot(SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGBA32));
  if (!dot) return nullptr;
  const float radius = kSize / 2.0f;
  for (int y = 0; y < kSize; ++y) {
    auto* row = static_cast<Uint8*>(dot->pixels) + y * dot->pitch;
    for (int x = 0; x < kSize; ++x) {
      // Distances are measured from pixel centres, which keeps the disc symmetric: the first
      // column lies at -15.5 and the last at +15.5.
      const float dx = x + 0.5f - radius, dy = y + 0.5f - radius;
      const float d = std::sqrt(dx * dx + dy * dy) / radius;
      // Full alpha up to 0.6 of the radius, then a linear fall to 0 at the rim; d = 0.8 gives 0.5.
      // The clamp covers the corners, where d exceeds 1.
      const float alpha = std::clamp((1.0f - d) * 2.5f, 0.0f, 1.0f);
      Uint8* p = row + x * 4;
      p[0] = p[1] = p[2] = 255;
      p[3] = static_cast<Uint8>(alpha * 255);
    }
  }
  return dot;
}

}  // namespace

// A null surface gives a null texture, so callers can pass on the result of a failed surface
// creation without checking it.
TexturePtr MakeTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
  if (!renderer || !surface) return nullptr;
  TexturePtr texture(SDL_CreateTextureFromSurface(renderer, surface));
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

SDL_Texture* TextureCache::Get(SDL_Renderer* renderer, const Sprite& sprite, Look look) {
  SDL_Surface* surface = sprite.surface();
  if (!renderer || !surface) return nullptr;
  // The key holds the surface, not the sprite, so sprites cut from one image share a single
  // texture per look.
  const Key key{renderer, {surface, look}};
  auto it = entries_.find(key);
  if (it != entries_.end()) return it->second.texture.get();
  TexturePtr texture;
  if (look == Look::kGreyed) {
    SurfacePtr grey = GreyCopy(surface);
    texture = MakeTexture(renderer, grey.get());
  } else {
    texture = MakeTexture(renderer, surface);
  }
  if (!texture) {
    Log::Warning("Cannot make a texture for sprite '" + sprite.name() + "': " + SDL_GetError());
  }
  // The entry is kept even when it failed, so a broken picture warns once, not every frame.
  Entry entry{sprite.shared_surface(), std::move(texture)};
  // Read before the move below, which empties entry.
  SDL_Texture* raw = entry.texture.get();
  entries_.emplace(key, std::move(entry));
  return raw;
}

bool TextureCache::ScalesOnCpu(SDL_Renderer* renderer) {
  auto it = scales_on_cpu_.find(renderer);
  if (it != scales_on_cpu_.end()) return it->second;
  SDL_RendererInfo info{};
  // A failed query counts as not software, and that answer is kept until Forget.
  const bool software =
      SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  scales_on_cpu_.emplace(renderer, software);
  return software;
}

namespace {

// The picture of `layout`, each cell stretched as SDL's software renderer stretches a copy
// (bilinear), onto a transparent picture of the output's size.
SurfacePtr LayOut(SDL_Surface* source, const TextureCache::Layout& layout) {
  const int w = layout.output_x[3] - layout.output_x[0];
  const int h = layout.output_y[3] - layout.output_y[0];
  SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
  // Owns the converted pixels while source points at them. SDL_SoftStretchLinear needs both
  // surfaces in the same format; a failed conversion leaves source null for the check below.
  SurfacePtr converted;
  if (source->format->format != SDL_PIXELFORMAT_RGBA32) {
    converted.reset(SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_RGBA32, 0));
    source = converted.get();
  }
  if (!out || !source) return nullptr;
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      SDL_Rect from{layout.source_x[col], layout.source_y[row],
                    layout.source_x[col + 1] - layout.source_x[col],
                    layout.source_y[row + 1] - layout.source_y[row]};
      // Output edges are rebased to start at 0: output_x of {10, 14, 30, 34} gives a picture 24
      // wide whose middle column starts at 4 and is 16 wide.
      SDL_Rect to{layout.output_x[col] - layout.output_x[0],
                  layout.output_y[row] - layout.output_y[0],
                  layout.output_x[col + 1] - layout.output_x[col],
                  layout.output_y[row + 1] - layout.output_y[row]};
      if (from.w <= 0 || from.h <= 0 || to.w <= 0 || to.h <= 0) continue;
      if (SDL_SoftStretchLinear(source, &from, out.get(), &to) != 0) return nullptr;
    }
  }
  return out;
}

// Expects four-byte pixels with alpha in the last byte; the first one below 255 settles the
// answer.
bool AllOpaque(const SDL_Surface* picture) {
  for (int y = 0; y < picture->h; ++y) {
    const auto* row = static_cast<const Uint8*>(picture->pixels) + y * picture->pitch;
    for (int x = 0; x < picture->w; ++x) {
      if (row[x * 4 + 3] != 255) return false;
    }
  }
  return true;
}

}  // namespace

TextureCache::Scaled TextureCache::GetScaled(SDL_Renderer* renderer, const Sprite& sprite,
                                             Look look, const Layout& layout, Use use) {
  SDL_Surface* surface = sprite.surface();
  const int w = layout.output_x[3] - layout.output_x[0];
  const int h = layout.output_y[3] - layout.output_y[0];
  if (!renderer || !surface || w <= 0 || h <= 0 || !ScalesOnCpu(renderer)) return {};
  const ScaledKey key{{{renderer, {surface, look}}, use}, layout};
  auto [it, fresh] = scaled_.try_emplace(key);
  ScaledEntry& entry = it->second;
  if (fresh) {
    entry.pixels = sprite.shared_surface();
    // The surface is held from the first request on, because its address is part of the key.
    entry.first_asked = entry.last_used = frame_;
    return {};
  }
  entry.last_used = frame_;
  // Asked first in frame 10, a copy is still refused to a second request in frame 10 and built by
  // one in frame 11. Setting made before the work means a failed build is not repeated while the
  // entry lives.
  if (!entry.made && entry.first_asked < frame_) {
    entry.made = true;
    SurfacePtr grey = look == Look::kGreyed ? GreyCopy(surface) : nullptr;
    SurfacePtr pixels = LayOut(grey ? grey.get() : surface, layout);
    if (pixels && use == Use::kTurned) {
      pixels.reset(SDL_ConvertSurfaceFormat(pixels.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    }
    if (pixels) {
      entry.opaque = AllOpaque(pixels.get());
      entry.texture = MakeTexture(renderer, pixels.get());
    }
  }
  return {entry.texture.get(), entry.opaque};
}

TextureCache::Scaled TextureCache::FindScaled(SDL_Renderer* renderer, const Sprite& sprite,
                                              Look look, const Layout& layout, Use use) const {
  SDL_Surface* surface = sprite.surface();
  if (!renderer || !surface) return {};
  const auto it = scaled_.find({{{renderer, {surface, look}}, use}, layout});
  // Kept through the coming NextFrame: used within the last kKeepFrames frames.
  if (it == scaled_.end() || !it->second.made || it->second.last_used + kKeepFrames <= frame_) {
    return {};
  }
  return {it->second.texture.get(), it->second.opaque};
}

int TextureCache::scaled_size() const {
  // Entries that were only asked for, or whose build failed, have no texture and are not counted.
  return static_cast<int>(std::count_if(scaled_.begin(), scaled_.end(), [](const auto& entry) {
    return entry.second.texture != nullptr;
  }));
}

void TextureCache::NextFrame() {
  ++frame_;
  std::erase_if(scaled_,
                [&](const auto& entry) { return entry.second.last_used + kKeepFrames < frame_; });
}

// The reference points into solid_pixels_, so it holds only until a later call with a new colour
// empties the full set.
const Sprite& TextureCache::SolidPixel(SDL_Color color) {
  // One byte per channel makes the key unique to the colour; opaque red becomes 0xFF0000FF.
  const Uint32 key =
      (Uint32{color.r} << 24) | (Uint32{color.g} << 16) | (Uint32{color.b} << 8) | Uint32{color.a};
  auto it = solid_pixels_.find(key);
  if (it != solid_pixels_.end()) return *it->second;
  // A colour that fades makes a pixel a frame; the scaled copies hold their own pixels, so the
  // set can be emptied whenever it grows.
  if (solid_pixels_.size() >= 1024) solid_pixels_.clear();
  SurfacePtr pixel(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32));
  if (pixel) {
    SDL_FillRect(pixel.get(), nullptr,
                 SDL_MapRGBA(pixel->format, color.r, color.g, color.b, color.a));
  }
  auto sprite = std::make_unique<Sprite>("solid pixel", ShareSurface(std::move(pixel)),
                                         SDL_Rect{0, 0, 1, 1}, Vec2{0.5f, 0.5f}, 1.0f);
  return *solid_pixels_.emplace(key, std::move(sprite)).first->second;
}

SDL_Texture* TextureCache::Dot(SDL_Renderer* renderer) {
  auto it = dots_.find(renderer);
  if (it != dots_.end()) return it->second.get();
  SurfacePtr dot = MakeDot();
  TexturePtr texture = MakeTexture(renderer, dot.get());
  SDL_Texture* raw = texture.get();
  // A failed dot is stored as null too, so it is not attempted again for this renderer.
  dots_.emplace(renderer, std::move(texture));
  return raw;
}

// solid_pixels_ stays, as it holds plain surfaces tied to no renderer. The CPU-scaling answer goes
// too, so a new renderer at the same address is queried afresh.
void TextureCache::Forget(SDL_Renderer* renderer) {
  std::erase_if(entries_, [&](const auto& entry) { return entry.first.first == renderer; });
  dots_.erase(renderer);
  std::erase_if(scaled_,
                [&](const auto& entry) { return entry.first.first.first.first == renderer; });
  scales_on_cpu_.erase(renderer);
}

}  // namespace engine
