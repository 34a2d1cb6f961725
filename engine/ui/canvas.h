#pragma once

#include "engine/change_clocks.h"
#include "engine/object.h"

namespace engine {

/// A screen-space layer of UI covering the logical screen (engine/screen.h); on screens narrower
/// than 16:9 a root canvas is scaled down (CanvasScaleFor) so that layouts made for the
/// 1280-pixel width still fit across, and its rectangle is taller instead. Canvases are drawn
/// after the world, in increasing sortingOrder (equal orders in hierarchy order); the
/// elements under a canvas are drawn in hierarchy order, parents before children, and the
/// last drawn is the topmost for touches. A canvas under another canvas is a layer of its
/// own with its own sorting order, laid out in its parent's rectangle.
class Canvas : public Behaviour {
 public:
  int sortingOrder() const { return sorting_order_; }
  void SetSortingOrder(int order) {
    if (order == sorting_order_) return;
    sorting_order_ = order;
    // Which canvas lies on top is part of the hierarchy caches depend on.
    ChangeClocks::HierarchyChanged();
  }

  /// Whether `object` carries a live Canvas and no ancestor does: its rectangle is the screen.
  static bool IsRootCanvas(const GameObject& object);

  void DumpState(nlohmann::ordered_json& out) const override;

 private:
  int sorting_order_ = 0;
};

}  // namespace engine
