#include "engine/platform/headless_runner.h"

#include "engine/platform/sdl_memory.h"
#include "engine/platform/world_drawing.h"

namespace engine {

std::unique_ptr<HeadlessRunner> HeadlessRunner::Create(const AppDefinition& app,
                                                       World::Options options, std::string* error,
                                                       const HeadlessOptions& headless) {
  auto runner = std::unique_ptr<HeadlessRunner>(new HeadlessRunner());
  runner->sdl_ = SdlContext::Create(SdlContext::Mode::kHeadless, app.title, error,
                                    headless.output_width, headless.output_height);
  if (!runner->sdl_) return nullptr;
  runner->world_ = std::make_unique<World>(std::move(options));
  runner->world_->SetLogicalScreen(runner->sdl_->logical_screen());
  if (app.install) app.install(*runner->world_, runner->sdl_->renderer());
  runner->world_->LoadRootScene(app.root_scene);
  return runner;
}

HeadlessRunner::~HeadlessRunner() {
  // The world's objects may hold textures and sounds: they go before SDL does.
  world_.reset();
  sdl_.reset();
}

void HeadlessRunner::Frames(int count) {
  for (int i = 0; i < count && !world_->quit_requested(); ++i) {
    // SIGTERM and SIGINT reach SDL's handlers, which queue a quit event: without a window
    // nobody else reads it, so the runner does, between frames, and quits like a window close.
    if (SDL_QuitRequested()) {
      world_->RequestQuit();
      break;
    }
    world_->Frame(kFrameTime);
  }
  // As in a window: a game that asked to quit is told it quits (so it saves) and runs no
  // further frame.
  if (world_->quit_requested()) world_->NotifyApplicationQuit();
}

void HeadlessRunner::PointerDown(Vec2 position) {
  world_->input().pointer_events.push_back({PointerEvent::Kind::kDown, position, 0});
}

void HeadlessRunner::PointerUp(Vec2 position) {
  world_->input().pointer_events.push_back({PointerEvent::Kind::kUp, position, 0});
}

void HeadlessRunner::BackKeyDown() {
  world_->input().back_pressed = true;
  world_->input().back_held = true;
}

void HeadlessRunner::BackKeyUp() {
  world_->input().back_released = true;
  world_->input().back_held = false;
}

void HeadlessRunner::Feed(const SDL_Event& event) { keys_and_pads_.Handle(event, world_->input()); }

void HeadlessRunner::Key(SDL_Scancode key, bool down) {
  SDL_Event event{};
  event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.scancode = key;
  event.key.keysym.sym = SDL_GetKeyFromScancode(key);
  Feed(event);
}

void HeadlessRunner::PadButton(SDL_GameControllerButton button, bool down) {
  SDL_Event event{};
  event.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
  event.cbutton.button = static_cast<Uint8>(button);
  event.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
  Feed(event);
}

void HeadlessRunner::Draw() {
  ClearAndRender(*world_, *sdl_);
  SDL_RenderFlush(sdl_->renderer());
  StopLargePagesForNewSdlBlocks();  // the start-up is drawn (see sdl_memory.h)
}

bool HeadlessRunner::Screenshot(const std::filesystem::path& path) {
  Draw();
  return sdl_->SaveScreenshot(path);
}

}  // namespace engine
