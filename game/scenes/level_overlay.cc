#include "game/scenes/level_overlay.h"

#include "engine/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ui/ui_builder.h"

namespace game {
namespace {

// Over the HUD (1), under the popup while a card shows (3).
constexpr int kOverlaySortingOrder = 2;
// A thumb-sized target; the bars glyph fills most of it.
constexpr float kPauseSize = 88;
// Left of the time plate (380 wide, 10 from the edge), clear of the miner.
constexpr engine::Vec2 kPausePosition{-402, -28};

}  // namespace

engine::GameObject* BuildOverlayCanvas(engine::GameObject& parent) {
  engine::GameObject* canvas = parent.scene().CreateObject("OverlayCanvas", &parent);
  canvas->AddComponent<engine::Canvas>()->SetSortingOrder(kOverlaySortingOrder);
  return canvas;
}

engine::GameObject* BuildFirstTimeHint(engine::GameObject& canvas) {
  UiBuilder ui(canvas.scene());
  engine::GameObject* hint =
      ui.Element("FirstTimeHint", &canvas, UiAnchor::kCentre, {0, -40}, {620, 96});
  hint->SetActive(false);
  auto* plate = hint->AddComponent<engine::Image>();
  plate->SetColor(UiColors::Shade());
  plate->SetRaycastTarget(false);
  ui.Number("Text", hint, UiAnchor::kCentre, {0, 0}, {600, 80}, 44,
            engine::TextAnchor::kMiddleCenter)
      ->SetText("TAP TO DROP THE CLAW");
  return hint;
}

engine::Button* BuildPauseButton(engine::GameObject& canvas) {
  UiBuilder ui(canvas.scene());
  engine::GameObject* object = ui.Element("PauseButton", &canvas, UiAnchor::kTopRight,
                                          kPausePosition, {kPauseSize, kPauseSize});
  auto* face = object->AddComponent<engine::Image>(ui.Sprite("icon_pause"));
  face->SetRaycastTarget(true);
  auto* button = object->AddComponent<engine::Button>();
  button->SetTargetGraphic(face);
  return button;
}

}  // namespace game
