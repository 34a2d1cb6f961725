#include "game/scenes/claw_shop_layout.h"

#include <memory>
#include <string>

#include "engine/handle.h"
#include "engine/render/color.h"
#include "engine/ui/button.h"
#include "engine/ui/focus_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "game/core/game_event_args.h"
#include "game/core/game_event_controller.h"
#include "game/shop/shops_manager.h"
#include "game/ui/ui_builder.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Vec2;

// Sizes in the 1280x720 layout. Six tiles side by side fill the card; every button is at
// least 76 pixels high, a thumb's width even when the window is drawn at 0.8.
constexpr Vec2 kCardSize{1200, 600};
constexpr Vec2 kTileSize{168, 330};
constexpr float kTileGap = 12;
constexpr float kTilesTop = -112;
constexpr float kPictureSize = 150;
constexpr Vec2 kSelectSize{160, 78};
constexpr Vec2 kWideButtonSize{440, 96};

const Color kBlueOutline = Color::FromBytes(20, 60, 120);

/// A pill button with an optional icon and a caption, anywhere on its parent.
engine::Button* Pill(UiBuilder& ui, const std::string& name, GameObject* parent, Vec2 anchor,
                     Vec2 position, Vec2 size, const std::string& face, const std::string& icon,
                     const std::string& caption, int font_size) {
  GameObject* object = ui.Element(name, parent, anchor, position, size);
  object->AddComponent<engine::Image>(ui.Sprite(face))->SetBorder({44, 30, 44, 30});
  auto* button = object->AddComponent<engine::Button>();
  float text_left = size.y * 0.3f;
  if (!icon.empty()) {
    const float icon_size = size.y * 0.6f;
    ui.Icon("Icon", object, icon, UiAnchor::kLeft, {size.y * 0.25f, 3}, icon_size);
    text_left += icon_size;
  }
  engine::Text* label = ui.Label("Label", object, caption, UiAnchor::kLeft, {text_left, 3},
                                 {size.x - text_left - size.y * 0.25f, size.y - 16}, font_size,
                                 Color::White(), TextAnchor::kMiddleCenter);
  label->SetOutline(kBlueOutline, 3);
  return button;
}

/// One claw's tile: its picture and name, its select button and, for claws 2 to 6, a lock
/// over the picture that shows the price and buys the claw when tapped.
void BuildTile(UiBuilder& ui, GameObject* card, engine::Handle<ShopsManager> shop, int claw) {
  const std::string number = std::to_string(claw);
  const float x = (kCardSize.x - 6 * kTileSize.x - 5 * kTileGap) / 2 +
                  static_cast<float>(claw - 1) * (kTileSize.x + kTileGap);
  GameObject* tile =
      ui.Element("Claw" + number, card, UiAnchor::kTopLeft, {x, kTilesTop}, kTileSize);
  tile->AddComponent<engine::Image>()->SetColor(UiColors::Caption().WithAlpha(0.18f));
  tile->GetComponent<engine::Image>()->SetRaycastTarget(false);
  ui.Icon("Picture", tile, "claw" + number + "_full", UiAnchor::kTop, {0, -14}, kPictureSize);
  ui.Label("Name", tile, "CLAW " + number, UiAnchor::kTop, {0, -168}, {kTileSize.x, 48}, 30,
           UiColors::Ink(), TextAnchor::kMiddleCenter);

  engine::Button* select = Pill(ui, "Select", tile, UiAnchor::kBottom, {0, 14}, kSelectSize,
                                "button_select", "", "SELECT", 28);
  // A locked claw cannot be chosen: its select button says what unlocks it instead.
  select->onClick().AddListener([shop, claw] {
    if (!shop) return;
    if (ShopsManager::IsUnlocked(claw)) {
      shop->CarSelection("claw" + std::to_string(claw));
    } else {
      shop->ExplainLock(claw);
    }
  });
  shop->SelectButton.push_back(select);
  if (claw == 1) return;

  // The lock covers the picture, so the tile reads as "not yours yet" while its name stays
  // readable below; the price sits on the lock's lower edge.
  GameObject* lock = ui.Element("Lock", tile, UiAnchor::kTop, {0, -6}, {kTileSize.x - 12, 160});
  lock->AddComponent<engine::Image>()->SetColor(Color::Black().WithAlpha(0.55f));
  auto* lock_button = lock->AddComponent<engine::Button>();
  ui.Icon("Icon", lock, "icon_lock", UiAnchor::kTop, {0, -8}, 84);
  engine::Text* label;
  if (claw == 2) {
    // Claw 2 is won by videos, not coins: its label says how many, without a coin.
    label = ui.Label("Price", lock, "3 VIDEOS", UiAnchor::kBottom, {0, 6}, {kTileSize.x - 20, 52},
                     30, UiColors::Gold(), TextAnchor::kMiddleCenter);
    label->SetOutline(UiColors::Ink(), 3);
  } else {
    ui.Icon("Coin", lock, "icon_coin", UiAnchor::kBottomLeft, {6, 12}, 38);
    label = ui.Number("Price", lock, UiAnchor::kBottomRight, {-4, 6}, {kTileSize.x - 60, 52}, 30,
                      TextAnchor::kMiddleCenter);
    label->SetText(std::to_string(kClawPrices[claw - 3]));
  }
  lock_button->onClick().AddListener([shop, claw] {
    if (shop) shop->Clawbuying("Lockedclaw" + std::to_string(claw));
  });
  shop->parentimage.push_back(lock_button);
  shop->prices.push_back(label);
}

/// The two-second message box over the tiles; it takes no touches, so the shop stays usable.
void BuildDialogue(UiBuilder& ui, GameObject* card, ShopsManager* shop) {
  GameObject* dialogue = ui.Element("Dialogue", card, UiAnchor::kCentre, {0, 40}, {820, 210});
  ui.Frame(dialogue, ui.Reduced("panel_small", 0.7f), 24)->SetRaycastTarget(false);
  auto message = [&](const std::string& name, const std::string& words) {
    engine::Text* text = ui.Label(name, dialogue, words, UiAnchor::kCentre, {0, 0}, {740, 160}, 32,
                                  UiColors::Ink(), TextAnchor::kMiddleCenter);
    text->SetWrap(true);  // the lock's explanation takes two lines
    text->gameObject().SetActive(false);
    return text;
  };
  shop->NoInternetText =
      &message("NoInternet", "No connection. Connect to the internet to watch a video.")
           ->gameObject();
  shop->AdNotReadyText =
      &message("AdNotReady", "No video is ready yet. Try again in a moment.")->gameObject();
  shop->LockedText = message("Locked", "");
  shop->DialoguePanel = dialogue;
  dialogue->SetActive(false);
}

// The object at `path` among the scene's own objects (the scene may still be being built).
GameObject* FindInScene(engine::Scene& scene, const std::string& path) {
  const auto slash = path.find('/');
  const std::string head = path.substr(0, slash);
  for (GameObject* root : scene.Roots()) {
    if (root->name() != head) continue;
    if (slash == std::string::npos) return root;
    if (GameObject* found = root->FindChild(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

}  // namespace

void BuildClawShop(engine::Scene& scene) {
  UiBuilder ui(scene);
  GameObject* menu = FindInScene(scene, "MainMenu");

  // Built inactive so that the shop wakes once wired, and reads the saved state into it.
  GameObject* shop_object = scene.CreateObject(ClawShopPaths::kShop);
  shop_object->SetActive(false);
  auto* shop = shop_object->AddComponent<ShopsManager>();
  shop->selectsprite = ui.Sprite("button_select");
  shop->selectedsprite = ui.Sprite("button_selected");

  // Under the main menu, drawn over its buttons: it can only show while the menu does, so
  // the root camera, on while the menu is, stays on without a rule of its own.
  GameObject* panel = ui.FullScreen("ClawShopPanel", menu);
  ui.Shade(panel, 0.55f);
  GameObject* card = ui.Card(panel, kCardSize, "CLAW SHOP");

  GameObject* coins = ui.Element("Coins", card, UiAnchor::kTopLeft, {40, -26}, {300, 72});
  ui.Icon("Coin", coins, "icon_coin", UiAnchor::kLeft, {0, 0}, 64);
  shop->coinstext =
      ui.Number("Balance", coins, UiAnchor::kLeft, {74, 0}, {226, 72}, 44, TextAnchor::kMiddleLeft);

  GameObject* close = ui.Element("Close", card, UiAnchor::kTopRight, {-26, -18}, {88, 88});
  close->AddComponent<engine::Image>(ui.Sprite("button_round_normal"))->SetPreserveAspect(true);
  ui.Icon("Icon", close, "icon_close", UiAnchor::kCentre, {0, 2}, 52);
  auto* close_button = close->AddComponent<engine::Button>();
  auto* focus = panel->AddComponent<engine::FocusGroup>();
  focus->SetBackButton(close_button);
  close_button->onClick().AddListener([panel = engine::Handle<GameObject>(panel)] {
    RaiseGlobalEvent(std::make_shared<ButtonEventArgs>(""));  // the click sound only
    if (panel) panel->SetActive(false);
  });

  for (int claw = 1; claw <= 6; ++claw) BuildTile(ui, card, shop, claw);
  focus->SetDefaultButton(shop->SelectButton.front().Get());  // the keys start on claw 1

  engine::Button* for_coins =
      Pill(ui, "WatchForCoins", card, UiAnchor::kBottomLeft, {90, 36}, kWideButtonSize,
           "button_normal", "icon_video", "+1000 COINS", 34);
  for_coins->onClick().AddListener([shop = engine::Handle<ShopsManager>(shop)] {
    if (shop) shop->OnClickWatchAdCoinsbtn();
  });
  engine::Button* for_claw = Pill(ui, "WatchCount", card, UiAnchor::kBottomRight, {-90, 36},
                                  kWideButtonSize, "button_normal", "icon_video", "CLAW 2", 34);
  for_claw->onClick().AddListener([shop = engine::Handle<ShopsManager>(shop)] {
    if (shop) shop->Clawbuying("Lockedclaw2");
  });
  // The videos watched so far out of the three, at the button's right end.
  shop->CountText = ui.Number("Count", &for_claw->gameObject(), UiAnchor::kRight, {-60, 3},
                              {60, 70}, 38, TextAnchor::kMiddleRight);
  shop->CountText->SetText("0");
  ui.Number("OfThree", &for_claw->gameObject(), UiAnchor::kRight, {-22, 3}, {40, 70}, 38,
            TextAnchor::kMiddleLeft)
      ->SetText("/3");
  shop->WatchAdCountbtn = &for_claw->gameObject();

  BuildDialogue(ui, card, shop);
  panel->SetActive(false);
  shop_object->SetActive(true);

  if (GameObject* open = FindInScene(scene, ClawShopPaths::kMenuButton)) {
    open->GetComponent<engine::Button>()->onClick().AddListener(
        [panel = engine::Handle<GameObject>(panel)] {
          RaiseGlobalEvent(std::make_shared<ButtonEventArgs>(""));  // the click sound only
          if (panel) panel->SetActive(true);
        });
  }
}

}  // namespace game
