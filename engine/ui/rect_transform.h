#pragma once

#include <SDL.h>

#include "engine/change_clocks.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/rect.h"

namespace engine {

/// The rectangle of a UI element, placed in its parent's rectangle by anchors:
/// anchorMin/anchorMax are fractions of the parent rectangle (0,0 lower left, 1,1 upper
/// right), sizeDelta is the size beyond the anchors' span, anchoredPosition moves the pivot
/// from its anchor point, and pivot (fractions of the own rectangle) is the point the
/// element is placed, scaled and measured from. Units are canvas pixels, y up.
///
/// The parent rectangle is the parent object's RectTransform, or the whole logical screen
/// for a child of a root canvas. The root canvas's own rectangle is always the screen.
/// Without any parent rectangle (a RectTransform outside a canvas, as a world-space zone)
/// the span is zero, so the rectangle is sizeDelta around the object's pivot.
/// The object's Transform local scale scales the element about its pivot.
class RectTransform : public Component {
 public:
  enum class Edge { kLeft, kRight, kTop, kBottom };
  enum class Axis { kHorizontal, kVertical };

  Vec2 anchorMin() const { return anchor_min_; }
  void SetAnchorMin(Vec2 anchor) {
    anchor_min_ = anchor;
    ChangeClocks::RectsChanged();
  }
  Vec2 anchorMax() const { return anchor_max_; }
  void SetAnchorMax(Vec2 anchor) {
    anchor_max_ = anchor;
    ChangeClocks::RectsChanged();
  }
  /// Sets both anchors.
  void SetAnchors(Vec2 min, Vec2 max) {
    anchor_min_ = min;
    anchor_max_ = max;
    ChangeClocks::RectsChanged();
  }
  Vec2 pivot() const { return pivot_; }
  void SetPivot(Vec2 pivot) {
    pivot_ = pivot;
    ChangeClocks::RectsChanged();
  }
  Vec2 anchoredPosition() const { return anchored_position_; }
  void SetAnchoredPosition(Vec2 position) {
    anchored_position_ = position;
    ChangeClocks::RectsChanged();
  }
  Vec2 sizeDelta() const { return size_delta_; }
  void SetSizeDelta(Vec2 size) {
    size_delta_ = size;
    ChangeClocks::RectsChanged();
  }
  /// Lower-left corner relative to the lower-left anchor, and upper-right corner relative
  /// to the upper-right anchor.
  Vec2 offsetMin() const;
  Vec2 offsetMax() const;
  void SetOffsetMin(Vec2 offset);
  void SetOffsetMax(Vec2 offset);
  /// Fills the parent rectangle (anchors 0..1, no offsets).
  void Stretch();

  /// The element's rectangle relative to its own pivot, in local units.
  Rect rect() const;
  /// The rectangle this element is anchored in (the parent's rect()).
  Rect ParentRect() const;
  /// Where the pivot lies in the parent's local space (relative to the parent's pivot).
  Vec2 LocalPositionInParent() const;
  /// Maps the element's local space (pivot at the origin, y up) to screen pixels (y down).
  Affine2 LocalToScreen() const;
  /// The element's rectangle on the screen, in pixels from the top left.
  SDL_FRect ScreenRect() const;
  bool ContainsScreenPoint(Vec2 point) const;

  /// Anchors the element to one parent edge at `inset` from it with `size` along that axis
  /// (what layout groups use to place children).
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
  /// Makes the element `size` long along `axis`, keeping its anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  void DumpState(nlohmann::ordered_json& out) const override;

 private:
  Vec2 anchor_min_{0.5f, 0.5f};
  Vec2 anchor_max_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 anchored_position_;
  Vec2 size_delta_{100, 100};
};

}  // namespace engine
