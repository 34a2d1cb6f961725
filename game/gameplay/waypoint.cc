/*
 * Hides the waypoint by disabling the renderer on its object; an object without a renderer is left
 * as it is.
 */
#include "game/gameplay/waypoint.h"

#include "engine/render/renderer.h"

namespace game {

void Waypoint::Start() {
  if (auto* renderer = gameObject().GetComponent<engine::Renderer>()) renderer->set_enabled(false);
}

}  // namespace game
