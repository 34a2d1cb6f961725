#include "engine/platform/world_drawing.h"

#include "engine/render/render_system.h"

namespace engine {

void ClearAndRender(World& world, const SdlContext& sdl) {
  SDL_Renderer* renderer = sdl.renderer();
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  // Bars beside the logical screen are only ever set by the clear.
  RenderSystem* render = world.GetSystem<RenderSystem>();
  if (!sdl.fills_output() || !render || !render->HidesEarlierDrawing(renderer)) {
    SDL_RenderClear(renderer);
  }
  world.Render(renderer);
}

}  // namespace engine
