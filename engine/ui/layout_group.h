#pragma once

#include <vector>

#include "engine/object.h"
#include "engine/ui/rect.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_anchor.h"

namespace engine {

/// Space kept free inside a rectangle's edges, in canvas pixels.
struct RectOffset {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
  int horizontal() const { return left + right; }
  int vertical() const { return top + bottom; }
  friend bool operator==(const RectOffset&, const RectOffset&) = default;
};

/// Base of the components that place the children of their object's RectTransform.
/// A layout pass runs, in this order: CalculateLayoutInputHorizontal (the base gathers the
/// laid-out children here, so derived classes call it first), SetLayoutHorizontal,
/// CalculateLayoutInputVertical, SetLayoutVertical. The UI system runs a pass in the late
/// phase of a frame when the group is dirty, or its rectangle or its set of children
/// changed; Rebuild runs one at once. Axis 0 is horizontal, axis 1 vertical; positions along
/// an axis are measured from the left or from the top edge.
class LayoutGroup : public Behaviour {
 public:
  RectOffset padding() const { return padding_; }
  void SetPadding(RectOffset padding) { SetProperty(padding_, padding); }
  TextAnchor childAlignment() const { return child_alignment_; }
  void SetChildAlignment(TextAnchor alignment) { SetProperty(child_alignment_, alignment); }

  /// The children laid out by the last pass: active children with a RectTransform and no
  /// LayoutElement that ignores layout, in hierarchy order.
  const std::vector<RectTransform*>& rectChildren() const { return rect_children_; }
  /// The group's own rectangle (nullptr when its object has no RectTransform).
  RectTransform* rectTransform() const;

  /// Sizes recorded by the size passes (SetLayoutInputForAxis).
  float GetTotalMinSize(int axis) const { return total_min_[axis & 1]; }
  float GetTotalPreferredSize(int axis) const { return total_preferred_[axis & 1]; }
  float GetTotalFlexibleSize(int axis) const { return total_flexible_[axis & 1]; }
  float minWidth() const { return total_min_[0]; }
  float preferredWidth() const { return total_preferred_[0]; }
  float flexibleWidth() const { return total_flexible_[0]; }
  float minHeight() const { return total_min_[1]; }
  float preferredHeight() const { return total_preferred_[1]; }
  float flexibleHeight() const { return total_flexible_[1]; }

  /// Gathers the laid-out children. Derived classes call it before their own work.
  virtual void CalculateLayoutInputHorizontal();
  virtual void CalculateLayoutInputVertical() = 0;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;

  /// Marks the layout for the next pass.
  void SetDirty() {
    dirty_ = true;
    ChangeClocks::RectsChanged();
  }
  bool dirty() const { return dirty_; }
  /// Whether a pass is due: dirty, or the rectangle or the children changed since the last.
  bool NeedsRebuild() const;
  /// Runs a whole layout pass now.
  void Rebuild();

  void OnEnable() override { SetDirty(); }
  void OnDisable() override { SetDirty(); }

 protected:
  /// Stores a property and marks the layout dirty when the value changed.
  template <typename T>
  void SetProperty(T& field, const T& value) {
    if (field == value) return;
    field = value;
    SetDirty();
  }
  /// Records the sizes of the whole group along `axis`.
  void SetLayoutInputForAxis(float total_min, float total_preferred, float total_flexible,
                             int axis);
  /// Where a block `required_space_without_padding` long starts along `axis`, from the left
  /// or the top edge: the padding plus the alignment's share of the space left over.
  float GetStartOffset(int axis, float required_space_without_padding) const;
  /// The alignment as a fraction along `axis`: 0 left/top, 0.5 centre, 1 right/bottom.
  float GetAlignmentOnAxis(int axis) const;
  /// Places `child` along `axis` at `position` from the left/top edge, with `size`.
  void SetChildAlongAxis(RectTransform* child, int axis, float position, float size);
  /// Same, keeping the child's current size along the axis.
  void SetChildAlongAxis(RectTransform* child, int axis, float position);

 private:
  struct Signature {
    Vec2 size;
    std::vector<const RectTransform*> children;
    friend bool operator==(const Signature&, const Signature&) = default;
  };
  Signature CurrentSignature() const;
  std::vector<RectTransform*> GatherChildren() const;

  RectOffset padding_;
  TextAnchor child_alignment_ = TextAnchor::kUpperLeft;
  std::vector<RectTransform*> rect_children_;
  float total_min_[2] = {0, 0};
  float total_preferred_[2] = {0, 0};
  float total_flexible_[2] = {0, 0};
  bool dirty_ = true;
  Signature last_;
};

}  // namespace engine
