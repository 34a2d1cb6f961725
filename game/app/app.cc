#include "game/app/app.h"

#include <SDL.h>

#include "engine/world.h"
#include "game/app/standin_scene.h"

namespace game {

engine::AppDefinition ProspectorApp() {
  engine::AppDefinition app;
  app.install = [](engine::World& world, SDL_Renderer* renderer) {
    RegisterStandInScene(world, renderer);
  };
  app.root_scene = "Root";
  return app;
}

std::filesystem::path FindContentDir() {
  if (char* base = SDL_GetBasePath()) {
    std::filesystem::path beside = std::filesystem::path(base) / "content";
    SDL_free(base);
    if (std::filesystem::exists(beside / "pictures.json")) return beside;
  }
#ifdef PROSPECTOR_CONTENT_DIR
  return PROSPECTOR_CONTENT_DIR;
#else
  return "content";
#endif
}

}  // namespace game
