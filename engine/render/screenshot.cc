/*
 * Copies a renderer's current picture into a surface and encodes that as PNG; the encoding step
 * also works alone on any surface.
 */
#include "engine/render/screenshot.h"

#include <SDL_image.h>

#include <cmath>

#include "engine/render/sdl_ptr.h"

namespace engine {

bool SaveRendererPng(SDL_Renderer* renderer, const std::filesystem::path& path) {
  if (!renderer) return false;
  // SDL may batch draw calls; this sends them to the target before it is read.
  SDL_RenderFlush(renderer);
  // With a logical size the readable area is the letterboxed viewport, in output pixels.
  SDL_Rect viewport;
  SDL_RenderGetViewport(renderer, &viewport);
  float scale_x = 1, scale_y = 1;
  SDL_RenderGetScale(renderer, &scale_x, &scale_y);
  // The viewport is in logical units: 1280 at scale 1.5 gives 1920 pixels. Rounding saves the
  // pixel that truncating 1919.99 would lose.
  const int width = static_cast<int>(std::lround(viewport.w * scale_x));
  const int height = static_cast<int>(std::lround(viewport.h * scale_y));
  if (width <= 0 || height <= 0) return false;
  SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
  if (!shot) return false;
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) !=
      0) {
    return false;
  }
  return SaveSurfacePng(shot.get(), path);
}

bool SaveSurfacePng(SDL_Surface* surface, const std::filesystem::path& path) {
  return surface && IMG_SavePNG(surface, path.string().c_str()) == 0;
}

}  // namespace engine
