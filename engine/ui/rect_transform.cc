/*
 * Turns anchors, pivot, anchored position and size delta into rectangles and screen positions.
 * Nothing is cached: rect() asks for the parent's rectangle, which climbs the hierarchy until a
 * root canvas supplies the screen's size, and LocalToScreen climbs the same way, combining scales
 * and offsets. Local rectangles have their origin at the pivot with y up, while screen rectangles
 * have y down. The setters here also advance the rectangle change clock.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/world.h"

namespace engine {
namespace {

constexpr float kHeight = Camera::kScreenHeight;

// The logical screen is as wide as the world's window makes it.
float ScreenWidth(const GameObject& object) {
  return static_cast<float>(object.world().logical_screen().width);
}

float CanvasScale(const GameObject& object) {
  return CanvasScaleFor(object.world().logical_screen());
}

// A root canvas's rectangle: the screen, in canvas units.
Rect ScreenSizedRect(const GameObject& object) {
  // At scale 2 a screen 1600 wide becomes 800 canvas units, running from -400 to 400.
  const float scale = CanvasScale(object);
  const float width = ScreenWidth(object) / scale, height = kHeight / scale;
  return {-width / 2, -height / 2, width, height};
}

// The root canvas's space: origin at the screen centre, y up, scaled by the canvas scale.
Affine2 CanvasToScreen(const GameObject& object) {
  const float scale = CanvasScale(object);
  // The negative y scale turns y up into y down; at scale 2, the point (10, 5) lands 20 right of
  // the centre and 10 above it.
  return {scale, 0, 0, -scale, ScreenWidth(object) / 2, kHeight / 2};
}

// The rectangle an object offers its children: its own RectTransform's, the screen for a
// root canvas, and for a plain object the one it is itself inside.
Rect ElementRect(const GameObject* object) {
  // With no ancestor left the rectangle is empty, so anchors add nothing and the size delta alone
  // gives the size.
  if (!object) return {};
  if (Canvas::IsRootCanvas(*object)) return ScreenSizedRect(*object);
  if (const auto* rect = object->GetComponent<RectTransform>()) return rect->rect();
  return ElementRect(object->parent());
}

// `from` is passed along unchanged because the climb can end at a null parent, and the world is
// still needed there to find the screen.
Affine2 ElementToScreen(const GameObject* object, const GameObject& from) {
  if (!object || Canvas::IsRootCanvas(*object)) return CanvasToScreen(from);
  const Vec3 scale = object->transform().LocalScale();
  Vec2 position = object->transform().LocalPosition().xy();
  if (const auto* rect = object->GetComponent<RectTransform>()) {
    // For a UI element the position comes from its anchors and replaces the transform's own; the
    // scale still comes from the transform.
    position = rect->LocalPositionInParent();
  }
  // The parent's matrix stands on the left, so a point takes this object's scale and offset first
  // and its ancestors' after that.
  return ElementToScreen(object->parent(), from) *
         Affine2{scale.x, 0, 0, scale.y, position.x, position.y};
}

}  // namespace

Vec2 RectTransform::offsetMin() const {
  return {anchored_position_.x - size_delta_.x * pivot_.x,
          anchored_position_.y - size_delta_.y * pivot_.y};
}

Vec2 RectTransform::offsetMax() const {
  return {anchored_position_.x + size_delta_.x * (1 - pivot_.x),
          anchored_position_.y + size_delta_.y * (1 - pivot_.y)};
}

void RectTransform::SetOffsetMin(Vec2 offset) {
  ChangeClocks::RectsChanged();
  // Read before the size changes, since this corner must stay put. With offsets 0 and 100 and
  // pivot 0.5, moving the minimum to 20 gives size 80 and position 60, and the maximum is still 60
  // + 40 = 100.
  const Vec2 max = offsetMax();
  size_delta_ = {max.x - offset.x, max.y - offset.y};
  anchored_position_ = {offset.x + size_delta_.x * pivot_.x, offset.y + size_delta_.y * pivot_.y};
}

void RectTransform::SetOffsetMax(Vec2 offset) {
  ChangeClocks::RectsChanged();
  const Vec2 min = offsetMin();
  size_delta_ = {offset.x - min.x, offset.y - min.y};
  anchored_position_ = {min.x + size_delta_.x * pivot_.x, min.y + size_delta_.y * pivot_.y};
}

void RectTransform::Stretch() {
  ChangeClocks::RectsChanged();
  anchor_min_ = {0, 0};
  anchor_max_ = {1, 1};
  anchored_position_ = {0, 0};
  size_delta_ = {0, 0};
}

Rect RectTransform::ParentRect() const { return ElementRect(gameObject().parent()); }

Rect RectTransform::rect() const {
  // A root canvas fills the screen whatever its own anchors and size delta say.
  if (Canvas::IsRootCanvas(gameObject())) return ScreenSizedRect(gameObject());
  const Rect parent = ParentRect();
  // Anchors 0 and 1 in a parent 800 wide with a size delta of -40 give 760; with pivot 0.5 that
  // runs from -380 to 380.
  const float w = (anchor_max_.x - anchor_min_.x) * parent.width + size_delta_.x;
  const float h = (anchor_max_.y - anchor_min_.y) * parent.height + size_delta_.y;
  return {-pivot_.x * w, -pivot_.y * h, w, h};
}

Vec2 RectTransform::LocalPositionInParent() const {
  const Rect parent = ParentRect();
  // The pivot's reference point lies between the anchors at the pivot's own fraction: anchors 0.25
  // and 0.75 with pivot 0.5 give 0.5.
  const float ax = anchor_min_.x + (anchor_max_.x - anchor_min_.x) * pivot_.x;
  const float ay = anchor_min_.y + (anchor_max_.y - anchor_min_.y) * pivot_.y;
  return {parent.x + ax * parent.width + anchored_position_.x,
          parent.y + ay * parent.height + anchored_position_.y};
}

Affine2 RectTransform::LocalToScreen() const {
  return ElementToScreen(&gameObject(), gameObject());
}

SDL_FRect RectTransform::ScreenRect() const {
  const Affine2 m = LocalToScreen();
  const Rect r = rect();
  const Vec2 a = m.Apply(r.min()), b = m.Apply(r.max());
  // The y flip swaps the corners, and a negative scale can too, so they are sorted to keep width
  // and height from going negative.
  const float x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x);
  const float y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
  return {x0, y0, x1 - x0, y1 - y0};
}

bool RectTransform::ContainsScreenPoint(Vec2 point) const {
  const SDL_FRect r = ScreenRect();
  // The right and bottom edges are excluded, so a point on an edge shared by two neighbours hits
  // one of them, and an empty rectangle contains no point.
  return point.x >= r.x && point.x < r.x + r.w && point.y >= r.y && point.y < r.y + r.h;
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  ChangeClocks::RectsChanged();
  const bool vertical = edge == Edge::kTop || edge == Edge::kBottom;
  const bool from_end = edge == Edge::kTop || edge == Edge::kRight;
  const float anchor = from_end ? 1.0f : 0.0f;
  float& anchor_min = vertical ? anchor_min_.y : anchor_min_.x;
  float& anchor_max = vertical ? anchor_max_.y : anchor_max_.x;
  float& size_delta = vertical ? size_delta_.y : size_delta_.x;
  float& position = vertical ? anchored_position_.y : anchored_position_.x;
  const float pivot = vertical ? pivot_.y : pivot_.x;
  anchor_min = anchor_max = anchor;
  size_delta = size;
  // For inset 10, size 40 and pivot 0.5, the left edge gives 10 + 20 = 30. The top gives -10 - 20
  // = -30, negative because y points up and the anchor is on the top edge.
  position = from_end ? -inset - size * (1 - pivot) : inset + size * pivot;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  ChangeClocks::RectsChanged();
  const Rect parent = ParentRect();
  if (axis == Axis::kHorizontal) {
    // Solves rect() for the size delta: a width of 300 in a parent of 800 with anchors 0 and 1
    // needs -500. The position is untouched, so the element grows or shrinks around its pivot.
    size_delta_.x = size - parent.width * (anchor_max_.x - anchor_min_.x);
  } else {
    size_delta_.y = size - parent.height * (anchor_max_.y - anchor_min_.y);
  }
}

void RectTransform::DumpState(nlohmann::ordered_json& out) const {
  const SDL_FRect r = ScreenRect();
  out["screenRect"] = {r.x, r.y, r.w, r.h};
}

}  // namespace engine
