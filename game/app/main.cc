#include <SDL.h>

#include "engine/platform/window_runner.h"
#include "game/app/app.h"

int main(int, char**) {
  engine::World::Options options;
  if (char* pref = SDL_GetPrefPath("Prospector", "Prospector")) {
    options.data_dir = pref;
    SDL_free(pref);
  }
  options.content_dir = game::FindContentDir();
  options.seed = SDL_GetPerformanceCounter();
  return engine::RunWindow(game::ProspectorApp(), std::move(options));
}
