#include "engine/render/render_system.h"

#include <algorithm>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/world.h"

namespace engine {

void RenderSystem::Render(SDL_Renderer* renderer) {
  drawn_last_frame_ = 0;
  textures_.NextFrame();  // the UI draws from this cache after the world, in the same frame
  std::vector<Camera*> cameras = Camera::AllCameras(world_);
  if (cameras.empty()) return;
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });

  struct Item {
    Renderer* renderer;
    float z;
  };
  std::vector<Item> items;
  world_.ForEachObject([&](GameObject& object) {
    if (!object.activeInHierarchy()) return;
    for (Renderer* r : object.GetComponents<Renderer>()) {
      if (r->IsActiveAndEnabled()) items.push_back({r, object.transform().Position().z});
    }
  });
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    if (a.renderer->sortingOrder() != b.renderer->sortingOrder())
      return a.renderer->sortingOrder() < b.renderer->sortingOrder();
    return a.z > b.z;
  });

  for (Camera* camera : cameras) {
    if (camera->clearFlags() == Camera::ClearFlags::kSolidColor) {
      const SDL_Color c = camera->backgroundColor().ToSdl();
      SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, 255);
      const SDL_Rect screen{0, 0, world_.logical_screen().width, world_.logical_screen().height};
      // The colour is opaque, so blending it gives the same pixels as copying it; copied it
      // costs the software renderer 0.1 ms instead of 3.5 ms at 1280x720.
      SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
      SDL_GetRenderDrawBlendMode(renderer, &mode);
      SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
      SDL_RenderFillRect(renderer, &screen);
      SDL_SetRenderDrawBlendMode(renderer, mode);
    }
    const Bounds view = camera->ViewBounds();
    const RenderContext context{renderer, *camera, textures_};
    for (const Item& item : items) {
      Renderer& r = *item.renderer;
      if (!camera->Sees(r.gameObject().layer()) || !r.bounds().Intersects(view)) continue;
      r.Draw(context);
      ++drawn_last_frame_;
    }
  }
}

}  // namespace engine
