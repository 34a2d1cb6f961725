#include "engine/render/render_system.h"

#include <algorithm>
#include <vector>

#include "engine/change_clocks.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/world.h"

namespace engine {
namespace {

std::vector<Camera*> SortedCameras(World& world) {
  std::vector<Camera*> cameras = Camera::AllCameras(world);
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
  return cameras;
}

bool Draws(const Camera& camera, const Bounds& view, const Renderer& r) {
  return camera.Sees(r.gameObject().layer()) && r.bounds().Intersects(view);
}

}  // namespace

const std::vector<RenderSystem::Item>& RenderSystem::Items(bool keep) {
  const std::uint64_t clocks[2] = {ChangeClocks::hierarchy, ChangeClocks::transforms};
  const bool kept = items_kept_ && std::equal(std::begin(clocks), std::end(clocks), items_clocks_);
  items_kept_ = keep;
  std::copy(std::begin(clocks), std::end(clocks), items_clocks_);
  if (kept) return items_;
  items_.clear();
  world_.ForEachObject([&](GameObject& object) {
    if (!object.activeInHierarchy()) return;
    for (Renderer* r : object.GetComponents<Renderer>()) {
      if (r->IsActiveAndEnabled()) items_.push_back({r, object.transform().Position().z});
    }
  });
  std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
    if (a.renderer->sortingOrder() != b.renderer->sortingOrder())
      return a.renderer->sortingOrder() < b.renderer->sortingOrder();
    return a.z > b.z;
  });
  return items_;
}

// Whether the first renderer `camera` draws sets every pixel of the renderer's output (from
// the viewport's corner) whatever is under it. No clip and no target texture: the screen.
bool RenderSystem::FirstHidesOutput(const RenderContext& context, const std::vector<Item>& items) {
  SDL_Renderer* renderer = context.renderer;
  if (SDL_GetRenderTarget(renderer) != nullptr || SDL_RenderIsClipEnabled(renderer)) return false;
  const Bounds view = context.camera.ViewBounds();
  const auto first = std::find_if(items.begin(), items.end(), [&](const Item& item) {
    return Draws(context.camera, view, *item.renderer);
  });
  if (first == items.end()) return false;
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0) return false;
  const SDL_Rect cover = first->renderer->OpaqueCover(context);
  return cover.x <= 0 && cover.y <= 0 && cover.x + cover.w >= w && cover.y + cover.h >= h;
}

bool RenderSystem::HidesEarlierDrawing(SDL_Renderer* renderer) {
  const std::vector<Camera*> cameras = SortedCameras(world_);
  if (cameras.empty()) return false;
  return FirstHidesOutput({renderer, *cameras.front(), textures_}, Items(/*keep=*/true));
}

void RenderSystem::Render(SDL_Renderer* renderer) {
  drawn_last_frame_ = 0;
  textures_.NextFrame();  // the UI draws from this cache after the world, in the same frame
  const std::vector<Camera*> cameras = SortedCameras(world_);
  if (cameras.empty()) return;
  const std::vector<Item>& items = Items(/*keep=*/false);

  for (Camera* camera : cameras) {
    const RenderContext context{renderer, *camera, textures_};
    // A clear under a picture that covers the whole output (a level's backdrop) shows nowhere.
    if (camera->clearFlags() == Camera::ClearFlags::kSolidColor &&
        !FirstHidesOutput(context, items)) {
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
    for (const Item& item : items) {
      Renderer& r = *item.renderer;
      if (!Draws(*camera, view, r)) continue;
      r.Draw(context);
      ++drawn_last_frame_;
    }
  }
}

}  // namespace engine
