/*
 * Turns strings into coverage masks with SDL_ttf and paints them as lettering. A label renders its
 * text once for the body and, when it has a rim, a second time with grown glyphs; shadow and rim
 * are painted before the body. Rendering runs under one lock shared by the whole process, but
 * painting on the canvas happens outside it.
 */
#include "game/content/generator/text.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <mutex>

#include "game/content/generator/sdl_handles.h"

namespace content {
namespace {

constexpr const char* kRegularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// SDL_ttf shares one FreeType library between fonts, which is not safe to use concurrently.
std::mutex& TtfMutex() {
  // Created on first use, which C++ makes safe even when several threads arrive together.
  static std::mutex mutex;
  return mutex;
}

}  // namespace

Mask RenderText(const std::string& text, int point_size, Font font, int outline) {
  // Declared before the font and surfaces, so it is released only after they have been destroyed.
  std::lock_guard<std::mutex> lock(TtfMutex());
  Mask mask;
  const char* path = font == Font::kBold ? kBoldPath : kRegularPath;
  FontPtr ttf(TTF_OpenFont(path, point_size));
  if (!ttf) {
    std::fprintf(stderr, "cannot open font %s: %s\n", path, TTF_GetError());
    return mask;
  }
  TTF_SetFontOutline(ttf.get(), outline);
  SurfacePtr rendered(
      TTF_RenderUTF8_Blended(ttf.get(), text.c_str(), SDL_Color{255, 255, 255, 255}));
  if (!rendered) return mask;
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) return mask;
  mask.width = rgba->w;
  mask.height = rgba->h;
  mask.alpha.resize(static_cast<size_t>(mask.width * mask.height));
  for (int y = 0; y < mask.height; ++y) {
    // Rows are found by pitch because a surface may pad them beyond four bytes per pixel.
    const auto* row =
        static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
    for (int x = 0; x < mask.width; ++x) {
      // The text is rendered in white, so its shape is in the alpha byte, the fourth in RGBA32.
      mask.alpha[static_cast<size_t>(y * mask.width + x)] =
          static_cast<float>(row[x * 4 + 3]) / 255.0f;
    }
  }
  return mask;
}

void DrawLabel(Canvas& canvas, const std::string& text, Vec2 centre, int point_size, Color top,
               Color bottom, Color rim, int rim_width) {
  const Mask body = RenderText(text, point_size, Font::kBold);
  if (body.width == 0) return;
  const Vec2 origin{centre.x - static_cast<float>(body.width) / 2,
                    centre.y - static_cast<float>(body.height) / 2};
  if (rim_width > 0) {
    const Mask outer = RenderText(text, point_size, Font::kBold, rim_width);
    // The outlined mask is larger by rim_width on each side, so starting that much earlier keeps
    // both masks aligned.
    const Vec2 rim_origin{origin.x - static_cast<float>(rim_width),
                          origin.y - static_cast<float>(rim_width)};
    const float drop = std::max(2.0f, static_cast<float>(rim_width) * 0.8f);
    canvas.FillMask(outer, {rim_origin.x, rim_origin.y + drop}, Solid(Hex(0x000000, 0.35f)));
    canvas.FillMask(outer, rim_origin, Solid(rim));
  }
  const float h = static_cast<float>(body.height);
  canvas.FillMask(
      body, origin,
      LinearGradient({0, origin.y + h * 0.25f}, {0, origin.y + h * 0.8f}, {{0, top}, {1, bottom}}));
}

}  // namespace content
