/*
 * Tells a root canvas from a nested one by walking up the parents, and dumps the sorting order.
 */
#include "engine/ui/canvas.h"

namespace engine {

bool Canvas::IsRootCanvas(const GameObject& object) {
  if (!object.GetComponent<Canvas>()) return false;
  for (const GameObject* up = object.parent(); up; up = up->parent()) {
    if (up->GetComponent<Canvas>()) return false;
  }
  return true;
}

void Canvas::DumpState(nlohmann::ordered_json& out) const { out["sortingOrder"] = sorting_order_; }

}  // namespace engine
