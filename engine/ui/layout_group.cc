/*
 * Decides when a layout pass is due and gives derived groups the arithmetic for placing children.
 * A pass settles the horizontal axis before the vertical one, so heights can depend on widths
 * already set. It ends by recording the group's size and child list, which NeedsRebuild compares
 * with the current ones.
 */
#include "engine/ui/layout_group.h"

#include "engine/ui/layout_element.h"

namespace engine {

RectTransform* LayoutGroup::rectTransform() const {
  return gameObject().GetComponent<RectTransform>();
}

std::vector<RectTransform*> LayoutGroup::GatherChildren() const {
  std::vector<RectTransform*> children;
  for (GameObject* child : gameObject().children()) {
    if (child->destroying() || !child->activeInHierarchy()) continue;
    auto* rect = child->GetComponent<RectTransform>();
    if (!rect) continue;
    if (const auto* element = child->GetComponent<LayoutElement>();
        element && element->ignoreLayout())
      continue;
    children.push_back(rect);
  }
  return children;
}

void LayoutGroup::CalculateLayoutInputHorizontal() { rect_children_ = GatherChildren(); }

LayoutGroup::Signature LayoutGroup::CurrentSignature() const {
  Signature signature;
  if (const RectTransform* rect = rectTransform()) signature.size = rect->rect().size();
  // The list keeps hierarchy order, so reordering siblings also counts as a change; a child's own
  // size does not.
  for (const RectTransform* child : GatherChildren()) signature.children.push_back(child);
  return signature;
}

bool LayoutGroup::NeedsRebuild() const { return dirty_ || !(CurrentSignature() == last_); }

void LayoutGroup::Rebuild() {
  CalculateLayoutInputHorizontal();
  SetLayoutHorizontal();
  CalculateLayoutInputVertical();
  SetLayoutVertical();
  // Cleared after the steps, so a SetDirty made during the pass does not cause another one. The
  // signature is also taken last, to include any size the pass gave the group itself.
  dirty_ = false;
  last_ = CurrentSignature();
}

void LayoutGroup::SetLayoutInputForAxis(float total_min, float total_preferred,
                                        float total_flexible, int axis) {
  total_min_[axis & 1] = total_min;
  total_preferred_[axis & 1] = total_preferred;
  total_flexible_[axis & 1] = total_flexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
  return axis == 0 ? HorizontalAlignment(child_alignment_) : VerticalAlignment(child_alignment_);
}

float LayoutGroup::GetStartOffset(int axis, float required_space_without_padding) const {
  const float required =
      required_space_without_padding +
      static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
  const RectTransform* rect = rectTransform();
  const float available = rect ? (axis == 0 ? rect->rect().width : rect->rect().height) : 0;
  // Width 200, padding 10 on both sides and content 100 leave 80; centred, the block starts at 10
  // + 40 = 50. Content that is too long makes this negative, and a centred block then overflows
  // evenly.
  const float surplus = available - required;
  return static_cast<float>(axis == 0 ? padding_.left : padding_.top) +
         surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float position, float size) {
  if (!child) return;
  child->SetInsetAndSizeFromParentEdge(
      axis == 0 ? RectTransform::Edge::kLeft : RectTransform::Edge::kTop, position, size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float position) {
  if (!child) return;
  const Vec2 size = child->sizeDelta();
  // Once the anchors on an axis coincide, as placement leaves them, the size delta is the size
  // itself.
  SetChildAlongAxis(child, axis, position, axis == 0 ? size.x : size.y);
}

}  // namespace engine
