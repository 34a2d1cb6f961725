/*
 * Gives rendering tests a picture in memory to draw into and read back without a window, plus flat
 * sprites, temporary folders and a colour comparison. Drawing goes through an SDL software
 * renderer whose target is the canvas's own surface, so Pixel can read the result straight from
 * that surface's memory.
 */
#include "tests/engine/render/headless_canvas.h"

#include <cstdlib>
#include <random>

namespace engine::testing {

HeadlessCanvas::HeadlessCanvas() {
  // SDL picks its video driver during SDL_Init, so the hint has to come first.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    ADD_FAILURE() << "SDL_Init: " << SDL_GetError();
    // ADD_FAILURE marks the test as failed but does not stop it; renderer_ stays null.
    return;
  }
  surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA32));
  renderer_ = SDL_CreateSoftwareRenderer(surface_.get());
  if (!renderer_) {
    ADD_FAILURE() << "SDL_CreateSoftwareRenderer: " << SDL_GetError();
    return;
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  Clear();
}

HeadlessCanvas::~HeadlessCanvas() {
  // The renderer draws into the surface, so it goes before the surface does.
  if (renderer_) SDL_DestroyRenderer(renderer_);
  surface_.reset();
  SDL_Quit();
}

void HeadlessCanvas::Clear(Color color) {
  const SDL_Color c = color.ToSdl();
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderClear(renderer_);
}

SDL_Color HeadlessCanvas::Pixel(int x, int y) const {
  // With batching on, draws may still be queued and the surface memory out of date.
  SDL_RenderFlush(renderer_);
  // Rows are pitch bytes apart, which may be more than width * 4. RGBA32 stores the bytes as R, G,
  // B, A on any machine. The caller keeps x and y inside the picture.
  const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
  const Uint8* p = row + x * 4;
  return {p[0], p[1], p[2], p[3]};
}

std::shared_ptr<Sprite> SolidSprite(const std::string& name, int width, int height, Color color,
                                    Vec2 pivot, float pixels_per_unit) {
  SurfacePtr pixels(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
  const SDL_Color c = color.ToSdl();
  SDL_FillRect(pixels.get(), nullptr, SDL_MapRGBA(pixels->format, c.r, c.g, c.b, c.a));
  return std::make_shared<Sprite>(name, ShareSurface(std::move(pixels)),
                                  SDL_Rect{0, 0, width, height}, pivot, pixels_per_unit);
}

TempDir::TempDir() {
  std::random_device seed;
  path_ = std::filesystem::temp_directory_path() /
          ("prospector-render-" + std::to_string(seed()) + "-" + std::to_string(seed()));
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  std::error_code error;
  // The error_code form reports a failed removal without throwing from the destructor.
  std::filesystem::remove_all(path_, error);
}

::testing::AssertionResult ColorNear(SDL_Color actual, SDL_Color expected, int tolerance) {
  auto near = [&](int a, int b) { return std::abs(a - b) <= tolerance; };
  if (near(actual.r, expected.r) && near(actual.g, expected.g) && near(actual.b, expected.b) &&
      near(actual.a, expected.a)) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << "colour (" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b) << ", "
         << int(actual.a) << ") is not near (" << int(expected.r) << ", " << int(expected.g) << ", "
         << int(expected.b) << ", " << int(expected.a) << ")";
}

}  // namespace engine::testing
