// SDL_image, opened when a picture must be decoded from its PNG (a stored form is missing,
// stale or damaged) or written as one (a screenshot): a run that does neither never loads it
// and the image libraries it pulls in. Each function the engine uses is defined here with
// SDL_image's own declaration and forwards to the library, loading it on first need.
#include <SDL.h>
#include <SDL_image.h>

#include "engine/library_function.h"

namespace {

using engine::ResolveFunction;

struct Image {
  void* library = nullptr;
  int(SDLCALL* init)(int) = nullptr;
  void(SDLCALL* quit)() = nullptr;
  SDL_Surface*(SDLCALL* load)(const char*) = nullptr;
  int(SDLCALL* save_png)(SDL_Surface*, const char*) = nullptr;
  int(SDLCALL* save_png_rw)(SDL_Surface*, SDL_RWops*, int) = nullptr;
  int flags = 0;  // asked for by IMG_Init before the library was needed
};

Image& State() {
  static Image image;
  return image;
}

// Loads the library once, starting what IMG_Init asked for; false (SDL's error set) when it or
// a function is missing.
bool Load() {
  Image& image = State();
  if (image.library) return true;
  void* library = SDL_LoadObject("libSDL2_image-2.0.so.0");
  if (!library) return false;
  Image loaded;
  loaded.library = library;
  loaded.flags = image.flags;
  if (!ResolveFunction(library, "IMG_Init", &loaded.init) ||
      !ResolveFunction(library, "IMG_Quit", &loaded.quit) ||
      !ResolveFunction(library, "IMG_Load", &loaded.load) ||
      !ResolveFunction(library, "IMG_SavePNG", &loaded.save_png) ||
      !ResolveFunction(library, "IMG_SavePNG_RW", &loaded.save_png_rw)) {
    SDL_UnloadObject(library);
    return false;
  }
  image = loaded;  // kept to the end of the process, as a linked library would be
  if (image.flags != 0) image.init(image.flags);
  return true;
}

}  // namespace

extern "C" {

// PNG support needs no codec start-up of its own: the flags are kept and passed on when the
// library is loaded.
int SDLCALL IMG_Init(int flags) {
  Image& image = State();
  if (image.library) return image.init(flags);
  image.flags |= flags;
  return image.flags;
}
void SDLCALL IMG_Quit(void) {
  Image& image = State();
  if (image.library) image.quit();
  image.flags = 0;
}
SDL_Surface* SDLCALL IMG_Load(const char* file) { return Load() ? State().load(file) : nullptr; }
int SDLCALL IMG_SavePNG(SDL_Surface* surface, const char* file) {
  return Load() ? State().save_png(surface, file) : -1;
}
int SDLCALL IMG_SavePNG_RW(SDL_Surface* surface, SDL_RWops* dst, int freedst) {
  if (Load()) return State().save_png_rw(surface, dst, freedst);
  if (dst && freedst) SDL_RWclose(dst);
  return -1;
}

}  // extern "C"
