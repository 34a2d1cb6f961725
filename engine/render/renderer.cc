/*
 * Both functions rely on Camera: one projects a world point and drops z, the other checks the
 * renderer's own state first.
 */
#include "engine/render/renderer.h"

#include "engine/render/camera.h"
#include "engine/world.h"

namespace engine {

SDL_FPoint RenderContext::ToScreen(Vec2 world) const {
  const Vec3 p = camera.WorldToScreenPoint(world);
  return {p.x, p.y};
}

bool Renderer::isVisible() const {
  if (!IsActiveAndEnabled() || !HasContent()) return false;
  return Camera::AnyShows(world(), gameObject().layer(), bounds());
}

}  // namespace engine
