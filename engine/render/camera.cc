/*
 * Keeps one process-wide list of enabled cameras and converts between world units and logical
 * screen pixels. OnEnable and OnDisable edit the list; the lookups filter it by world, so several
 * worlds can share it. The point conversions and the view box all take their scale from
 * PixelsPerUnit, which keeps them consistent with each other.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include "engine/world.h"

namespace engine {
namespace {

// Active cameras of every world, in activation order. Cameras leave it in OnDisable, which
// also runs when they are destroyed, so it never holds a dead camera.
std::vector<Camera*>& ActiveCameras() {
  static std::vector<Camera*> cameras;
  return cameras;
}

}  // namespace

Camera* Camera::main() {
  World* world = World::Current();
  if (!world) return nullptr;
  const std::vector<Camera*> cameras = AllCameras(*world);
  for (Camera* camera : cameras) {
    if (camera->gameObject().tag() == "MainCamera") return camera;
  }
  return cameras.empty() ? nullptr : cameras.front();
}

std::vector<Camera*> Camera::AllCameras(const World& world) {
  std::vector<Camera*> cameras;
  for (Camera* camera : ActiveCameras()) {
    if (&camera->world() == &world) cameras.push_back(camera);
  }
  return cameras;
}

bool Camera::AnyShows(const World& world, int layer, const Bounds& box) {
  // Asked by every moving picture every frame: no list is made.
  for (const Camera* camera : ActiveCameras()) {
    if (&camera->world() == &world && camera->Sees(layer) && box.Intersects(camera->ViewBounds())) {
      return true;
    }
  }
  return false;
}

void Camera::OnEnable() { ActiveCameras().push_back(this); }

// The remaining cameras keep their order, on which the choice in main() depends.
void Camera::OnDisable() { std::erase(ActiveCameras(), this); }

float Camera::ScreenWidth() const { return static_cast<float>(world().logical_screen().width); }

// With a size of 5 and a canvas scale of 1 the screen height spans 10 units; a scale of 0.5 halves
// the pixels per unit, so it spans 20.
float Camera::PixelsPerUnit() const {
  return kScreenHeight / (2 * orthographic_size_) * CanvasScaleFor(world().logical_screen());
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const Vec3 eye = transform().Position();
  const float k = PixelsPerUnit();
  // The eye lands at the middle of the screen; y is subtracted because screen y runs down while
  // world y runs up.
  return {ScreenWidth() / 2 + (world.x - eye.x) * k, kScreenHeight / 2 - (world.y - eye.y) * k,
          world.z - eye.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  const Vec3 eye = transform().Position();
  const float k = PixelsPerUnit();
  return {eye.x + (screen.x - ScreenWidth() / 2) / k, eye.y + (kScreenHeight / 2 - screen.y) / k,
          eye.z + screen.z};
}

Bounds Camera::ViewBounds() const {
  const Vec3 eye = transform().Position();
  const float half_height = kScreenHeight / 2 / PixelsPerUnit();
  return {{eye.x, eye.y}, {half_height * aspect(), half_height}};
}

void Camera::DumpState(nlohmann::ordered_json& out) const {
  out["orthographicSize"] = orthographic_size_;
  out["depth"] = depth_;
}

}  // namespace engine
