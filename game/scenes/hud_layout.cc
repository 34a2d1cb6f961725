#include "game/scenes/hud_layout.h"

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/render/color.h"
#include "engine/render/sprite_library.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "game/gameplay/level_complete_panel.h"
#include "game/gameplay/level_target_panel.h"
#include "game/gameplay/player_lost_panel.h"
#include "game/gameplay/player_win_panel.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Vec2;

// Over the field's canvas (0); the popup moves itself to 3 while a card shows.
constexpr int kHudSortingOrder = 1;

const Color kInk = Color::FromBytes(59, 36, 18);
const Color kCaption = Color::FromBytes(120, 72, 34);
const Color kGold = Color::FromBytes(255, 212, 58);
const Color kRibbonInk = Color::FromBytes(110, 20, 14);
const Color kShade = Color::Black().WithAlpha(0.5f);

// Anchor/pivot pairs, y up.
constexpr Vec2 kTopLeft{0, 1};
constexpr Vec2 kTopRight{1, 1};
constexpr Vec2 kTop{0.5f, 1};
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kBottom{0.5f, 0};
constexpr Vec2 kLeft{0, 0.5f};
constexpr Vec2 kRight{1, 0.5f};

/// Builds one kind of element after another under the same scene.
class UiBuilder {
 public:
  explicit UiBuilder(engine::Scene& scene)
      : scene_(scene), library_(engine::SpriteLibrary::Of(scene.world())) {}

  /// An element whose `anchor` point of the parent holds its own `anchor` point, moved by
  /// `position`.
  GameObject* Element(const std::string& name, GameObject* parent, Vec2 anchor, Vec2 position,
                      Vec2 size) {
    GameObject* object = scene_.CreateObject(name, parent);
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot(anchor);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return object;
  }
  GameObject* FullScreen(const std::string& name, GameObject* parent) {
    GameObject* object = scene_.CreateObject(name, parent);
    object->AddComponent<engine::RectTransform>()->Stretch();
    return object;
  }

  /// A picture; decoration does not take touches, so taps reach what lies under it.
  engine::Image* Picture(GameObject* object, const std::string& picture) {
    auto* image = object->AddComponent<engine::Image>(Sprite(picture));
    image->SetRaycastTarget(false);
    return image;
  }
  engine::Image* Icon(const std::string& name, GameObject* parent, const std::string& picture,
                      Vec2 anchor, Vec2 position, float size) {
    engine::Image* image = Picture(Element(name, parent, anchor, position, {size, size}), picture);
    image->SetPreserveAspect(true);
    return image;
  }
  /// A nine-sliced frame filling its parent.
  engine::Image* Frame(GameObject* parent, std::shared_ptr<engine::Sprite> picture, int border) {
    auto* image = FullScreen("Frame", parent)->AddComponent<engine::Image>(std::move(picture));
    image->SetRaycastTarget(false);
    image->SetBorder({border, border, border, border});
    return image;
  }

  /// A smaller copy of a picture, made once per world: nine-slice margins are drawn at one
  /// pixel per picture pixel, so a thinner frame needs a smaller picture.
  std::shared_ptr<engine::Sprite> Reduced(const std::string& name, float scale) {
    const std::string reduced_name = name + "@" + std::to_string(static_cast<int>(scale * 100));
    if (library_.Has(reduced_name)) return library_.Get(reduced_name);
    std::shared_ptr<engine::Sprite> source = Sprite(name);
    if (!source) return nullptr;
    const SDL_Rect from = source->rect();
    const int w = static_cast<int>(static_cast<float>(from.w) * scale);
    const int h = static_cast<int>(static_cast<float>(from.h) * scale);
    std::shared_ptr<SDL_Surface> pixels(
        SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
    if (!pixels || SDL_SoftStretchLinear(source->surface(), &from, pixels.get(), nullptr) != 0) {
      return source;
    }
    auto reduced =
        std::make_shared<engine::Sprite>(reduced_name, std::move(pixels), SDL_Rect{0, 0, w, h},
                                         source->pivot(), source->pixels_per_unit() * scale);
    library_.Add(reduced);
    return reduced;
  }

  engine::Text* Label(const std::string& name, GameObject* parent, const std::string& text,
                      Vec2 anchor, Vec2 position, Vec2 size, int font_size, Color color,
                      TextAnchor alignment) {
    auto* label = Element(name, parent, anchor, position, size)->AddComponent<engine::Text>(text);
    label->SetFontSize(font_size);
    label->SetBold(true);
    label->SetColor(color);
    label->SetAlignment(alignment);
    label->SetWrap(false);
    return label;
  }
  /// A big number: gold with a dark outline and a drop shadow, readable on any backdrop.
  engine::Text* Number(const std::string& name, GameObject* parent, Vec2 anchor, Vec2 position,
                       Vec2 size, int font_size, TextAnchor alignment) {
    engine::Text* label =
        Label(name, parent, "0", anchor, position, size, font_size, kGold, alignment);
    label->SetOutline(kInk, font_size >= 48 ? 4 : 3);
    label->SetShadow(Color::Black().WithAlpha(0.35f), {0, font_size >= 48 ? 4.0f : 2.0f});
    return label;
  }

  /// A pill button with an icon and a caption; green for going on, blue for going back.
  engine::Button* Button(const std::string& name, GameObject* parent, Vec2 position,
                         const std::string& icon, const std::string& caption, bool primary) {
    constexpr Vec2 kSize{212, 86};
    GameObject* object = Element(name, parent, kBottom, position, kSize);
    auto* face =
        object->AddComponent<engine::Image>(Sprite(primary ? "button_normal" : "button_select"));
    face->SetBorder({44, 30, 44, 30});
    auto* button = object->AddComponent<engine::Button>();
    if (primary) {
      button->SetTransition(engine::Button::Transition::kSpriteSwap);
      button->SetSprites(Sprite("button_pressed"), Sprite("button_disabled"));
    }
    Icon("Icon", object, icon, kLeft, {24, 4}, 48);
    engine::Text* label = Label("Label", object, caption, kLeft, {76, 4}, {120, 60}, 30,
                                Color::White(), TextAnchor::kMiddleCenter);
    label->SetOutline(primary ? Color::FromBytes(30, 90, 20) : Color::FromBytes(20, 60, 120), 3);
    return button;
  }

  std::shared_ptr<engine::Sprite> Sprite(const std::string& name) { return library_.Get(name); }

 private:
  engine::Scene& scene_;
  engine::SpriteLibrary& library_;
};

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

constexpr int kCardBorder = 84;
constexpr float kPopInSeconds = 0.25f;

/// A centred card on a full-screen shade, with a ribbon title over its top edge.
GameObject* Card(UiBuilder& ui, GameObject* holder, Vec2 size, const std::string& title,
                 engine::Text** title_label = nullptr) {
  GameObject* card = ui.Element("Card", holder, kCentre, {0, -10}, size);
  ui.Frame(card, ui.Sprite("panel_large"), kCardBorder);
  GameObject* ribbon = ui.Element("Ribbon", card, kTop, {0, 62}, {540, 122});
  ui.Picture(ribbon, "panel_header");
  engine::Text* label = ui.Label("Title", ribbon, title, kTop, {0, -14}, {380, 64}, 40,
                                 Color::White(), TextAnchor::kMiddleCenter);
  label->SetOutline(kRibbonInk, 3);
  if (title_label != nullptr) *title_label = label;
  return card;
}

GameObject* Shade(UiBuilder& ui, GameObject* holder, float alpha) {
  GameObject* shade = ui.FullScreen("Shade", holder);
  // It takes the touches: nothing under a card can be pressed.
  shade->AddComponent<engine::Image>()->SetColor(kShade.WithAlpha(alpha));
  return shade;
}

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
  Shade(ui, holder, 0.35f);
  engine::Text* title = nullptr;
  GameObject* card = Card(ui, holder, {600, 330}, "LEVEL1", &title);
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

constexpr Vec2 kResultCardSize{580, 440};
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
  GameObject* card = Card(ui, holder, kResultCardSize, title);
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
  panel->set_btn_next_level(ui.Button("Next", parts.card, kOnButton, "icon_next", "NEXT", true));
  return panel;
}

PlayerLostPanel* BuildLost(UiBuilder& ui, GameObject* complete) {
  ResultCard parts = BuildResultCard(ui, complete, "Lost", "GOAL MISSED", "icon_star_empty");
  auto* panel = parts.holder->AddComponent<PlayerLostPanel>();
  panel->set_score(parts.score);
  panel->set_btn_goto_menu(ui.Button("Menu", parts.card, kBackButton, "icon_home", "MENU", false));
  panel->set_btn_retry_level(
      ui.Button("Retry", parts.card, kOnButton, "icon_resume", "RETRY", true));
  return panel;
}

PopupMenu* BuildPopupMenu(UiBuilder& ui, engine::Scene& scene, GameObject& parent) {
  GameObject* popup = scene.CreateObject(HudPaths::kPopupMenu, &parent);
  popup->SetActive(false);
  popup->AddComponent<engine::Canvas>();
  auto* menu = popup->AddComponent<PopupMenu>();
  menu->set_level_target_panel(BuildLevelTarget(ui, popup));

  GameObject* complete = ui.FullScreen("LevelComplete", popup);
  complete->SetActive(false);
  auto* complete_panel = complete->AddComponent<LevelCompletePanel>();
  Shade(ui, complete, 0.55f);
  complete_panel->set_win_panel(BuildWin(ui, complete));
  complete_panel->set_lost_panel(BuildLost(ui, complete));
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
  hud.popup_menu = BuildPopupMenu(ui, scene, parent);
  return hud;
}

}  // namespace game
