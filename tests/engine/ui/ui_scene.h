#pragma once

#include <string>

#include "engine/render/color.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/world.h"

namespace engine::testing {

/// Builds UI objects for tests: a canvas, and elements placed by their screen rectangle.
class UiScene {
 public:
  explicit UiScene(World& world) : world_(world) {}

  GameObject* AddCanvas(const std::string& name, int sorting_order = 0) {
    GameObject* object = world_.CreateObject(name);
    object->AddComponent<Canvas>()->SetSortingOrder(sorting_order);
    return object;
  }
  /// An element anchored at the parent's top-left corner, covering the screen rectangle
  /// (x, y, w, h) when the parent is a root canvas.
  GameObject* AddElement(GameObject* parent, const std::string& name, SDL_FRect screen) {
    GameObject* object = world_.CreateObject(name, parent);
    auto* rect = object->AddComponent<RectTransform>();
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetPivot({0, 1});
    rect->SetAnchoredPosition({screen.x, -screen.y});
    rect->SetSizeDelta({screen.w, screen.h});
    return object;
  }
  Image* AddImage(GameObject* parent, const std::string& name, SDL_FRect screen,
                  Color color = Color::White()) {
    auto* image = AddElement(parent, name, screen)->AddComponent<Image>();
    image->SetColor(color);
    return image;
  }

 private:
  World& world_;
};

}  // namespace engine::testing
