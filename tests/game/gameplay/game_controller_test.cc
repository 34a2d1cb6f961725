#include "game/gameplay/game_controller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/analytics/analytics_service.h"
#include "engine/math.h"
#include "engine/platform/headless_runner.h"
#include "engine/prefs.h"
#include "engine/time.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "game/core/event_names.h"
#include "game/data/document.h"
#include "game/data/pref_keys.h"
#include "game/gameplay/goods_controller.h"
#include "game/gameplay/hook.h"
#include "game/gameplay/player.h"
#include "game/gameplay/rod.h"
#include "game/gameplay/spawner.h"
#include "game/scenes/hud_layout.h"
#include "game/scenes/item_bar_layout.h"
#include "game/scenes/level_overlay.h"
#include "game/scenes/main_scene.h"
#include "game/shell/sound_manager.h"
#include "game/shop/shops_manager.h"
#include "tests/game/gameplay/game_run.h"

namespace game {
namespace {

/// The whole game headless, past the level start: the countdown runs.
class GameControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = testing::FreshDataDir("prospector_controller");
    std::string error;
    runner_ = testing::StartGame(dir_, 5, &error);
    ASSERT_NE(runner_, nullptr) << error;
    runner_->Frames(70);  // the target card's second is over
    controller_ = Find(MainScenePaths::kGameController)->GetComponent<GameController>();
    player_ = Find(MainScenePaths::kMiner)->GetComponent<Player>();
    claw_ = Find(MainScenePaths::kClaw)->GetComponent<Hook>();
    rod_ = Find(MainScenePaths::kRod)->GetComponent<Rod>();
    spawner_ = Find(MainScenePaths::kLevel)->GetComponent<Spawner>();
    document_ = Document::Instance();
    ASSERT_TRUE(controller_ && player_ && claw_ && rod_ && spawner_ && document_);
    ASSERT_FALSE(document_->timer().IsFire());
  }
  void TearDown() override {
    runner_.reset();
    std::filesystem::remove_all(dir_);
  }

  engine::World& world() { return runner_->world(); }
  engine::GameObject* Find(const std::string& path) {
    engine::GameObject* object = world().FindObject(path);
    EXPECT_NE(object, nullptr) << path;
    return object;
  }
  /// Whether the HUD's or the overlay's object at `path` (below its parent) shows.
  bool Shown(const std::string& path) {
    engine::GameObject* object = world().FindObject(Under(path));
    return object != nullptr && object->activeInHierarchy();
  }
  static std::string Under(const std::string& path) {
    return (path.rfind("Overlay", 0) == 0 ? "Overlay/" : "Hud/") + path;
  }
  std::string Text(const std::string& path) {
    engine::GameObject* object = Find(Under(path));
    return object != nullptr ? object->GetComponent<engine::Text>()->text() : "";
  }
  int EventCount(const std::string& name) {
    int count = 0;
    for (const auto& event : world().GetSystem<engine::AnalyticsService>()->events()) {
      count += event.name == name;
    }
    return count;
  }
  /// A scored pull of `value` as the miner reports it.
  void Pull(int value) {
    document_->SetScoreAmount(value);
    document_->SetAmountType(ScoreAmountType::NORMAL);
    player_->NotifyEvent(std::make_shared<GameEventArgs>(EventNames::PULL_SUCCESS));
  }
  template <typename F>
  bool RunUntil(F done, int limit) {
    for (int i = 0; i < limit && !done(); ++i) runner_->Frames(1);
    return done();
  }
  bool AimedAt(const engine::GameObject& goods) {
    const engine::Vec2 d = goods.transform().Position().xy() - rod_->transform().Position().xy();
    return std::abs(std::atan2(d.x, -d.y) * engine::kRadToDeg - rod_->transform().Rotation()) <
           0.8f;
  }

  std::filesystem::path dir_;
  std::unique_ptr<engine::HeadlessRunner> runner_;
  GameController* controller_ = nullptr;
  Player* player_ = nullptr;
  Hook* claw_ = nullptr;
  Rod* rod_ = nullptr;
  Spawner* spawner_ = nullptr;
  Document* document_ = nullptr;
};

TEST_F(GameControllerTest, ALevelLostOnTimeEndsFrozenBehindTheCardWhateverTheBackKeyDoes) {
  const int level = document_->Level();
  engine::Prefs::SetInt(PrefKeys::kCoins, 1000);
  document_->SetTotalScore(document_->TagetScore() - 1);
  document_->timer().SetCounter(0.01f);
  runner_->Frames(3);
  EXPECT_TRUE(controller_->level_finished());
  EXPECT_TRUE(Shown(HudPaths::kLost));
  EXPECT_FALSE(Shown(HudPaths::kWin));
  EXPECT_EQ(document_->Level(), level);
  EXPECT_EQ(EventCount("Game_Over"), 1);
  EXPECT_EQ(engine::Prefs::GetInt(PrefKeys::kCoins), 1000 + document_->TotalScore());
  EXPECT_EQ(engine::Time::TimeScale(), 0);
  // Two presses of back pause and resume; the game stays frozen behind the card.
  for (int press = 0; press < 2; ++press) {
    runner_->BackKeyDown();
    runner_->Frames(1);
    runner_->BackKeyUp();
    runner_->Frames(1);
  }
  EXPECT_EQ(engine::Time::TimeScale(), 0);
  EXPECT_EQ(EventCount("Game_Over"), 1);
}

struct TargetCase {
  int before_target;  // total below the target before the pull
  int value;          // value of the pull
  bool wins;
};

class TargetPullTest : public GameControllerTest,
                       public ::testing::WithParamInterface<TargetCase> {};

TEST_P(TargetPullTest, APullReachingTheTargetWinsOnceAndTheCardShowsTheTotalBeforeTheBonus) {
  const TargetCase c = GetParam();
  const int level = document_->Level();
  const int target = document_->TagetScore();
  document_->SetTotalScore(target - c.before_target);
  Pull(c.value);
  const int total = target - c.before_target + c.value;
  EXPECT_EQ(controller_->level_finished(), c.wins);
  if (!c.wins) {
    EXPECT_EQ(document_->TotalScore(), total);
    return;
  }
  runner_->Frames(2);
  Pull(0);  // a late report changes nothing
  runner_->Frames(2);
  EXPECT_TRUE(Shown(HudPaths::kWin));
  EXPECT_EQ(Text(std::string(HudPaths::kWin) + "/Card/Score"), "$" + std::to_string(total));
  EXPECT_EQ(Text(HudPaths::kTimeScore), std::to_string(document_->TimeScore));
  EXPECT_GT(document_->TimeScore, 0);
  EXPECT_EQ(Text(HudPaths::kTotalScore), std::to_string(total + document_->TimeScore));
  EXPECT_EQ(document_->Level(), level + 1);
  EXPECT_EQ(EventCount("Game_Complete"), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, TargetPullTest,
                         ::testing::Values(TargetCase{100, 100, true}, TargetCase{100, 99, false},
                                           TargetCase{100, 250, true}));

TEST_F(GameControllerTest, TheLastCatchThatEmptiesTheFieldAndReachesTheTargetEndsTheLevelOnce) {
  // Leave one object on the field.
  std::vector<GoodsController*> goods;
  world().ForEachObject([&](engine::GameObject& object) {
    if (auto* g = object.GetComponent<GoodsController>()) goods.push_back(g);
  });
  ASSERT_GT(goods.size(), 1u);
  engine::Handle<engine::GameObject> last = &goods.front()->gameObject();
  for (size_t i = 1; i < goods.size(); ++i) goods[i]->Death(*claw_);
  runner_->Frames(1);
  ASSERT_EQ(spawner_->Count(), 1);
  const int level = document_->Level();
  engine::Prefs::SetInt(PrefKeys::kCoins, 1000);

  ASSERT_TRUE(RunUntil([&] { return last && AimedAt(*last); }, 1200));
  runner_->PointerDown({640, 500});
  runner_->Frames(1);
  runner_->PointerUp({640, 500});
  ASSERT_TRUE(RunUntil([&] { return claw_->Target() != nullptr; }, 600));
  // This very catch reaches the target.
  document_->SetTotalScore(document_->TagetScore() - document_->ScoreAmount());
  ASSERT_TRUE(RunUntil([&] { return controller_->level_finished(); }, 3000));
  runner_->Frames(3);
  EXPECT_EQ(spawner_->Count(), 0);
  EXPECT_TRUE(Shown(HudPaths::kWin));
  EXPECT_EQ(document_->Level(), level + 1);
  EXPECT_EQ(EventCount("Game_Complete"), 1);
  EXPECT_EQ(EventCount("Game_Over"), 0);
  EXPECT_EQ(engine::Prefs::GetInt(PrefKeys::kCoins), 1000 + document_->TotalScore());
}

struct TickCase {
  float seconds_left;
  bool ticking;
};

class TickTest : public GameControllerTest, public ::testing::WithParamInterface<TickCase> {};

TEST_P(TickTest, TheTickPlaysOnlyInTheLastTenSeconds) {
  document_->timer().SetCounter(GetParam().seconds_left);
  runner_->Frames(1);
  engine::AudioSource* tick = SoundManager::Instance()->repeat_player("tick");
  EXPECT_EQ(tick != nullptr && tick->isPlaying(), GetParam().ticking);
}

INSTANTIATE_TEST_SUITE_P(Cases, TickTest,
                         ::testing::Values(TickCase{10.5f, true}, TickCase{11.2f, false}));

TEST_F(GameControllerTest, TheHintShowsOnTheFirstGameUntilTheFirstTouch) {
  EXPECT_TRUE(Shown(LevelOverlayPaths::kHint));
  runner_->PointerDown({640, 500});
  runner_->Frames(1);
  runner_->PointerUp({640, 500});
  runner_->Frames(1);
  EXPECT_FALSE(Shown(LevelOverlayPaths::kHint));
  EXPECT_EQ(engine::Prefs::GetInt(PrefKeys::kFirstTimeImage), 1);
}

TEST_F(GameControllerTest, PausingStopsTheCountdownAndSavesBothRecords) {
  engine::Prefs::DeleteKey(PrefKeys::kOperationSettings);
  engine::Prefs::DeleteKey(PrefKeys::kUserSettings);
  runner_->BackKeyDown();
  runner_->Frames(1);
  runner_->BackKeyUp();
  runner_->Frames(1);
  const float counter = document_->timer().Counter();
  runner_->Frames(30);
  EXPECT_EQ(document_->timer().Counter(), counter);
  EXPECT_TRUE(engine::Prefs::HasKey(PrefKeys::kOperationSettings));
  EXPECT_TRUE(engine::Prefs::HasKey(PrefKeys::kUserSettings));
  runner_->BackKeyDown();
  runner_->Frames(1);
  runner_->BackKeyUp();
  runner_->Frames(10);
  EXPECT_LT(document_->timer().Counter(), counter);
}

TEST_F(GameControllerTest, APowerGiftSpeedsUpTheClawAndABombGiftIsSavedAndShownAtOnce) {
  document_->SetGift(GIFT_TYPE::POWER);
  Pull(10);
  EXPECT_EQ(claw_->Speed(), Document::HOOK_SPEED_WITH_POWER);

  document_->SetGift(GIFT_TYPE::BOOM_FLY);
  Pull(10);
  const BoughtItem* bombs = document_->FindHeld(ItemPickupType::BOMB);
  ASSERT_NE(bombs, nullptr);
  EXPECT_EQ(bombs->Count(), 1);
  EXPECT_NE(engine::Prefs::GetString(PrefKeys::kOperationSettings).find("\"BombCount\":1"),
            std::string::npos);
  runner_->Frames(1);
  engine::GameObject* button = world().FindObject("ItemBar/" + ItemBarPaths::Button(0));
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->activeInHierarchy());
}

TEST_F(GameControllerTest, TheLevelEndAddsTheFinalTotalToTheCoinsAndTheClawShopShowsThem) {
  engine::Scene* root = world().LoadedScenes().front();
  engine::GameObject* shop_object = root->CreateObject("ClawShop");
  shop_object->SetActive(false);
  auto* shop = shop_object->AddComponent<ShopsManager>();
  shop->coinstext = root->CreateObject("Coins", shop_object)->AddComponent<engine::Text>("");
  shop_object->SetActive(true);
  runner_->Frames(1);
  engine::Prefs::SetInt(PrefKeys::kCoins, 1000);
  document_->SetTotalScore(2500);
  document_->timer().SetCounter(0.01f);  // no seconds left: no time bonus
  runner_->Frames(3);
  ASSERT_TRUE(controller_->level_finished());
  EXPECT_EQ(document_->TotalScore(), 2500);
  EXPECT_EQ(engine::Prefs::GetInt(PrefKeys::kCoins), 3500);
  EXPECT_EQ(shop->coinstext->text(), "3500");
}

}  // namespace
}  // namespace game
