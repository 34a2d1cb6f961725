#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <vector>

#include "engine/handle.h"
#include "engine/input.h"
#include "engine/render/texture_cache.h"
#include "engine/system.h"
#include "engine/ui/font_cache.h"

namespace engine {

class Canvas;
class GameObject;
class World;

/// The UI's part of the frame: it routes pointer events to UI elements (input phase), runs
/// the layout passes of dirty layout groups (late phase) and draws the canvases over the
/// world (rendering phase). Add it after the render system, whose textures it shares.
///
/// Touches: the element hit is the topmost active element under the pointer whose Graphic
/// is a raycast target (higher canvas sorting order first, then later in hierarchy order).
/// The touch goes to that element's object, or to its nearest ancestor with a button
/// when it has none itself (so a button's picture or label presses the button). Every
/// behaviour of that object gets OnPointerDown; on the pointer's release the same object's
/// behaviours get OnPointerUp, and its click handlers OnPointerClick when the release is
/// over the same object.
class UiSystem : public System {
 public:
  explicit UiSystem(World& world);

  void OnPointer(const PointerEvent& event) override;
  void LateFrame() override;
  void Render(SDL_Renderer* renderer) override;

  /// The object a touch at `screen_point` goes to, or nullptr.
  GameObject* PointerTarget(Vec2 screen_point) const;
  /// Every raycast-target element under `screen_point`, topmost first.
  std::vector<GameObject*> RaycastAll(Vec2 screen_point) const;
  /// Runs every due layout pass now (the late phase does it each frame).
  void UpdateLayouts();

  FontCache& fonts() { return fonts_; }

  /// Active canvases in drawing order.
  std::vector<Canvas*> SortedCanvases() const;
  /// Objects of a canvas's layer in drawing order (nested canvases excluded); `root` is the
  /// canvas's own object.
  void CollectElements(GameObject& object, bool root, std::vector<GameObject*>& out) const;

 private:
  void DrawElement(GameObject& object, bool root, bool greyed, SDL_Renderer* renderer,
                   TextureCache& textures);
  TextureCache& Textures();

  World& world_;
  FontCache fonts_;
  std::unique_ptr<TextureCache> own_textures_;  // only when there is no render system
  std::map<int, Handle<GameObject>> pressed_;   // by pointer id
  // The hierarchy and rectangle clocks after the last layout pass that changed nothing:
  // while both stand still, no group can be due and the pass is skipped.
  std::uint64_t settled_hierarchy_ = 0;
  std::uint64_t settled_rects_ = 0;
};

}  // namespace engine
