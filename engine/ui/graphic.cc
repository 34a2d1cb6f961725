#include "engine/ui/graphic.h"

#include "engine/ui/rect_transform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return gameObject().GetComponent<RectTransform>(); }

Color Graphic::DrawColor(const UiDrawContext& context) const {
  Color c = color_ * state_tint_;
  // Greyed and a little darker, so a disabled button reads as off even when it was grey.
  if (context.greyed) c = c.Greyed() * Color{0.75f, 0.75f, 0.75f, 1};
  return c;
}

}  // namespace engine
