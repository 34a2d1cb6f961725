/*
 * Turns the object hierarchy into UI layers, one per active canvas, and uses them for touches,
 * layout and drawing. Drawing walks canvases and their elements forwards while hit testing walks
 * the same order backwards, so what is painted last is hit first. A press is remembered per
 * pointer id through a handle, and the release is sent to that remembered object, wherever the
 * pointer has gone since. Layout runs in the late phase, ahead of drawing, and is skipped while
 * the change clocks stand still.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/render/render_system.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/pointer_click_handler.h"
#include "engine/ui/rect_transform.h"
#include "engine/world.h"

namespace engine {
namespace {

// Marks the border between layers. An object whose canvas is disabled does not count, so its
// elements fall into the layer of the canvas around it.
bool HasActiveCanvas(const GameObject& object) {
  const Canvas* canvas = object.GetComponent<Canvas>();
  return canvas && canvas->IsActiveAndEnabled();
}

// Behaviours are collected first: a hook may add or remove components.
template <typename F>
void ForEachBehaviour(GameObject& object, F&& call) {
  std::vector<Handle<Behaviour>> behaviours;
  for (const auto& component : object.components()) {
    if (auto* behaviour = component->AsBehaviour()) behaviours.push_back(behaviour);
  }
  // Each handle is resolved only when its turn comes, so a behaviour that an earlier hook
  // destroyed or disabled is passed over.
  for (const Handle<Behaviour>& handle : behaviours) {
    Behaviour* behaviour = handle.Get();
    if (behaviour && behaviour->IsActiveAndEnabled()) call(*behaviour);
  }
}

}  // namespace

UiSystem::UiSystem(World& world)
    : world_(world), fonts_(FontCache::DefaultSearchDirs(world.content_dir())) {}

std::vector<Canvas*> UiSystem::SortedCanvases() const {
  std::vector<Canvas*> canvases;
  world_.ForEachObject([&](GameObject& object) {
    if (!object.activeInHierarchy()) return;
    auto* canvas = object.GetComponent<Canvas>();
    if (canvas && canvas->IsActiveAndEnabled()) canvases.push_back(canvas);
  });
  // The sort must be stable: canvases with equal sorting order keep the hierarchy order in which
  // they were collected, so the result does not vary between calls.
  std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortingOrder() < b->sortingOrder();
  });
  return canvases;
}

// Lists a parent before its children, which puts children on top when drawn. Returning early drops
// the whole subtree, not just the one object.
void UiSystem::CollectElements(GameObject& object, bool root, std::vector<GameObject*>& out) const {
  if (object.destroying() || !object.activeSelf()) return;
  if (!root && HasActiveCanvas(object)) return;  // drawn as a layer of its own
  out.push_back(&object);
  for (GameObject* child : object.children()) CollectElements(*child, false, out);
}

std::vector<GameObject*> UiSystem::RaycastAll(Vec2 point) const {
  std::vector<GameObject*> hits;
  const std::vector<Canvas*> canvases = SortedCanvases();
  // Both loops run in reverse to give topmost first. With canvases of order 0 and 10, where the
  // second lists panel then label, the hits come out as label, panel, then the elements of canvas
  // 0.
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
    std::vector<GameObject*> elements;
    CollectElements((*canvas)->gameObject(), true, elements);
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
      GameObject* object = *it;
      const auto* rect = object->GetComponent<RectTransform>();
      if (!rect) continue;
      bool target = false;
      for (const Graphic* graphic : object->GetComponents<Graphic>()) {
        target = target || (graphic->raycastTarget() && graphic->IsActiveAndEnabled());
      }
      if (target && rect->ContainsScreenPoint(point)) hits.push_back(object);
    }
  }
  return hits;
}

GameObject* UiSystem::PointerTarget(Vec2 point) const {
  const std::vector<GameObject*> hits = RaycastAll(point);
  if (hits.empty()) return nullptr;
  // The climb starts at the hit element itself, and the button test comes before the canvas test,
  // so a button on the canvas's own object is still found. A button that is not interactable takes
  // the touch too.
  for (GameObject* up = hits.front(); up; up = up->parent()) {
    if (up->GetComponent<Button>()) return up;
    if (HasActiveCanvas(*up)) break;  // a button beyond the element's canvas is not its own
  }
  return hits.front();
}

void UiSystem::OnPointer(const PointerEvent& event) {
  if (event.kind == PointerEvent::Kind::kDown) {
    GameObject* target = PointerTarget(event.position);
    // A press that hits nothing is stored as well, replacing any older press of this pointer id,
    // so its release goes to no one.
    pressed_[event.pointer_id] = target;
    if (target) ForEachBehaviour(*target, [&](Behaviour& b) { b.OnPointerDown(event); });
    return;
  }
  // Any kind other than kDown is handled as the end of the press. Without a recorded press it is
  // ignored.
  const auto it = pressed_.find(event.pointer_id);
  if (it == pressed_.end()) return;
  const Handle<GameObject> pressed = it->second;
  pressed_.erase(it);
  GameObject* target = pressed.Get();
  if (!target) return;
  // Found before OnPointerUp runs, because those hooks may move or hide elements and so change
  // what lies under the pointer.
  const bool over_same = PointerTarget(event.position) == target;
  ForEachBehaviour(*target, [&](Behaviour& b) { b.OnPointerUp(event); });
  // The handle is tested again since an OnPointerUp hook may have destroyed the object, which
  // would leave target dangling.
  if (!over_same || !pressed) return;
  ForEachBehaviour(*target, [&](Behaviour& b) {
    if (auto* handler = dynamic_cast<PointerClickHandler*>(&b)) handler->OnPointerClick(event);
  });
}

void UiSystem::UpdateLayouts() {
  // A group is due when it was marked dirty or its rectangle or laid-out children changed:
  // all of that moves one of the two clocks (the screen's rectangle is a constant).
  if (settled_hierarchy_ == ChangeClocks::hierarchy && settled_rects_ == ChangeClocks::rects) {
    return;
  }
  const std::uint64_t hierarchy = ChangeClocks::hierarchy;
  const std::uint64_t rects = ChangeClocks::rects;
  std::vector<Handle<LayoutGroup>> groups;
  world_.ForEachObject([&](GameObject& object) {
    if (!object.activeInHierarchy()) return;
    for (LayoutGroup* group : object.GetComponents<LayoutGroup>()) {
      if (group->IsActiveAndEnabled()) groups.push_back(group);
    }
  });
  // Parents first, so a child group sees the rectangle its parent just gave it.
  for (const Handle<LayoutGroup>& group : groups) {
    if (group && group->NeedsRebuild()) group->Rebuild();
  }
  // A pass that rebuilt something is checked again next time, as a layout may move what an
  // earlier group in this pass is laid out from.
  if (hierarchy == ChangeClocks::hierarchy && rects == ChangeClocks::rects) {
    settled_hierarchy_ = hierarchy;
    settled_rects_ = rects;
  }
}

void UiSystem::LateFrame() { UpdateLayouts(); }

TextureCache& UiSystem::Textures() {
  // Looked up on each call, so a render system added later takes over from the private cache.
  if (auto* render = world_.GetSystem<RenderSystem>()) return render->textures();
  if (!own_textures_) own_textures_ = std::make_unique<TextureCache>();
  return *own_textures_;
}

// Prunes the tree by the same rules as CollectElements, so what is drawn and what can be hit stay
// in step; change both together. greyed is passed by value, so a disabled button greys its own
// subtree but not its siblings.
void UiSystem::DrawElement(GameObject& object, bool root, bool greyed, SDL_Renderer* renderer,
                           TextureCache& textures) {
  if (object.destroying() || !object.activeSelf()) return;
  if (!root && HasActiveCanvas(object)) return;
  if (const Button* button = object.GetComponent<Button>()) {
    greyed = greyed || !button->interactable();
  }
  // An object without a rectangle draws nothing itself, yet its children are still visited.
  if (const auto* rect = object.GetComponent<RectTransform>()) {
    const UiDrawContext context{renderer, textures, fonts_, greyed};
    const SDL_FRect screen = rect->ScreenRect();
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
      if (graphic->IsActiveAndEnabled()) graphic->Draw(context, screen);
    }
  }
  for (GameObject* child : object.children())
    DrawElement(*child, false, greyed, renderer, textures);
}

void UiSystem::Render(SDL_Renderer* renderer) {
  TextureCache& textures = Textures();
  // Only the private cache is advanced here; one borrowed from the render system is left to its
  // owner.
  if (&textures == own_textures_.get()) textures.NextFrame();
  for (Canvas* canvas : SortedCanvases()) {
    // A nested canvas inherits the greyed look of a disabled button around it.
    bool greyed = false;
    for (const GameObject* up = canvas->gameObject().parent(); up; up = up->parent()) {
      if (const Button* button = up->GetComponent<Button>())
        greyed = greyed || !button->interactable();
    }
    DrawElement(canvas->gameObject(), true, greyed, renderer, textures);
  }
}

}  // namespace engine
