#include "engine/platform/sdl_context.h"

#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/audio/audio_system.h"
#include "engine/log.h"
#include "engine/platform/audio_library_errors.h"
#include "engine/platform/sdl_memory.h"
#include "engine/render/software_target.h"

namespace engine {
namespace {

// Whether the environment names a display to open, or a video driver chosen by hand. Only
// Linux desktops need one of the variables; elsewhere SDL finds the display itself.
bool DisplayNamed() {
#if defined(__linux__) && !defined(__ANDROID__)
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return true;
  }
  return false;
#else
  return true;
#endif
}

}  // namespace

std::unique_ptr<SdlContext> SdlContext::Create(Mode mode, const std::string& title,
                                               std::string* error, int output_width,
                                               int output_height) {
  if (mode == Mode::kHeadless && (output_width < 1 || output_height < 1)) {
    *error = "the output must be at least 1x1 pixels";
    return nullptr;
  }
  UseLargePagesForSdlBlocks();
  auto context = std::unique_ptr<SdlContext>(new SdlContext());
  context->mode_ = mode;
  if (mode == Mode::kHeadless) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    // No audio device headless (see AudioSystem::kNoDeviceHint): the game keeps its sound
    // timing without one, and the run ends without waiting for a mixing thread.
    SDL_SetHint(AudioSystem::kNoDeviceHint, "1");
  }
  // Touches arrive as touches and clicks as clicks; no synthesized duplicates.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (mode == Mode::kWindow && !DisplayNamed()) {
    // Said before SDL probes its drivers: the probes print their own complaints (a missing
    // XDG_RUNTIME_DIR, say) that read like failures to a player.
    *error = "no display: neither DISPLAY nor WAYLAND_DISPLAY is set";
    return nullptr;
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    *error = std::string("cannot start the video system: ") + SDL_GetError();
    return nullptr;
  }
  if (mode == Mode::kWindow) {
    // Without a display SDL falls back to drivers that draw nowhere; a window there would
    // be invisible, so say plainly that there is no display.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver == "offscreen" || driver == "dummy" || driver == "evdev") {
      *error = "no display could be opened (DISPLAY or WAYLAND_DISPLAY names none)";
      SDL_Quit();
      return nullptr;
    }
  }
  IMG_Init(IMG_INIT_PNG);
  if (TTF_Init() != 0) Log::Warning(std::string("Fonts unavailable: ") + TTF_GetError());
  if (mode == Mode::kWindow) RouteAudioLibraryErrorsToLog();
  if (mode == Mode::kHeadless) {
    // Silent by design: see above.
  } else if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
             Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) {
    context->audio_open_ = true;
  } else {
    Log::Warning(std::string("Audio unavailable, the game runs silent: ") + Mix_GetError());
    // Said once: the audio system would try the same device again and say it a second time.
    SDL_SetHint(AudioSystem::kNoDeviceHint, "1");
  }

  if (mode == Mode::kWindow) {
    context->window_ =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         kLogicalWidth, kLogicalHeight,
                         // Shown once the runner has sized it.
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (!context->window_) {
      *error = std::string("cannot open a window: ") + SDL_GetError();
      return nullptr;
    }
    context->renderer_ = SDL_CreateRenderer(context->window_, -1,
                                            SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!context->renderer_) context->renderer_ = SDL_CreateRenderer(context->window_, -1, 0);
  } else {
    context->target_ =
        SDL_CreateRGBSurfaceWithFormat(0, output_width, output_height, 32, SDL_PIXELFORMAT_RGBA32);
    if (context->target_) context->renderer_ = SDL_CreateSoftwareRenderer(context->target_);
    if (context->renderer_) SetSoftwareTarget(context->renderer_, context->target_);
  }
  if (!context->renderer_) {
    *error = std::string("cannot create a renderer: ") + SDL_GetError();
    return nullptr;
  }
  // The same fit for a window and an offscreen picture.
  context->FitLogicalScreen();
  SDL_SetRenderDrawBlendMode(context->renderer_, SDL_BLENDMODE_BLEND);
  return context;
}

ScreenSize SdlContext::FitLogicalScreen() {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  const ScreenSize screen = LogicalScreenFor(width, height);
  // SDL keeps the logical screen's shape: it letterboxes, and maps mouse positions to logical
  // pixels through the same scale and viewport.
  SDL_RenderSetLogicalSize(renderer_, screen.width, screen.height);
  const double shape = static_cast<double>(width) / std::max(height, 1);
  const double within = static_cast<double>(screen.width) / screen.height;
  // The width is rounded to whole pixels, so SDL's uniform scale would leave a bar of a pixel
  // or so; within the range the two axes scale apart by that rounding, which no eye can see,
  // and the picture covers the output to its last pixel.
  fills_output_ = std::abs(shape - within) * screen.height < 1.0;
  if (fills_output_) {
    SDL_RenderSetScale(renderer_, static_cast<float>(width) / static_cast<float>(screen.width),
                       static_cast<float>(height) / static_cast<float>(screen.height));
    SDL_RenderSetViewport(renderer_, nullptr);
  }
  logical_screen_ = screen;
  return screen;
}

SdlContext::~SdlContext() {
  if (target_) SetSoftwareTarget(renderer_, nullptr);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (target_) SDL_FreeSurface(target_);
  if (window_) SDL_DestroyWindow(window_);
  if (audio_open_) Mix_CloseAudio();
  TTF_Quit();
  IMG_Quit();
  SDL_Quit();
  SDL_SetHint(AudioSystem::kNoDeviceHint, nullptr);
}

namespace {

// IMG_SavePNG() reports success before the last buffered bytes reach the file: a full disk
// (/dev/full) only shows when the file is closed, so the close is checked too.
bool SavePng(SDL_Surface* picture, const std::filesystem::path& path) {
  SDL_RWops* file = SDL_RWFromFile(path.string().c_str(), "wb");
  if (file == nullptr) return false;
  const bool written = IMG_SavePNG_RW(picture, file, /*freedst=*/0) == 0;
  const bool closed = SDL_RWclose(file) == 0;
  return written && closed;
}

}  // namespace

bool SdlContext::SaveScreenshot(const std::filesystem::path& path) const {
  if (target_) return SavePng(target_, path);
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!shot) return false;
  const bool read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels,
                                         shot->pitch) == 0;
  const bool saved = read && SavePng(shot, path);
  SDL_FreeSurface(shot);
  return saved;
}

}  // namespace engine
