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
// A pause panel covers everything of the level, the popup cards too.
constexpr int kPausePanelSortingOrder = 4;
// Wide enough for the two pill buttons side by side on the parchment, the way on at the
// right; the pill's caption box is short, so resuming reads "PLAY".
constexpr engine::Vec2 kPauseCardSize{620, 340};
constexpr engine::Vec2 kQuitPosition{-124, 72};
constexpr engine::Vec2 kResumePosition{124, 72};
// A thumb-sized target; the bars glyph fills most of it.
constexpr float kPauseSize = 88;
// Narrower than the level-target card, which covers it at the level start: a wider plate
// showed its dark ends on both sides of the card.
constexpr engine::Vec2 kHintSize{560, 130};
constexpr int kHintFontSize = 38;
constexpr int kHintKeysFontSize = 26;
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
      ui.Element("FirstTimeHint", &canvas, UiAnchor::kCentre, {0, -40}, kHintSize);
  hint->SetActive(false);
  auto* plate = hint->AddComponent<engine::Image>();
  plate->SetColor(UiColors::Shade());
  plate->SetRaycastTarget(false);
  ui.Number("Text", hint, UiAnchor::kTop, {0, -8}, {kHintSize.x - 16, 72}, kHintFontSize,
            engine::TextAnchor::kMiddleCenter)
      ->SetText("TAP TO DROP THE CLAW");
  // A desktop player may never touch the field: the keys come second.
  ui.Number("Keys", hint, UiAnchor::kBottom, {0, 10}, {kHintSize.x - 16, 44}, kHintKeysFontSize,
            engine::TextAnchor::kMiddleCenter)
      ->SetText("OR PRESS SPACE");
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

PausePanelParts BuildPausePanel(engine::GameObject& parent) {
  UiBuilder ui(parent.scene());
  engine::GameObject* panel = parent.scene().CreateObject(LevelOverlayPaths::kPausePanel, &parent);
  panel->AddComponent<engine::Canvas>()->SetSortingOrder(kPausePanelSortingOrder);
  ui.Shade(panel, 0.6f);
  engine::GameObject* card = ui.Card(panel, kPauseCardSize, "PAUSED");
  ui.Label("Caption", card, "THE CLOCK IS STOPPED", UiAnchor::kTop, {0, -104}, {480, 44}, 30,
           UiColors::Caption(), engine::TextAnchor::kMiddleCenter);
  PausePanelParts parts;
  parts.panel = panel;
  parts.quit = ui.Button("Quit", card, kQuitPosition, "icon_close", "QUIT", false);
  parts.resume = ui.Button("Resume", card, kResumePosition, "icon_resume", "PLAY", true);
  panel->SetActive(false);
  return parts;
}

}  // namespace game
