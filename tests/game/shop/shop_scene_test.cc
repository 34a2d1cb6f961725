#include "game/scenes/shop_scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/analytics/analytics_service.h"
#include "engine/platform/headless_runner.h"
#include "engine/time.h"
#include "engine/ui/button.h"
#include "engine/ui/focus_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "game/core/event_names.h"
#include "game/core/game_event_args.h"
#include "game/core/game_event_controller.h"
#include "game/data/document.h"
#include "game/data/item_pickup.h"
#include "game/scenes/hud_layout.h"
#include "game/shell/game_manager.h"
#include "game/shop/shop_manager.h"
#include "tests/game/gameplay/game_run.h"

namespace game {
namespace {

const std::filesystem::path kOutputDir = PROSPECTOR_TEST_OUTPUT_DIR;

/// What reached the global channel while the shop was open.
struct Raised {
  std::string name;
  bool click;
  std::string scene;  // for "LoadScene"
  int target_then;    // the document's target when it was raised
};

/// The whole game headless, as the autoplay tool runs it. The first level is won the way the
/// level controller wins it (the total reaches the target, the document advances), then the
/// win card's request for "Shop" opens the real shop scene over the root scene.
class ShopSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = testing::FreshDataDir("prospector_shop");
    std::string error;
    runner_ = testing::StartGame(dir_, 23, &error);
    ASSERT_NE(runner_, nullptr) << error;
    runner_->Frames(3);
    ASSERT_NE(world().FindScene(SceneNames::MAIN), nullptr);
    document_ = Document::Instance();
    engine::GameObject* recorder = world().FindScene("Root")->CreateObject("Recorder");
    GameEventController::Instance()->GameEvent.AddListener(
        recorder, [this](const GameEventPtr& event) {
          // The game manager's own news of its state is not the shop's doing.
          if (event->Name() == EventNames::STATE_CHANGED) return;
          Raised raised{event->Name(), event->IsButtonClick(), "", document_->TagetScore()};
          if (const auto* load = dynamic_cast<const LoadSceneEventArgs*>(event.get())) {
            raised.scene = load->SceneName();
          }
          raised_.push_back(raised);
        });
  }
  void TearDown() override {
    runner_.reset();
    std::filesystem::remove_all(dir_);
  }

  engine::World& world() { return runner_->world(); }

  /// Wins the running level with a total `above` its target and opens the shop; returns the
  /// total the shop starts with.
  int WinAndOpenShop(int above = 0) {
    document_->SetTotalScore(document_->TagetScore() + above);
    document_->FinishLevel();
    OpenShop();
    return document_->TotalScore();
  }
  /// Opens the shop over whatever game scene is loaded, as the win card's next button does.
  void OpenShop() {
    GameEventController::Instance()->NotifyEvent(
        std::make_shared<LoadSceneEventArgs>(SceneNames::SHOP, false));
    runner_->Frames(3);
    ASSERT_NE(world().FindScene(SceneNames::SHOP), nullptr);
    raised_.clear();
  }
  /// A catalogue of `count` kinds (the shipped ones, first to last) whose price rolls
  /// between `min_price` and `max_price` - 1.
  void UseCatalogue(int count, int min_price, int max_price, bool only_one_level = true) {
    std::vector<std::shared_ptr<const ItemPickupSo>> items;
    for (int i = 0; i < count; ++i) {
      ItemPickupSo item = *document_->PickupSos.at(static_cast<std::size_t>(i));
      item.MinPrice = min_price;
      item.MaxPrice = max_price;
      item.IsOnlyOneLevel = only_one_level;
      items.push_back(std::make_shared<const ItemPickupSo>(item));
    }
    document_->PickupSos = items;
  }

  engine::GameObject* Find(const std::string& path) {
    engine::GameObject* object = world().FindObject(path);
    EXPECT_NE(object, nullptr) << path;
    return object;
  }
  std::string Text(const std::string& path) {
    engine::GameObject* object = Find(path);
    return object ? object->GetComponent<engine::Text>()->text() : "";
  }
  std::string Part(int slot, const char* part) { return ShopScenePaths::Slot(slot) + "/" + part; }
  engine::Button* Button(const std::string& path) {
    return Find(path)->GetComponent<engine::Button>();
  }
  bool Shown(const std::string& path) {
    engine::GameObject* object = world().FindObject(path);
    return object != nullptr && object->activeInHierarchy();
  }
  /// A player's tap in the middle of the element.
  void Tap(const std::string& path) {
    const SDL_FRect rect = Find(path)->GetComponent<engine::RectTransform>()->ScreenRect();
    const engine::Vec2 centre{rect.x + rect.w / 2, rect.y + rect.h / 2};
    runner_->PointerDown(centre);
    runner_->Frames(1);
    runner_->PointerUp(centre);
    runner_->Frames(1);
  }
  std::vector<int> ShownSlots() {
    std::vector<int> shown;
    for (int i = 0; i < ShopScenePaths::kSlotCount; ++i) {
      if (Shown(ShopScenePaths::Slot(i))) shown.push_back(i);
    }
    return shown;
  }
  /// The first shown slot that offers its item free, opening the shop again until one does.
  int SlotWithFreeOffer() {
    for (int visit = 0; visit < 20; ++visit) {
      for (int i : ShownSlots()) {
        if (Shown(Part(i, "Free"))) return i;
      }
      OpenMain();
      OpenShop();
    }
    ADD_FAILURE() << "no slot offered its item free in 20 visits";
    return 0;
  }
  void OpenMain() {
    GameEventController::Instance()->NotifyEvent(
        std::make_shared<LoadSceneEventArgs>(SceneNames::MAIN, false));
    runner_->Frames(3);
  }
  ItemPickup* Offer(int slot) { return Find(Part(slot, "Offer"))->GetComponent<ItemPickup>(); }
  int Held(ItemPickupType type) {
    const BoughtItem* held = document_->FindHeld(type);
    return held ? held->Count() : 0;
  }
  int Count(const std::string& name) const {
    int n = 0;
    for (const Raised& r : raised_) n += r.name == name;
    return n;
  }
  int Clicks() const {
    int n = 0;
    for (const Raised& r : raised_) n += r.click;
    return n;
  }
  std::vector<engine::AnalyticsService::Event> Purchases() {
    std::vector<engine::AnalyticsService::Event> found;
    for (const auto& event : world().GetSystem<engine::AnalyticsService>()->events()) {
      if (event.name == "Store_Purhcase") found.push_back(event);
    }
    return found;
  }

  std::filesystem::path dir_;
  std::unique_ptr<engine::HeadlessRunner> runner_;
  Document* document_ = nullptr;
  std::vector<Raised> raised_;
};

TEST_F(ShopSceneTest, SlotsOfferDistinctKindsDrawnFromTheWholeCatalogue) {
  ASSERT_EQ(document_->PickupSos.size(), 6u);
  const auto catalogue = document_->PickupSos;
  ASSERT_EQ(WinAndOpenShop(), 800) << "the first level's target";
  EXPECT_EQ(Text(ShopScenePaths::kLevelLabel), "LEVEL 2");
  EXPECT_EQ(Text(ShopScenePaths::kScoreLabel), "$800");

  std::set<std::string> seen;
  int free_offers = 0;
  constexpr int kVisits = 12;
  for (int visit = 0; visit < kVisits; ++visit) {
    SCOPED_TRACE(::testing::Message() << "visit " << visit);
    ASSERT_EQ(ShownSlots().size(), 3u);
    std::set<std::string> names;
    for (int i = 0; i < 3; ++i) {
      const ItemPickup* offer = Offer(i);
      ASSERT_NE(offer->Character(), nullptr);
      names.insert(offer->Name());
      // Each slot shows its own offer: picture, name, usage and the rolled price.
      const auto* picture = Find(Part(i, "Offer"))->GetComponent<engine::Image>();
      ASSERT_NE(picture->sprite(), nullptr);
      EXPECT_EQ(picture->sprite()->name(), offer->Icon());
      EXPECT_EQ(Text(Part(i, "Name")), offer->Name());
      EXPECT_EQ(Text(Part(i, "Usage")), offer->Usage());
      EXPECT_EQ(Text(Part(i, "Price")), "$" + std::to_string(offer->Price()));
      EXPECT_GE(offer->Price(), offer->Character()->MinPrice);
      EXPECT_LT(offer->Price(), offer->Character()->MaxPrice);
      // The free caption goes and comes with the free button.
      EXPECT_EQ(Shown(Part(i, "Free")), Shown(Part(i, "Free/Label")));
      free_offers += Shown(Part(i, "Free"));
    }
    EXPECT_EQ(names.size(), 3u) << "three different kinds";
    seen.insert(names.begin(), names.end());
    OpenMain();
    OpenShop();
  }
  EXPECT_EQ(seen.size(), catalogue.size()) << "every kind of the catalogue comes up";
  EXPECT_GT(free_offers, 0);
  EXPECT_LT(free_offers, 3 * kVisits) << "the free offer is a draw, not a rule";
}

TEST_F(ShopSceneTest, ASmallCatalogueFillsAsManySlotsAsItHasKindsEachOnce) {
  WinAndOpenShop();
  struct Case {
    int kinds;
    std::size_t shown;
  };
  for (const Case c : {Case{4, 3}, Case{3, 3}, Case{2, 2}, Case{0, 0}}) {
    SCOPED_TRACE(::testing::Message() << c.kinds << " kinds");
    UseCatalogue(c.kinds, 100, 101);
    OpenMain();
    OpenShop();
    const std::vector<int> shown = ShownSlots();
    ASSERT_EQ(shown.size(), c.shown);
    std::set<std::string> names;
    for (int i : shown) {
      names.insert(Offer(i)->Name());
      EXPECT_EQ(Text(Part(i, "Price")), "$100") << "MinPrice 100, MaxPrice 101";
    }
    EXPECT_EQ(names.size(), c.shown);
    // The slots shown come first, so the shelf has no gap.
    for (std::size_t k = 0; k < shown.size(); ++k) EXPECT_EQ(shown[k], static_cast<int>(k));
  }
  // An empty shop still leads on.
  Tap(ShopScenePaths::kNextLevelButton);
  runner_->Frames(3);
  EXPECT_NE(world().FindScene(SceneNames::MAIN), nullptr);
}

TEST_F(ShopSceneTest, FreeThenBuyOnOneSlotGivesTwoPiecesForOnePrice) {
  struct Case {
    bool only_one_level;
    bool free_again;  // whether the free button can be pressed after buying
  };
  for (const Case c : {Case{true, false}, Case{false, true}}) {
    SCOPED_TRACE(::testing::Message() << "IsOnlyOneLevel " << c.only_one_level);
    UseCatalogue(6, 100, 101, c.only_one_level);
    WinAndOpenShop();
    const int slot = SlotWithFreeOffer();
    const ItemPickupType type = Offer(slot)->Type();
    const std::string name = Offer(slot)->Name();
    const int held_before = Held(type);
    const int total = document_->TotalScore();
    const std::size_t purchases_before = Purchases().size();

    Tap(Part(slot, "Free"));
    EXPECT_EQ(Held(type), held_before + 1);
    EXPECT_EQ(document_->TotalScore(), total);
    EXPECT_FALSE(Button(Part(slot, "Free"))->interactable());
    EXPECT_TRUE(Button(Part(slot, "Buy"))->interactable());

    Tap(Part(slot, "Buy"));
    EXPECT_EQ(Held(type), held_before + 2);
    EXPECT_EQ(document_->TotalScore(), total - 100);
    EXPECT_EQ(Text(ShopScenePaths::kScoreLabel), "$" + std::to_string(total - 100));
    EXPECT_FALSE(Button(Part(slot, "Buy"))->interactable());
    EXPECT_EQ(Button(Part(slot, "Free"))->interactable(), c.free_again);
    EXPECT_FALSE(Shown(ShopScenePaths::kMessage));

    // Both presses reached the global channel as clicks; only the paid one is a purchase.
    EXPECT_EQ(Count("BuyItem"), 2);
    EXPECT_EQ(Clicks(), 2);
    const auto purchases = Purchases();
    ASSERT_EQ(purchases.size(), purchases_before + 1);
    EXPECT_EQ(purchases.back().parameters, nlohmann::ordered_json({{"Item Name : ", name}}));
    OpenMain();
  }
}

TEST_F(ShopSceneTest, APurchaseTheTotalCannotPayIsRefusedAndTheTotalKept) {
  UseCatalogue(3, 801, 802);
  ASSERT_EQ(WinAndOpenShop(), 800);
  const ItemPickupType type = Offer(0)->Type();
  ASSERT_FALSE(Shown(ShopScenePaths::kMessage));

  Tap(Part(0, "Buy"));
  EXPECT_EQ(document_->TotalScore(), 800);
  EXPECT_EQ(document_->operation_data().TotalScore, 800) << "the saved total too";
  EXPECT_EQ(Text(ShopScenePaths::kScoreLabel), "$800");
  EXPECT_EQ(Held(type), 0);
  EXPECT_TRUE(Shown(ShopScenePaths::kMessage));
  EXPECT_EQ(Text(ShopScenePaths::kMessageLabel), ShopManager::kNotEnoughMoney);
  EXPECT_TRUE(Button(Part(0, "Buy"))->interactable()) << "it can be bought once it can be paid";
  EXPECT_EQ(Count("BuyItem"), 0) << "nothing was bought";
  EXPECT_EQ(Clicks(), 1) << "the press still clicks";
  EXPECT_TRUE(Purchases().empty());
  ASSERT_TRUE(runner_->Screenshot(kOutputDir / "shop_refused.png"));

  // The message goes after a while of game time.
  runner_->Frames(static_cast<int>(ShopManager::kMessageSeconds * 60) + 5);
  EXPECT_FALSE(Shown(ShopScenePaths::kMessage));

  // A price exactly as high as the total is paid.
  UseCatalogue(3, 800, 801);
  OpenMain();
  OpenShop();
  Tap(Part(1, "Buy"));
  EXPECT_EQ(document_->TotalScore(), 0);
  EXPECT_EQ(Text(ShopScenePaths::kScoreLabel), "$0");
  EXPECT_EQ(Held(Offer(1)->Type()), 1);
  EXPECT_FALSE(Shown(ShopScenePaths::kMessage));
}

TEST_F(ShopSceneTest, LeavingWithoutBuyingPreparesTheNextLevelWithOneClick) {
  // Last visit's clock lasts one level; a bomb lasts until it is thrown.
  const auto clock = document_->PickupSos.at(2);
  ASSERT_EQ(clock->Type, ItemPickupType::CLOCK);
  document_->BuyPickupItem(clock, 0, 1);
  const int bombs = Held(ItemPickupType::BOMB);
  document_->BuyPickupItem(document_->PickupSos.at(0), 0, 1);
  const int won_target = document_->TagetScore();
  ASSERT_EQ(WinAndOpenShop(100), 900);
  EXPECT_FALSE(document_->IsHeld(ItemPickupType::CLOCK)) << "dropped when the shop opens";
  EXPECT_EQ(Held(ItemPickupType::BOMB), bombs + 1);
  ASSERT_TRUE(runner_->Screenshot(kOutputDir / "shop.png"));

  Tap(ShopScenePaths::kNextLevelButton);
  EXPECT_FALSE(Button(ShopScenePaths::kNextLevelButton)->interactable());
  ASSERT_EQ(raised_.size(), 2u);
  EXPECT_EQ(raised_[0].name, "");
  EXPECT_TRUE(raised_[0].click);
  EXPECT_EQ(raised_[1].name, EventNames::LOAD_SCENE);
  EXPECT_EQ(raised_[1].scene, SceneNames::MAIN);
  EXPECT_FALSE(raised_[1].click);
  // The level was prepared before "Main" was asked for: level 2's target is 1800 or 2100.
  EXPECT_NE(raised_[1].target_then, won_target);
  EXPECT_TRUE(raised_[1].target_then == 1800 || raised_[1].target_then == 2100)
      << raised_[1].target_then;
  EXPECT_EQ(document_->TotalTime(), 60) << "no clock held any more";
  EXPECT_EQ(document_->TotalScore(), 900);

  // The game manager swaps the shop for a fresh field, running, which shows the new level.
  runner_->Frames(3);
  EXPECT_EQ(world().FindScene(SceneNames::SHOP), nullptr);
  ASSERT_NE(world().FindScene(SceneNames::MAIN), nullptr);
  EXPECT_EQ(GameManager::Instance()->scenes_loaded(), std::vector<std::string>{SceneNames::MAIN});
  EXPECT_EQ(GameManager::Instance()->CurrentState(), GameState::RUNNING);
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1);
  EXPECT_EQ(Text(std::string("Hud/") + HudPaths::kTargetLabel),
            std::to_string(document_->TagetScore()));
  EXPECT_EQ(Clicks(), 1);
}

// A player on a pad goes down the shelf from the first offer to NEXT and leaves with A, as
// with a tap; the focus ring is drawn on the shop's picture for a person to look at.
TEST_F(ShopSceneTest, ThePadWalksTheShelfToNextAndLeavesWithA) {
  WinAndOpenShop();
  runner_->Frames(static_cast<int>(engine::FocusSystem::kGuardSeconds * 60) + 1);
  auto* focus = world().GetSystem<engine::FocusSystem>();
  auto pad = [&](SDL_GameControllerButton button) {
    runner_->PadButton(button, true);
    runner_->Frames(1);
    runner_->PadButton(button, false);
    runner_->Frames(1);
  };
  pad(SDL_CONTROLLER_BUTTON_DPAD_DOWN);  // shows the focus on the first offer
  ASSERT_NE(focus->focused(), nullptr);
  EXPECT_EQ(focus->focused()->gameObject().parent(), Find(ShopScenePaths::Slot(0)));
  pad(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  EXPECT_EQ(focus->focused(), Button(Part(0, "Buy")));
  ASSERT_TRUE(runner_->Screenshot(kOutputDir / "shop_focus.png"));
  for (int i = 0; i < ShopScenePaths::kSlotCount; ++i) pad(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  EXPECT_EQ(focus->focused(), Button(ShopScenePaths::kNextLevelButton));
  pad(SDL_CONTROLLER_BUTTON_A);
  ASSERT_EQ(raised_.size(), 2u);
  EXPECT_EQ(raised_[1].name, EventNames::LOAD_SCENE);
  EXPECT_EQ(raised_[1].scene, SceneNames::MAIN);
}

}  // namespace
}  // namespace game
