#include "engine/platform/window_runner.h"

#include <cstdio>

#include "engine/platform/sdl_context.h"
#include "engine/platform/sdl_input.h"
#include "engine/platform/sdl_memory.h"
#include "engine/platform/window_shape.h"
#include "engine/platform/world_drawing.h"

namespace engine {
namespace {

// A long stall (a dragged window, a breakpoint) counts as one slow frame, not a leap.
constexpr float kMaxFrameTime = 0.1f;

class EventPump {
 public:
  EventPump(World& world, SDL_Renderer* renderer, SDL_Window* window, WindowShape& shape)
      : world_(world), renderer_(renderer), window_(window), shape_(shape) {}

  /// Feeds this frame's events to the world; false once the application must end.
  bool Pump() {
    InputState& input = world_.input();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (shape_.Handle(event)) continue;
      // Keys and pads (the back key among them) become actions; the switch below may still
      // look at a key for the window's own use.
      keys_and_pads_.Handle(event, input);
      switch (event.type) {
        case SDL_QUIT:
          return false;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
          if (event.button.button == SDL_BUTTON_LEFT) {
            // With a logical size set, SDL already reports mouse positions in logical pixels.
            Push(event.type == SDL_MOUSEBUTTONDOWN,
                 {static_cast<float>(event.button.x), static_cast<float>(event.button.y)}, -1);
          }
          break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
          Push(event.type == SDL_FINGERDOWN, FingerToLogical(event.tfinger.x, event.tfinger.y),
               static_cast<int>(event.tfinger.fingerId));
          break;
        case SDL_APP_WILLENTERBACKGROUND:
          SetBackground(true);
          break;
        case SDL_APP_DIDENTERFOREGROUND:
          SetBackground(false);
          break;
        case SDL_WINDOWEVENT:
          // A desktop window that loses the focus is a phone app gone to the background.
          if (event.window.event == SDL_WINDOWEVENT_MINIMIZED ||
              event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            SetBackground(true);
          }
          if (event.window.event == SDL_WINDOWEVENT_RESTORED ||
              event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
            SetBackground(false);
          }
          break;
        default:
          break;
      }
    }
    return !world_.quit_requested();
  }

 private:
  Vec2 FingerToLogical(float x, float y) const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    float lx = 0, ly = 0;
    SDL_RenderWindowToLogical(renderer_, static_cast<int>(x * width), static_cast<int>(y * height),
                              &lx, &ly);
    return {lx, ly};
  }

  void Push(bool down, Vec2 position, int id) {
    world_.input().pointer_events.push_back(
        {down ? PointerEvent::Kind::kDown : PointerEvent::Kind::kUp, position, id});
  }

  void SetBackground(bool background) {
    if (background == in_background_) return;
    in_background_ = background;
    world_.NotifyApplicationPause(background);
  }

  World& world_;
  SDL_Renderer* renderer_;
  SDL_Window* window_;
  WindowShape& shape_;
  SdlInput keys_and_pads_{true};
  bool in_background_ = false;
};

}  // namespace

int RunWindow(const AppDefinition& app, World::Options options, WindowOptions window) {
  std::string error;
  auto sdl = SdlContext::Create(SdlContext::Mode::kWindow, app.title, &error);
  if (!sdl) {
    std::fprintf(stderr, "%s needs a display to open its window (%s).\n",
                 app.title.empty() ? "The game" : app.title.c_str(), error.c_str());
    if (!app.headless_hint.empty()) std::fprintf(stderr, "%s\n", app.headless_hint.c_str());
    return 1;
  }
  {
    World world(std::move(options));
    // Shaped before the first scene is built, so the layouts see the window's real screen.
    WindowShape shape(*sdl, world, window);
    if (app.install) app.install(world, sdl->renderer());
    world.LoadRootScene(app.root_scene);
    EventPump pump(world, sdl->renderer(), sdl->window(), shape);
    Uint64 last = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    while (pump.Pump()) {
      const Uint64 now = SDL_GetPerformanceCounter();
      float delta = static_cast<float>(static_cast<double>(now - last) / frequency);
      last = now;
      if (delta > kMaxFrameTime) delta = kMaxFrameTime;
      world.Frame(delta);
      if (world.quit_requested()) break;
      ClearAndRender(world, *sdl);
      SDL_RenderPresent(sdl->renderer());
      StopLargePagesForNewSdlBlocks();  // the start-up is drawn (see sdl_memory.h)
    }
    world.NotifyApplicationQuit();
  }
  return 0;
}

}  // namespace engine
