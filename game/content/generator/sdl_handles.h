/*
 * Ties SDL surfaces and TTF fonts to unique_ptr, so each is released by its matching library call
 * when its owner goes away.
 */
#ifndef GAME_CONTENT_GENERATOR_SDL_HANDLES_H_
#define GAME_CONTENT_GENERATOR_SDL_HANDLES_H_

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>

namespace content {

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Fonts must be let go before TTF_Quit, as closing one needs the library running.
struct FontDeleter {
  void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};
using FontPtr = std::unique_ptr<TTF_Font, FontDeleter>;

}  // namespace content

#endif  // GAME_CONTENT_GENERATOR_SDL_HANDLES_H_
