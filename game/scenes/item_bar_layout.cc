#include "game/scenes/item_bar_layout.h"

#include <vector>

#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/world.h"
#include "game/ui/ui_builder.h"

namespace game {
namespace {

using engine::Vec2;

// Over the field's canvas, level with the HUD; the popup cards (3) cover the bar.
constexpr int kBarSortingOrder = 1;

// The bedrock strip below the field is about 100 pixels high: buttons that fit on it cover no
// goods. They start at the left edge, where a thumb holding the phone reaches them.
constexpr float kButtonSize = 84;
constexpr float kBadgeSize = 64;
constexpr float kSpacing = 14;
constexpr Vec2 kFirstButton{16, 8};
constexpr Vec2 kBottomLeft = UiAnchor::kBottomLeft;
constexpr Vec2 kCentre = UiAnchor::kCentre;

InventoryItem* BuildButton(UiBuilder& ui, engine::GameObject* canvas, int index) {
  const float x = kFirstButton.x + static_cast<float>(index) * (kButtonSize + kSpacing);
  engine::GameObject* object = ui.Element("Item" + std::to_string(index), canvas, kBottomLeft,
                                          {x, kFirstButton.y}, {kButtonSize, kButtonSize});
  auto* face = object->AddComponent<engine::Image>(ui.Sprite("button_round_normal"));
  face->SetPreserveAspect(true);
  auto* button = object->AddComponent<engine::Button>();
  button->SetTargetGraphic(face);
  button->SetTransition(engine::Button::Transition::kSpriteSwap);
  button->SetSprites(ui.Sprite("button_round_pressed"), ui.Sprite("button_round_disabled"));

  // The badge is decoration: a touch on it is a press of the face under it.
  engine::GameObject* badge = ui.Element("Icon", object, kCentre, {0, 0}, {kBadgeSize, kBadgeSize});
  auto* icon = badge->AddComponent<engine::Image>();
  icon->SetRaycastTarget(false);
  icon->SetPreserveAspect(true);

  auto* item = object->AddComponent<InventoryItem>();
  item->set_icon(icon);
  return item;
}

}  // namespace

engine::Handle<Inventory> BuildItemBar(engine::GameObject& parent) {
  // The buttons hide themselves when they wake, so nothing wakes before it is wired.
  engine::World::BuildScope scope(parent.world());
  engine::Scene& scene = parent.scene();
  engine::GameObject* canvas = scene.CreateObject(ItemBarPaths::kCanvas, &parent);
  canvas->AddComponent<engine::Canvas>()->SetSortingOrder(kBarSortingOrder);
  auto* inventory = canvas->AddComponent<Inventory>();
  UiBuilder ui(scene);
  std::vector<engine::Handle<InventoryItem>> buttons;
  for (int i = 0; i < ItemBarPaths::kButtonCount; ++i) {
    buttons.emplace_back(BuildButton(ui, canvas, i));
  }
  inventory->set_item_pickup_list(std::move(buttons));
  return inventory;
}

}  // namespace game
