#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform/app.h"
#include "engine/platform/sdl_context.h"
#include "engine/platform/sdl_input.h"
#include "engine/world.h"

namespace engine {

/// How a headless run draws: the size of its offscreen picture in pixels. The logical screen
/// takes the picture's shape, as it takes a window's (see SdlContext::FitLogicalScreen).
struct HeadlessOptions {
  int output_width = kLogicalWidth;
  int output_height = kLogicalHeight;
};

/// Runs a game without a window: SDL's dummy video driver, no audio device, the software renderer
/// drawing into an offscreen picture, fixed 1/60 s frames and no sleeping. Pictures are drawn
/// only when a screenshot is asked for: nothing the game does depends on drawing.
class HeadlessRunner {
 public:
  static constexpr float kFrameTime = 1.0f / 60.0f;

  /// Starts SDL and the game's root scene; nullptr with `error` set when SDL cannot start
  /// or the output size is below 1x1.
  static std::unique_ptr<HeadlessRunner> Create(const AppDefinition& app, World::Options options,
                                                std::string* error,
                                                const HeadlessOptions& headless = {});
  ~HeadlessRunner();

  World& world() { return *world_; }
  std::int64_t frame() const { return world_->clock().frame_count; }

  /// Runs `count` frames, fewer when the game asks to quit or the process got SIGTERM or
  /// SIGINT (checked before each frame): the world is then told the application quits (it
  /// saves), and no frame runs any more.
  void Frames(int count);
  /// Queues input for the next frame, in logical pixels.
  void PointerDown(Vec2 position);
  void PointerUp(Vec2 position);
  void BackKeyDown();
  void BackKeyUp();
  /// Queues a key or pad event for the next frame, translated as a window's would be
  /// (engine/platform/sdl_input.h); no pad is opened.
  void Feed(const SDL_Event& event);
  void Key(SDL_Scancode key, bool down);
  void PadButton(SDL_GameControllerButton button, bool down);
  /// Draws the current state into the offscreen picture, as a window would show it.
  void Draw();
  SDL_Renderer* renderer() const { return sdl_->renderer(); }
  /// Draws the current state and writes it as a PNG of the output size.
  bool Screenshot(const std::filesystem::path& path);

 private:
  HeadlessRunner() = default;
  std::unique_ptr<SdlContext> sdl_;
  std::unique_ptr<World> world_;
  SdlInput keys_and_pads_{false};
};

}  // namespace engine
