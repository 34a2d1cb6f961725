#include "engine/ui/focus_system.h"

#include <algorithm>
#include <cmath>

#include "engine/change_clocks.h"
#include "engine/input.h"
#include "engine/render/render_system.h"
#include "engine/render/texture_cache.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/focus_group.h"
#include "engine/ui/focus_navigation.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "engine/world.h"

namespace engine {
namespace {

// The ring stands this far off the button's edge, so the button's own rim stays visible.
constexpr float kRingGap = 4;
// A square button (a plain tinted rectangle) gets the ring's corners at this scale.
constexpr float kSquareScale = 0.8f;
// The ring breathes between these opacities, once per period (real seconds).
constexpr float kPulseLow = 0.8f;
constexpr float kPulsePeriod = 1.2f;

void CollectButtons(const GameObject& object, const GameObject& group, std::vector<Button*>& out) {
  if (object.destroying() || !object.activeSelf()) return;
  // A nested group owns its subtree, open or not.
  if (&object != &group && object.GetComponent<FocusGroup>()) return;
  if (auto* button = object.GetComponent<Button>()) out.push_back(button);
  for (const GameObject* child : object.children()) CollectButtons(*child, group, out);
}

Vec2 Centre(const SDL_FRect& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }

// The part of the button's rectangle its face covers: a picture kept in proportion is fitted
// into the rectangle, so a round button in a wide box gets a ring round the picture.
SDL_FRect FaceRect(const Button& button, const SDL_FRect& rect, bool* round) {
  *round = false;
  const auto* image = dynamic_cast<const Image*>(button.targetGraphic());
  if (!image) image = button.gameObject().GetComponent<Image>();
  if (!image || !image->sprite()) return rect;
  *round = true;  // the game's button pictures are pills and discs
  if (!image->preserveAspect()) return rect;
  const SDL_Rect src = image->sprite()->rect();
  if (src.w <= 0 || src.h <= 0) return rect;
  const float scale =
      std::min(rect.w / static_cast<float>(src.w), rect.h / static_cast<float>(src.h));
  SDL_FRect face{0, 0, src.w * scale, src.h * scale};
  face.x = rect.x + (rect.w - face.w) / 2;
  face.y = rect.y + (rect.h - face.h) / 2;
  return face;
}

}  // namespace

FocusSystem::FocusSystem(World& world) : world_(world) {
  // Where the keys are, for a script runner's dumps: the group, its button, the ring.
  world.AddDumpSection("focus", [this](nlohmann::ordered_json& out) {
    const FocusGroup* group = group_.Get();
    const Button* button = focused_.Get();
    out["group"] = group ? group->gameObject().name() : "";
    out["button"] = button ? button->gameObject().name() : "";
    out["shown"] = shown_;
  });
}

void FocusSystem::SetRing(std::shared_ptr<Sprite> ring, float inset, float radius) {
  ring_ = std::move(ring);
  ring_inset_ = inset;
  ring_radius_ = std::max(1.0f, radius);
}

void FocusSystem::OnPointer(const PointerEvent& event) {
  if (event.kind == PointerEvent::Kind::kDown) shown_ = false;
}

FocusGroup* FocusSystem::TopGroup() const {
  if (top_group_clock_ == ChangeClocks::hierarchy) return top_group_.Get();
  const UiSystem* ui = world_.GetSystem<UiSystem>();
  if (!ui) return nullptr;
  top_group_clock_ = ChangeClocks::hierarchy;
  FocusGroup* top = nullptr;
  for (Canvas* canvas : ui->SortedCanvases()) {
    std::vector<GameObject*> elements;
    ui->CollectElements(canvas->gameObject(), true, elements);
    for (GameObject* object : elements) {
      auto* group = object->GetComponent<FocusGroup>();
      if (group && group->IsActiveAndEnabled()) top = group;
    }
  }
  top_group_ = top;
  return top;
}

bool FocusSystem::CanFocus(const Button& button) const {
  if (!button.IsActiveAndEnabled() || !button.interactable()) return false;
  const auto* rect = button.gameObject().GetComponent<RectTransform>();
  const UiSystem* ui = world_.GetSystem<UiSystem>();
  if (!rect || !ui) return false;
  const Vec2 centre = Centre(rect->ScreenRect());
  // What a click there would press: nothing lies over it.
  return ui->PointerTarget(centre) == &button.gameObject();
}

std::vector<Button*> FocusSystem::Focusable(const FocusGroup& group) const {
  std::vector<Button*> all;
  CollectButtons(group.gameObject(), group.gameObject(), all);
  std::vector<Button*> buttons;
  std::vector<SDL_FRect> rects;
  for (Button* button : all) {
    if (!CanFocus(*button)) continue;
    buttons.push_back(button);
    rects.push_back(button->gameObject().GetComponent<RectTransform>()->ScreenRect());
  }
  std::vector<Button*> ordered;
  for (int index : ReadingOrder(rects)) ordered.push_back(buttons[index]);
  return ordered;
}

Button* FocusSystem::Resolve(FocusGroup& group, const std::vector<Button*>& buttons) const {
  for (Button* wanted : {group.remembered(), group.default_button()}) {
    if (wanted && std::find(buttons.begin(), buttons.end(), wanted) != buttons.end()) {
      return wanted;
    }
  }
  return buttons.empty() ? nullptr : buttons.front();
}

void FocusSystem::OnInput(InputState& input) {
  FocusGroup* group = TopGroup();
  const double now = world_.clock().unscaled_time;
  if (group != group_.Get()) {
    group_ = group;
    group_since_ = now;
  }
  if (!group) {
    focused_ = nullptr;
    return;
  }
  const std::vector<Button*> buttons = Focusable(*group);
  Button* focus = Resolve(*group, buttons);
  // The group keeps the button it remembers while that one is out of reach for a moment (a
  // panel over it still slides away); only the player's moves change it.
  if (focus && !group->remembered()) group->Remember(focus);
  focused_ = focus;

  if (group->captures_all() || group->back_button()) {
    const bool released = input.back_released;
    input.back_pressed = input.back_released = false;
    Button* back = group->back_button();
    if (released && back && CanFocus(*back)) {
      back->Press();
      return;  // the screen changed under the rest of this frame's keys
    }
  }
  if (input.actions.empty()) return;
  for (size_t i = 0; i < kActionCount; ++i) {
    if (group->captures_all() || static_cast<Action>(i) != Action::kPause) input.consumed[i] = true;
  }
  for (const ActionEvent& event : input.actions) {
    if (event.action == Action::kPause || event.action == Action::kItem) continue;
    if (!shown_) {
      shown_ = true;  // the first press shows where the focus is, and does nothing else
      continue;
    }
    if (!focus) continue;
    if (event.action == Action::kConfirm) {
      if (event.repeat || now - group_since_ < kGuardSeconds) continue;
      focus->Press();
      return;
    }
    const FocusDirection direction = event.action == Action::kUp     ? FocusDirection::kUp
                                     : event.action == Action::kDown ? FocusDirection::kDown
                                     : event.action == Action::kLeft ? FocusDirection::kLeft
                                                                     : FocusDirection::kRight;
    std::vector<SDL_FRect> rects;
    int from = -1;
    for (Button* button : buttons) {
      if (button == focus) from = static_cast<int>(rects.size());
      rects.push_back(button->gameObject().GetComponent<RectTransform>()->ScreenRect());
    }
    const int to = NearestInDirection(rects, from, direction);
    if (to >= 0) focus = buttons[to];
    if (focus) group->Remember(focus);
    focused_ = focus;
  }
}

void FocusSystem::Render(SDL_Renderer* renderer) {
  if (!shown_) return;
  const Button* button = focused_.Get();
  if (!button || !button->IsActiveAndEnabled() || !button->interactable()) return;
  DrawRing(renderer, *button);
}

void FocusSystem::DrawRing(SDL_Renderer* renderer, const Button& button) const {
  const auto* rect = button.gameObject().GetComponent<RectTransform>();
  if (!rect) return;
  bool round = false;
  const SDL_FRect face = FaceRect(button, rect->ScreenRect(), &round);
  const float t = static_cast<float>(world_.clock().unscaled_time);
  const float pulse =
      kPulseLow + (1 - kPulseLow) * 0.5f * (1 + std::sin(t * 2 * 3.14159265f / kPulsePeriod));
  const auto alpha = static_cast<Uint8>(std::clamp(pulse, 0.0f, 1.0f) * 255);

  SDL_FRect hug{face.x - kRingGap, face.y - kRingGap, face.w + 2 * kRingGap, face.h + 2 * kRingGap};
  SDL_Texture* texture = nullptr;
  if (ring_) {
    if (auto* render = world_.GetSystem<RenderSystem>()) {
      texture = render->textures().Get(renderer, *ring_);
    }
  }
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  if (!texture) {
    SDL_SetRenderDrawColor(renderer, 255, 212, 58, alpha);
    for (int i = 0; i < 4; ++i) {
      const SDL_FRect r{hug.x - i, hug.y - i, hug.w + 2.0f * i, hug.h + 2.0f * i};
      SDL_RenderDrawRectF(renderer, &r);
    }
    return;
  }
  // Nine slices: the corners keep the ring's shape at one scale, the edges stretch. A round
  // face gets corners as large as half its short side, so pills and discs are hugged.
  const float scale =
      round ? std::clamp(std::min(hug.w, hug.h) / 2 / ring_radius_, 0.5f, 1.5f) : kSquareScale;
  const float border = ring_inset_ + ring_radius_;
  const float out = ring_inset_ * scale;
  const SDL_FRect dst{hug.x - out, hug.y - out, hug.w + 2 * out, hug.h + 2 * out};
  const float corner = std::min({border * scale, dst.w / 2, dst.h / 2});
  const SDL_Rect src = ring_->rect();
  const int b = static_cast<int>(border);
  const int sx[4] = {src.x, src.x + b, src.x + src.w - b, src.x + src.w};
  const int sy[4] = {src.y, src.y + b, src.y + src.h - b, src.y + src.h};
  // Whole pixels: slices that share a fractional edge would both blend the glow along it,
  // which shows as a bright seam across the ring.
  const float dx[4] = {std::round(dst.x), std::round(dst.x + corner),
                       std::round(dst.x + dst.w - corner), std::round(dst.x + dst.w)};
  const float dy[4] = {std::round(dst.y), std::round(dst.y + corner),
                       std::round(dst.y + dst.h - corner), std::round(dst.y + dst.h)};
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, alpha);
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      if (row == 1 && col == 1) continue;  // the middle is the button's own
      const SDL_Rect s{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
      const SDL_FRect d{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
      if (s.w <= 0 || s.h <= 0 || d.w <= 0 || d.h <= 0) continue;
      SDL_RenderCopyF(renderer, texture, &s, &d);
    }
  }
}

}  // namespace engine
