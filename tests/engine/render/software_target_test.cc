// A blended fill drawn straight into the software renderer's picture: the very bits SDL's own
// fill gives, for every channel value under every alpha, and nothing where it does not apply.
#include "engine/render/software_target.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "tests/engine/render/headless_canvas.h"

namespace engine {
namespace {

// Compares BlendFillOnTarget with SDL_RenderFillRectF byte for byte on a headless canvas whose
// surface the constructor registers for its renderer. BothFills paints the same pattern before
// each fill and copies the picture after it, so the copies differ only where the fills do. Two
// tests compare such copies, one over alphas and one over rectangles; the third changes the
// renderer's state and expects a refusal that leaves the picture alone. The registration is taken
// back in the destructor, while the canvas still exists.
class SoftwareTargetTest : public ::testing::Test {
 protected:
  SoftwareTargetTest() { SetSoftwareTarget(canvas_.renderer(), canvas_.surface()); }
  ~SoftwareTargetTest() override { SetSoftwareTarget(canvas_.renderer(), nullptr); }

  // Every value of every channel somewhere in the top-left 256x256 pixels.
  void Paint() {
    // Draws still queued in SDL must land first, or they would come out on top of the pattern
    // written straight into the surface.
    SDL_RenderFlush(canvas_.renderer());
    SDL_Surface* s = canvas_.surface();
    for (int y = 0; y < s->h; ++y) {
      auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
      for (int x = 0; x < s->w; ++x) {
        Uint8* p = row + x * 4;
        p[0] = static_cast<Uint8>(x);
        p[1] = static_cast<Uint8>(y);
        p[2] = static_cast<Uint8>(255 - x);
        // The casts wrap at 256, so the pattern repeats beyond the first 256 pixels: x = 200, y =
        // 100 gives 300, stored as 44.
        p[3] = static_cast<Uint8>(x + y);
      }
    }
  }
  std::vector<Uint8> Pixels() {
    SDL_RenderFlush(canvas_.renderer());
    const SDL_Surface* s = canvas_.surface();
    const auto* p = static_cast<const Uint8*>(s->pixels);
    // Copies whole rows by pitch, any padding included, so the result stays valid when the surface
    // is painted again.
    return {p, p + s->pitch * s->h};
  }
  // SDL's own fill of `rect`, then ours from the same picture: the pixels each gives.
  std::pair<std::vector<Uint8>, std::vector<Uint8>> BothFills(const SDL_FRect& rect,
                                                              SDL_Color color) {
    SDL_Renderer* renderer = canvas_.renderer();
    Paint();
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
    SDL_RenderFillRectF(renderer, &rect);
    std::vector<Uint8> sdl = Pixels();
    Paint();
    // Wipes the colour SDL's half has set; otherwise the check below would pass even if
    // BlendFillOnTarget never touched it.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    EXPECT_TRUE(BlendFillOnTarget(renderer, rect, color));
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRenderDrawColor(renderer, &r, &g, &b, &a);
    EXPECT_TRUE(r == color.r && g == color.g && b == color.b && a == color.a)
        << "the draw colour is left as SDL's fill leaves it";
    return {std::move(sdl), Pixels()};
  }

  testing::HeadlessCanvas canvas_;
};

TEST_F(SoftwareTargetTest, EveryAlphaOverEveryValueGivesSdlsBits) {
  for (int alpha = 0; alpha < 256; ++alpha) {
    SCOPED_TRACE(alpha);
    // Odd factors make each channel take all 256 values once over the loop, in different orders;
    // alpha 100 gives (116, 155, 123, 100) after wrapping.
    const SDL_Color color{static_cast<Uint8>(alpha * 37), static_cast<Uint8>(255 - alpha),
                          static_cast<Uint8>(alpha * 101 + 7), static_cast<Uint8>(alpha)};
    const auto [sdl, ours] = BothFills({0, 0, 256, 256}, color);
    ASSERT_EQ(std::memcmp(sdl.data(), ours.data(), sdl.size()), 0);
  }
}

TEST_F(SoftwareTargetTest, CoversThePixelsSdlCovers) {
  const SDL_FRect cases[] = {
      {10.7f, 20.2f, 100.9f, 50.5f},      // fractional corner and size
      {-5.5f, -3.2f, 40.3f, 30.0f},       // past the top-left corner
      {1250.5f, 700.8f, 100.0f, 100.0f},  // past the bottom-right corner
      {300.0f, 300.0f, 0.4f, 0.3f},       // under a pixel: still one
      {0.0f, 0.0f, 1280.0f, 720.0f},      // the whole screen
      {2000.0f, 10.0f, 5.0f, 5.0f},       // beside the picture: nothing
  };
  // BothFills expects true here too, so a rectangle beside the picture counts as handled although
  // no pixel changes.
  for (const SDL_FRect& rect : cases) {
    SCOPED_TRACE(::testing::Message() << rect.x << "," << rect.y << " " << rect.w << "x" << rect.h);
    const auto [sdl, ours] = BothFills(rect, {20, 40, 60, 89});
    EXPECT_EQ(std::memcmp(sdl.data(), ours.data(), sdl.size()), 0);
  }
}

TEST_F(SoftwareTargetTest, LeavesToSdlWhatItDoesNotMapOneToOne) {
  SDL_Renderer* renderer = canvas_.renderer();
  const SDL_Rect clip{0, 0, 100, 100};
  const SDL_Rect viewport{10, 0, 640, 720};
  // The lambdas capture nothing, so they convert to plain function pointers; clip and viewport
  // therefore come in as arguments.
  struct Case {
    const char* what;
    void (*set)(SDL_Renderer*, const SDL_Rect*, const SDL_Rect*);
  };
  const Case cases[] = {
      {"scaled", [](SDL_Renderer* r, const SDL_Rect*,
                    const SDL_Rect*) { SDL_RenderSetScale(r, 0.75f, 0.75f); }},
      {"clipped",
       [](SDL_Renderer* r, const SDL_Rect* c, const SDL_Rect*) { SDL_RenderSetClipRect(r, c); }},
      {"moved viewport",
       [](SDL_Renderer* r, const SDL_Rect*, const SDL_Rect* v) { SDL_RenderSetViewport(r, v); }},
      {"unknown renderer",
       [](SDL_Renderer* r, const SDL_Rect*, const SDL_Rect*) { SetSoftwareTarget(r, nullptr); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.set(renderer, &clip, &viewport);
    Paint();
    const std::vector<Uint8> before = Pixels();
    // The 50x50 fill lies wholly inside the 100x100 clip, so having a clip set is reason enough to
    // refuse, even where it would cut nothing.
    EXPECT_FALSE(BlendFillOnTarget(renderer, {0, 0, 50, 50}, {255, 0, 0, 128}));
    EXPECT_EQ(Pixels(), before) << "nothing drawn";
    // Puts back whatever the case changed, so that the next one is refused for its own reason
    // alone.
    SDL_RenderSetScale(renderer, 1, 1);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderSetViewport(renderer, nullptr);
    SetSoftwareTarget(renderer, canvas_.surface());
  }
}

}  // namespace
}  // namespace engine
