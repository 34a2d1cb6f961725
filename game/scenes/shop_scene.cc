#include "game/scenes/shop_scene.h"

#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/color.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/focus_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/event_names.h"
#include "game/data/item_pickup.h"
#include "game/shop/shop_item_display.h"
#include "game/shop/shop_manager.h"
#include "game/ui/ui_builder.h"
#include "game/ui/ui_grid_layout.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Vec2;

constexpr Vec2 kTopLeft = UiAnchor::kTopLeft;
constexpr Vec2 kTopRight = UiAnchor::kTopRight;
constexpr Vec2 kTop = UiAnchor::kTop;
constexpr Vec2 kLeft = UiAnchor::kLeft;
constexpr Vec2 kRight = UiAnchor::kRight;
constexpr Vec2 kBottom = UiAnchor::kBottom;
constexpr Vec2 kBottomRight = UiAnchor::kBottomRight;

const char* const kBackdrop = "shop_background";
const char* const kBuyIcon = "icon_cart";
const char* const kFreeIcon = "icon_gift";

// The layout, in pixels of the 1280x720 screen: a top bar of plates and the ribbon, the shelf
// of slots below it, and a bottom strip with the next-level button and the message.
constexpr float kMargin = 16;
// As wide as the corners allow beside the ribbon: a score of seven characters ("$900000")
// still fits.
constexpr Vec2 kPlateSize{340, 92};
constexpr float kPlateScale = 0.5f;  // the small panel at half size: a thin wooden frame
constexpr int kPlateBorder = 34;
constexpr float kShelfTop = 128;
constexpr Vec2 kShelfSize{1216, 468};
constexpr float kSlotHeight = 148;
constexpr float kSlotGap = 12;

/// A plate in an upper corner with an icon and a value.
engine::Text* Plate(UiBuilder& ui, GameObject* canvas, const std::string& name, Vec2 corner,
                    float x, const std::string& icon, bool number) {
  GameObject* plate = ui.Element(name + "Plate", canvas, corner, {x, -kMargin}, kPlateSize);
  ui.Frame(plate, ui.Reduced("panel_small", kPlateScale), kPlateBorder);
  ui.Icon(name + "Icon", plate, icon, kLeft, {22, 2}, 60);
  if (number) {
    return ui.Number(name, plate, kLeft, {94, 2}, {kPlateSize.x - 110, 64}, 42,
                     TextAnchor::kMiddleLeft);
  }
  return ui.Label(name, plate, "LEVEL 1", kLeft, {94, 2}, {kPlateSize.x - 110, 64}, 34,
                  UiColors::Ink(), TextAnchor::kMiddleLeft);
}

/// Moves a pill button (built at its parent's bottom centre) to the parent's right edge.
void AnchorRight(engine::Button* button, float x) {
  auto* rect = button->gameObject().GetComponent<engine::RectTransform>();
  rect->SetAnchors(kRight, kRight);
  rect->SetPivot(kRight);
  rect->SetAnchoredPosition({x, 0});
}

// The right end of a row, from the edge: BUY with the price just before it, and the FREE
// button, when offered, before those; a row without it keeps price and BUY in place and
// leaves the space to the text.
constexpr float kBuyRight = -26;
constexpr float kPriceRight = -262;
constexpr float kPriceWidth = 160;
constexpr float kFreeRight = -434;
constexpr float kTextLeft = 172;
constexpr float kTextWidth = 386;

/// One row of the shelf: the item's picture, its name and usage, FREE, the price and BUY.
ShopItemDisplay* BuildSlot(UiBuilder& ui, GameObject* shelf, int index) {
  GameObject* slot = ui.Element("Slot" + std::to_string(index), shelf, kTopLeft, {0, 0},
                                {kShelfSize.x, kSlotHeight});
  ui.Frame(slot, ui.Reduced("panel_small", kPlateScale), kPlateBorder);
  auto* display = slot->AddComponent<ShopItemDisplay>();

  GameObject* offer = ui.Element("Offer", slot, kLeft, {30, 0}, {116, 116});
  auto* picture = offer->AddComponent<engine::Image>();
  picture->SetPreserveAspect(true);
  picture->SetRaycastTarget(false);
  display->set_pickup_item(offer->AddComponent<ItemPickup>());

  display->set_txt_name(ui.Label("Name", slot, "", kTopLeft, {kTextLeft, -18}, {kTextWidth, 44}, 30,
                                 UiColors::Ink(), TextAnchor::kMiddleLeft));
  engine::Text* usage = ui.Label("Usage", slot, "", kTopLeft, {kTextLeft, -64}, {kTextWidth, 66},
                                 22, UiColors::Caption(), TextAnchor::kUpperLeft);
  usage->SetWrap(true);
  display->set_txt_usage(usage);

  engine::Button* free = ui.Button("Free", slot, {0, 0}, kFreeIcon, "FREE", false);
  AnchorRight(free, kFreeRight);
  display->set_btn_ads(free);
  display->set_txt_free(free->gameObject().FindChild("Label")->GetComponent<engine::Text>());
  display->set_txt_price(ui.Number("Price", slot, kRight, {kPriceRight, 2}, {kPriceWidth, 70}, 50,
                                   TextAnchor::kMiddleRight));
  engine::Button* buy = ui.Button("Buy", slot, {0, 0}, kBuyIcon, "BUY", true);
  AnchorRight(buy, kBuyRight);
  display->set_btn_buy(buy);
  return display;
}

std::vector<engine::Handle<ShopItemDisplay>> BuildShelf(UiBuilder& ui, GameObject* canvas) {
  GameObject* shelf = ui.Element("Slots", canvas, kTop, {0, -kShelfTop}, kShelfSize);
  auto* grid = shelf->AddComponent<UiGridLayout>();
  grid->SetConstraint(UiGridLayout::Constraint::FixedColumnCount);
  grid->SetConstraintCount(1);
  // Rows keep their height; a shelf with fewer offers closes up around the middle.
  grid->FlexibleSize = false;
  grid->SetCellSize({kShelfSize.x, kSlotHeight});
  grid->SetSpacing({0, kSlotGap});
  grid->SetChildAlignment(TextAnchor::kMiddleCenter);
  std::vector<engine::Handle<ShopItemDisplay>> slots;
  for (int i = 0; i < ShopScenePaths::kSlotCount; ++i) slots.emplace_back(BuildSlot(ui, shelf, i));
  return slots;
}

}  // namespace

void BuildShopScene(engine::Scene& scene) {
  // The shop binds its buttons when it wakes, so nothing wakes before it is wired.
  engine::World::BuildScope scope(scene.world());
  UiBuilder ui(scene);

  GameObject* camera = scene.CreateObject("ShopCamera");
  camera->transform().SetPosition({0, 0, -10});
  camera->AddComponent<engine::Camera>()->SetBackgroundColor(Color::FromBytes(24, 16, 10));

  GameObject* canvas = scene.CreateObject(ShopScenePaths::kShop);
  canvas->AddComponent<engine::Canvas>();
  auto* shop = canvas->AddComponent<ShopManager>();
  // The keys start on the first offer and go down the shelf to NEXT.
  canvas->AddComponent<engine::FocusGroup>();

  ui.Backdrop("Backdrop", canvas, kBackdrop);
  ui.Shade(canvas, 0.3f)->GetComponent<engine::Image>()->SetRaycastTarget(false);

  GameObject* ribbon = ui.Element("Ribbon", canvas, kTop, {0, -6}, {560, 126});
  ui.Picture(ribbon, "panel_header");
  ui.Label("Title", ribbon, "ITEM SHOP", kTop, {0, -16}, {400, 66}, 42, Color::White(),
           TextAnchor::kMiddleCenter)
      ->SetOutline(UiColors::RibbonInk(), 3);

  shop->set_txt_level(Plate(ui, canvas, "Level", kTopLeft, kMargin, "icon_star", false));
  shop->set_txt_score(Plate(ui, canvas, "Score", kTopRight, -kMargin, "icon_coin", true));
  shop->set_items_display(BuildShelf(ui, canvas));

  engine::Button* next = ui.Button("NextLevel", canvas, {0, 0}, "icon_next", "NEXT", true);
  auto* next_rect = next->gameObject().GetComponent<engine::RectTransform>();
  next_rect->SetAnchors(kBottomRight, kBottomRight);
  next_rect->SetPivot(kBottomRight);
  next_rect->SetAnchoredPosition({-kMargin - 16, kMargin});
  shop->set_btn_next_level(next);

  GameObject* message = ui.Element("Message", canvas, kBottom, {0, kMargin + 4}, {520, 80});
  ui.Frame(message, ui.Reduced("panel_small", kPlateScale), kPlateBorder);
  engine::Text* text = ui.Label("Text", message, "", UiAnchor::kCentre, {0, 2}, {480, 60}, 32,
                                UiColors::RibbonInk(), TextAnchor::kMiddleCenter);
  shop->set_message(message, text);
}

void RegisterShopScene(engine::World& world) {
  world.registry().Register(SceneNames::SHOP, [](engine::Scene& scene) { BuildShopScene(scene); });
}

}  // namespace game
