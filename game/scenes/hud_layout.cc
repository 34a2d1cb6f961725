#include "game/scenes/hud_layout.h"

#include <memory>
#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/render/color.h"
#include "engine/render/sprite_library.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/focus_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "game/gameplay/level_complete_panel.h"
#include "game/gameplay/level_target_panel.h"
#include "game/gameplay/player_lost_panel.h"
#include "game/gameplay/player_win_panel.h"
#include "game/ui/ui_builder.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Vec2;

// Over the field's canvas (0); the popup moves itself to 3 while a card shows.
constexpr int kHudSortingOrder = 1;

const Color kCaption = UiColors::Caption();

constexpr Vec2 kTopLeft = UiAnchor::kTopLeft;
constexpr Vec2 kTopRight = UiAnchor::kTopRight;
constexpr Vec2 kTop = UiAnchor::kTop;
constexpr Vec2 kCentre = UiAnchor::kCentre;
constexpr Vec2 kLeft = UiAnchor::kLeft;
constexpr Vec2 kRight = UiAnchor::kRight;

// --- Status panel ----------------------------------------------------------------------------

// Two plates in the upper corners, clear of the miner in the middle of the top edge and above
// the play area, which starts 150 pixels down.
constexpr Vec2 kScorePlateSize{380, 124};
constexpr Vec2 kTimePlateSize{380, 124};
constexpr float kPlateMargin = 10;
// The small panel at half size: a thin wooden frame, so the parchment fills the plate.
constexpr float kPlateScale = 0.5f;
constexpr int kPlateBorder = 34;

/// One row of the score plate: icon, caption and the number.
engine::Text* PlateRow(UiBuilder& ui, GameObject* plate, const std::string& name, float row_y,
                       const std::string& icon, const std::string& caption) {
  ui.Icon(name + "Icon", plate, icon, kTopLeft, {26, row_y + 2}, 36);
  ui.Label(name + "Caption", plate, caption, kTopLeft, {70, row_y}, {90, 40}, 20, kCaption,
           TextAnchor::kMiddleLeft);
  return ui.Number(name, plate, kTopLeft, {150, row_y}, {206, 40}, 32, TextAnchor::kMiddleLeft);
}

StatusPanel* BuildStatusPanel(UiBuilder& ui, engine::Scene& scene, GameObject& parent) {
  GameObject* canvas = scene.CreateObject(HudPaths::kStatusPanel, &parent);
  canvas->AddComponent<engine::Canvas>()->SetSortingOrder(kHudSortingOrder);
  auto* panel = canvas->AddComponent<StatusPanel>();

  GameObject* score_plate =
      ui.Element("ScorePlate", canvas, kTopLeft, {kPlateMargin, -kPlateMargin}, kScorePlateSize);
  ui.Frame(score_plate, ui.Reduced("panel_small", kPlateScale), kPlateBorder);
  panel->set_txt_score(PlateRow(ui, score_plate, "Score", -20, "icon_coin", "GOLD"));
  panel->set_txt_target_score(PlateRow(ui, score_plate, "TargetScore", -62, "icon_star", "GOAL"));

  GameObject* time_plate =
      ui.Element("TimePlate", canvas, kTopRight, {-kPlateMargin, -kPlateMargin}, kTimePlateSize);
  ui.Frame(time_plate, ui.Reduced("panel_small", kPlateScale), kPlateBorder);
  // The alarm clock stands out of the plate's left edge, like a badge.
  ui.Icon("Clock", time_plate, "icon_clock", kLeft, {-6, 2}, 100);
  engine::Text* time =
      ui.Number("Time", time_plate, kLeft, {98, 2}, {128, 72}, 56, TextAnchor::kMiddleLeft);
  // Not a number: no warning colour before the first countdown write.
  time->SetText("--");
  panel->set_txt_time_count(time);
  panel->set_txt_level(ui.Label("Level", time_plate, "LEVEL 1", kRight, {-26, 2}, {128, 40}, 24,
                                kCaption, TextAnchor::kMiddleRight));
  return panel;
}

// --- Popup cards -----------------------------------------------------------------------------

constexpr float kPopInSeconds = 0.25f;

void Stars(UiBuilder& ui, GameObject* card, const std::string& picture) {
  ui.Icon("StarLeft", card, picture, kTop, {-92, -74}, 70);
  ui.Icon("StarMiddle", card, picture, kTop, {0, -58}, 88);
  ui.Icon("StarRight", card, picture, kTop, {92, -74}, 70);
}

/// The card grows into place when shown; the level start runs at normal speed, so it plays.
std::shared_ptr<const engine::AnimatorController> PopIn() {
  engine::Tween grow;
  grow.property = engine::Tween::Property::kLocalScale;
  grow.from = {0.6f, 0.6f, 1};
  grow.to = {1, 1, 1};
  grow.duration = kPopInSeconds;
  grow.ease = engine::Tween::Ease::kSmooth;
  return engine::AnimatorController::Builder().TweenState("pop_in", grow).Build();
}

LevelTargetPanel* BuildLevelTarget(UiBuilder& ui, GameObject* popup) {
  GameObject* holder = ui.FullScreen("LevelTarget", popup);
  holder->SetActive(false);
  auto* panel = holder->AddComponent<LevelTargetPanel>();
  ui.Shade(holder, 0.35f);
  engine::Text* title = nullptr;
  GameObject* card = ui.Card(holder, {600, 330}, "LEVEL1", &title);
  title->SetFontSize(46);
  panel->set_level(title);
  panel->set_animator(card->AddComponent<engine::Animator>(PopIn()));
  ui.Icon("CoinLeft", card, "icon_coin", kTop, {-92, -76}, 46);
  ui.Label("Caption", card, "GOAL", kTop, {0, -78}, {130, 44}, 32, kCaption,
           TextAnchor::kMiddleCenter);
  ui.Icon("CoinRight", card, "icon_coin", kTop, {92, -76}, 46);
  panel->set_target_score(
      ui.Number("TargetScore", card, kCentre, {0, -42}, {450, 110}, 84, TextAnchor::kMiddleCenter));
  return panel;
}

// Tall enough for the bonus row between the score and the buttons.
constexpr Vec2 kResultCardSize{580, 500};
// The two buttons sit side by side at the bottom of the parchment, the way on at the right.
constexpr Vec2 kBackButton{-116, 70};
constexpr Vec2 kOnButton{116, 70};

/// The parts both versions of the level-complete card share.
struct ResultCard {
  GameObject* holder;
  GameObject* card;
  engine::Text* score;
};

ResultCard BuildResultCard(UiBuilder& ui, GameObject* parent, const std::string& name,
                           const std::string& title, const std::string& stars) {
  GameObject* holder = ui.FullScreen(name, parent);
  holder->SetActive(false);
  GameObject* card = ui.Card(holder, kResultCardSize, title);
  Stars(ui, card, stars);
  ui.Label("Caption", card, "SCORE", kTop, {0, -150}, {400, 36}, 28, kCaption,
           TextAnchor::kMiddleCenter);
  engine::Text* score =
      ui.Number("Score", card, kTop, {0, -184}, {440, 92}, 76, TextAnchor::kMiddleCenter);
  return {holder, card, score};
}

PlayerWinPanel* BuildWin(UiBuilder& ui, GameObject* complete) {
  ResultCard parts = BuildResultCard(ui, complete, "Win", "WELL DONE!", "icon_star");
  auto* panel = parts.holder->AddComponent<PlayerWinPanel>();
  panel->set_score(parts.score);
  panel->set_btn_goto_menu(ui.Button("Menu", parts.card, kBackButton, "icon_home", "MENU", false));
  engine::Button* next = ui.Button("Next", parts.card, kOnButton, "icon_next", "NEXT", true);
  panel->set_btn_next_level(next);
  parts.holder->AddComponent<engine::FocusGroup>()->SetDefaultButton(next);  // the way on
  return panel;
}

PlayerLostPanel* BuildLost(UiBuilder& ui, GameObject* complete) {
  ResultCard parts = BuildResultCard(ui, complete, "Lost", "GOAL MISSED", "icon_star_empty");
  auto* panel = parts.holder->AddComponent<PlayerLostPanel>();
  panel->set_score(parts.score);
  panel->set_btn_goto_menu(ui.Button("Menu", parts.card, kBackButton, "icon_home", "MENU", false));
  engine::Button* retry = ui.Button("Retry", parts.card, kOnButton, "icon_resume", "RETRY", true);
  panel->set_btn_retry_level(retry);
  parts.holder->AddComponent<engine::FocusGroup>()->SetDefaultButton(retry);
  return panel;
}

/// The bonus row both versions of the card share, between the score and the buttons: the
/// score above is the total before the time bonus, this row the bonus and the total with it.
void BuildBonusRow(UiBuilder& ui, GameObject* complete, LevelHud& hud) {
  GameObject* row = ui.Element("Bonus", complete, kCentre, {0, -66}, {420, 40});
  ui.Label("TimeCaption", row, "TIME BONUS", kLeft, {0, 0}, {140, 40}, 19, kCaption,
           TextAnchor::kMiddleLeft);
  hud.time_score =
      ui.Number("TimeScore", row, kLeft, {146, 0}, {80, 40}, 28, TextAnchor::kMiddleLeft);
  ui.Label("TotalCaption", row, "TOTAL", kRight, {-116, 0}, {80, 40}, 20, kCaption,
           TextAnchor::kMiddleRight);
  hud.total_score =
      ui.Number("TotalScore", row, kRight, {0, 0}, {110, 40}, 28, TextAnchor::kMiddleRight);
}

PopupMenu* BuildPopupMenu(UiBuilder& ui, engine::Scene& scene, GameObject& parent, LevelHud& hud) {
  GameObject* popup = scene.CreateObject(HudPaths::kPopupMenu, &parent);
  popup->SetActive(false);
  popup->AddComponent<engine::Canvas>();
  auto* menu = popup->AddComponent<PopupMenu>();
  menu->set_level_target_panel(BuildLevelTarget(ui, popup));

  GameObject* complete = ui.FullScreen("LevelComplete", popup);
  complete->SetActive(false);
  auto* complete_panel = complete->AddComponent<LevelCompletePanel>();
  ui.Shade(complete, 0.55f);
  complete_panel->set_win_panel(BuildWin(ui, complete));
  complete_panel->set_lost_panel(BuildLost(ui, complete));
  BuildBonusRow(ui, complete, hud);
  menu->set_level_complete_panel(complete_panel);
  return menu;
}

}  // namespace

LevelHud BuildLevelHud(engine::GameObject& parent) {
  // The cards bind their buttons when they wake, so nothing wakes before it is wired.
  engine::World::BuildScope scope(parent.world());
  engine::Scene& scene = parent.scene();
  UiBuilder ui(scene);
  LevelHud hud;
  hud.status_panel = BuildStatusPanel(ui, scene, parent);
  hud.popup_menu = BuildPopupMenu(ui, scene, parent, hud);
  return hud;
}

}  // namespace game
