#include "game/gameplay/game_controller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/analytics/analytics_service.h"
#include "engine/audio/audio_source.h"
#include "engine/math.h"
#include "engine/platform/headless_runner.h"
#include "engine/prefs.h"
#include "engine/prefs/preference_store.h"
#include "engine/time.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "game/core/event_names.h"
#include "game/data/document.h"
#include "game/data/pref_keys.h"
#include "game/gameplay/goods_controller.h"
#include "game/gameplay/hook.h"
#include "game/gameplay/hook_state.h"
#include "game/gameplay/monster_controller.h"
#include "game/gameplay/player.h"
#include "game/gameplay/player_state.h"
#include "game/gameplay/rod.h"
#include "game/gameplay/spawner.h"
#include "game/scenes/hud_layout.h"
#include "game/scenes/item_bar_layout.h"
#include "game/scenes/level_overlay.h"
#include "game/scenes/main_scene.h"
#include "game/scenes/menu_layout.h"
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
  /// The angle, in the rod's degrees, at which the claw drops onto `goods`.
  float AngleTo(const engine::GameObject& goods) {
    const engine::Vec2 d = goods.transform().Position().xy() - rod_->transform().Position().xy();
    return std::atan2(d.x, -d.y) * engine::kRadToDeg;
  }
  bool AimedAt(const engine::GameObject& goods) {
    const engine::Vec2 d = goods.transform().Position().xy() - rod_->transform().Position().xy();
    return std::abs(std::atan2(d.x, -d.y) * engine::kRadToDeg - rod_->transform().Rotation()) <
           0.8f;
  }

  /// The player's tap on the field.
  void Tap() {
    runner_->PointerDown({640, 500});
    runner_->Frames(1);
    runner_->PointerUp({640, 500});
  }
  /// Waits until the claw swings over `goods`, drops it and waits until it reels in
  /// whatever it caught; false when nothing was caught.
  bool CatchAt(const engine::GameObject& goods) {
    if (!RunUntil([&] { return player_->State() == PlayerState::IDLE && AimedAt(goods); }, 1200)) {
      return false;
    }
    Tap();
    return RunUntil([&] { return claw_->State() == HookState::PULL && claw_->Target(); }, 600);
  }
  /// Drops the claw until it reels in a catch; false when ten drops catch nothing.
  bool CatchAnything() {
    for (int drop = 0; drop < 10; ++drop) {
      if (!RunUntil([&] { return player_->State() == PlayerState::IDLE; }, 600)) return false;
      Tap();
      if (RunUntil([&] { return claw_->State() == HookState::PULL || claw_->IsIdle(); }, 600) &&
          claw_->Target() != nullptr) {
        return true;
      }
      RunUntil([&] { return claw_->IsIdle(); }, 600);
    }
    return false;
  }
  /// The claw's speed over the next `frames` frames, in world units per second of game time.
  float ClawSpeed(int frames) {
    const engine::Vec2 from = claw_->transform().Position().xy();
    const double start = world().clock().fixed_time;
    runner_->Frames(frames);
    const double seconds = world().clock().fixed_time - start;
    return seconds > 0
               ? (claw_->transform().Position().xy() - from).Length() / static_cast<float>(seconds)
               : 0;
  }
  engine::AudioSource* ReelSound() { return SoundManager::Instance()->repeat_player("reel_loop"); }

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
  // No pull ended this level, yet the card's labels show the bonus and the total with it.
  EXPECT_EQ(Text(HudPaths::kTimeScore), std::to_string(document_->TimeScore));
  EXPECT_EQ(Text(HudPaths::kTotalScore), std::to_string(document_->TotalScore()));
  EXPECT_NE(document_->TotalScore(), 0);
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

// A level won on time reaches the disk whole: the next level, the total with its time bonus
// and the coins, in one write, so a crash right after the card loses none of them.
TEST_F(GameControllerTest, AWonLevelReachesTheStoreWithItsBonusAndCoinsTogether) {
  const int level = document_->Level();
  engine::Prefs::SetInt(PrefKeys::kCoins, 1000);
  document_->SetTotalScore(document_->TagetScore());
  document_->timer().SetCounter(0.01f);
  runner_->Frames(1);
  ASSERT_TRUE(controller_->level_finished());
  ASSERT_EQ(document_->Level(), level + 1);
  // What the disk holds, read back by a store of its own.
  engine::PreferenceStore disk(dir_);
  const std::string progress = disk.GetString(PrefKeys::kOperationSettings);
  EXPECT_NE(progress.find("\"Level\":" + std::to_string(level + 1)), std::string::npos) << progress;
  EXPECT_NE(progress.find("\"TotalScore\":" + std::to_string(document_->TotalScore())),
            std::string::npos)
      << progress;
  EXPECT_EQ(disk.GetInt(PrefKeys::kCoins), 1000 + document_->TotalScore());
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

struct ReelSpeedCase {
  bool power_held;
  float hook_speed;
};

class ReelSpeedTest : public GameControllerTest,
                      public ::testing::WithParamInterface<ReelSpeedCase> {};

// The claw's actual motion, measured while it reels in: half the hook speed with a heavy
// catch, the full speed again with the next light one.
TEST_P(ReelSpeedTest, AHeavyCatchReelsInAtHalfTheHookSpeedAndTheNextCatchAtTheFullSpeed) {
  const ReelSpeedCase c = GetParam();
  if (c.power_held) {
    for (const auto& item : document_->PickupSos) {
      if (item->Type == ItemPickupType::POWER) document_->BuyPickupItem(item, 0, 1);
    }
    player_->SetHookSpeed(document_->HookSpeed());  // as at the level's start
  }
  ASSERT_EQ(document_->HookSpeed(), c.hook_speed);
  document_->timer().SetCounter(1000);  // no time-out during the test
  // One heavy and one light goods, wide apart so that neither lies in the other's path;
  // gift bags are left out, as a gift could change the hook speed.
  std::vector<GoodsController*> goods;
  world().ForEachObject([&](engine::GameObject& object) {
    auto* g = object.GetComponent<GoodsController>();
    if (g != nullptr && dynamic_cast<MonsterController*>(g) == nullptr && g->Tag() != "GiftBag" &&
        std::abs(AngleTo(object)) < 60) {
      goods.push_back(g);
    }
  });
  GoodsController* heavy = nullptr;
  GoodsController* light = nullptr;
  for (GoodsController* g : goods) {
    if (heavy == nullptr && g->IsHeavy()) heavy = g;
  }
  ASSERT_NE(heavy, nullptr);
  for (GoodsController* g : goods) {
    if (!g->IsHeavy() && std::abs(AngleTo(g->gameObject()) - AngleTo(heavy->gameObject())) > 20) {
      light = g;
    }
  }
  ASSERT_NE(light, nullptr);
  std::vector<GoodsController*> others;
  world().ForEachObject([&](engine::GameObject& object) {
    auto* g = object.GetComponent<GoodsController>();
    if (g != nullptr && g != heavy && g != light) others.push_back(g);
  });
  for (GoodsController* g : others) g->Death(*claw_);
  runner_->Frames(1);
  ASSERT_EQ(spawner_->Count(), 2);

  ASSERT_TRUE(CatchAt(heavy->gameObject()));
  ASSERT_EQ(claw_->Target(), static_cast<IVictim*>(heavy));
  EXPECT_NEAR(ClawSpeed(6), c.hook_speed * 0.5f, 1e-3f);
  ASSERT_EQ(claw_->State(), HookState::PULL) << "still reeling in while measured";
  const int before = document_->TotalScore();
  ASSERT_TRUE(RunUntil([&] { return document_->TotalScore() > before; }, 3000));

  ASSERT_TRUE(CatchAt(light->gameObject()));
  ASSERT_EQ(claw_->Target(), static_cast<IVictim*>(light));
  EXPECT_NEAR(ClawSpeed(6), c.hook_speed, 1e-3f);
  ASSERT_EQ(claw_->State(), HookState::PULL) << "still reeling in while measured";
}

INSTANTIATE_TEST_SUITE_P(Cases, ReelSpeedTest,
                         ::testing::Values(ReelSpeedCase{false, Document::HOOK_SPEED_NORMAL},
                                           ReelSpeedCase{true, Document::HOOK_SPEED_WITH_POWER}));

struct TimeOutCase {
  int short_after_catch;  // how far below the target the total would be with the catch
};

class TimeOutWhileReelingTest : public GameControllerTest,
                                public ::testing::WithParamInterface<TimeOutCase> {};

// The time runs out while the claw reels a catch in: the miner aborts, the catch dies
// unscored, and the level is judged on the total so far, even when the catch would have
// reached the target.
TEST_P(TimeOutWhileReelingTest, TheCatchDiesUnscoredAndTheLevelIsJudgedOnTheTotalSoFar) {
  engine::Prefs::SetInt(PrefKeys::kCoins, 1000);
  const int level = document_->Level();
  ASSERT_TRUE(CatchAnything());
  engine::Handle<engine::GameObject> caught =
      &dynamic_cast<GoodsController*>(claw_->Target())->gameObject();
  const int count = spawner_->Count();
  const int so_far =
      document_->TagetScore() - document_->ScoreAmount() - GetParam().short_after_catch;
  document_->SetTotalScore(so_far);
  document_->timer().SetCounter(0.01f);
  runner_->Frames(3);

  ASSERT_TRUE(controller_->level_finished());
  EXPECT_EQ(player_->State(), PlayerState::IDLE);
  EXPECT_TRUE(claw_->IsIdle());
  EXPECT_EQ(claw_->Target(), nullptr);
  EXPECT_FALSE(caught) << "the catch is gone";
  EXPECT_EQ(spawner_->Count(), count - 1);
  EXPECT_EQ(document_->TotalScore(), so_far) << "no time bonus is left, and the catch is lost";
  EXPECT_TRUE(Shown(HudPaths::kLost));
  EXPECT_FALSE(Shown(HudPaths::kWin));
  EXPECT_EQ(Text(std::string(HudPaths::kLost) + "/Card/Score"), "$" + std::to_string(so_far));
  EXPECT_EQ(document_->Level(), level);
  EXPECT_EQ(EventCount("Game_Over"), 1);
  EXPECT_EQ(EventCount("Game_Complete"), 0);
  EXPECT_EQ(engine::Prefs::GetInt(PrefKeys::kCoins), 1000 + so_far);
  EXPECT_TRUE(ReelSound() == nullptr || !ReelSound()->isPlaying());
  // Nothing reported later scores the lost catch.
  runner_->Frames(30);
  EXPECT_EQ(document_->TotalScore(), so_far);
}

INSTANTIATE_TEST_SUITE_P(Cases, TimeOutWhileReelingTest,
                         ::testing::Values(TimeOutCase{0}, TimeOutCase{150}));

// The level's pause button during a pull: the countdown, the claw and the reel-in sound stop;
// the pause menu's resume continues all three, and the catch is scored.
TEST_F(GameControllerTest, PausingDuringAPullStopsTheCountdownAndTheReelSoundAndResumeGoesOn) {
  ASSERT_TRUE(CatchAnything());
  runner_->Frames(2);
  ASSERT_NE(ReelSound(), nullptr);
  ASSERT_TRUE(ReelSound()->isPlaying());
  const int before = document_->TotalScore();
  const int value = document_->ScoreAmount();

  engine::GameObject* pause =
      world().FindObject("Overlay/" + std::string(LevelOverlayPaths::kPauseButton));
  ASSERT_NE(pause, nullptr);
  pause->GetComponent<engine::Button>()->Press();
  runner_->Frames(1);
  ASSERT_TRUE(world().FindObject(MenuPaths::kPauseMenu)->activeInHierarchy());
  const float counter = document_->timer().Counter();
  const engine::Vec3 claw_at = claw_->transform().Position();
  runner_->Frames(60);
  EXPECT_EQ(document_->timer().Counter(), counter);
  EXPECT_EQ(claw_->transform().Position(), claw_at);
  EXPECT_FALSE(ReelSound()->isPlaying());
  EXPECT_EQ(claw_->State(), HookState::PULL);

  world().FindObject(MenuPaths::kPauseResume)->GetComponent<engine::Button>()->Press();
  runner_->Frames(10);
  EXPECT_LT(document_->timer().Counter(), counter);
  EXPECT_NE(claw_->transform().Position(), claw_at);
  ASSERT_NE(ReelSound(), nullptr);
  EXPECT_TRUE(ReelSound()->isPlaying());
  ASSERT_TRUE(RunUntil([&] { return document_->TotalScore() != before; }, 3000));
  EXPECT_EQ(document_->TotalScore(), before + value);
  EXPECT_FALSE(ReelSound()->isPlaying());
}

// Under the level-target card the countdown has not started: the time plate shows the
// seconds it will start from, and goes on from there without a jump once the card goes.
TEST(GameControllerStartTest, TheTimePlateShowsTheLevelsTimeUntilTheCountdownStarts) {
  const std::filesystem::path dir = testing::FreshDataDir("prospector_controller");
  std::string error;
  auto runner = testing::StartGame(dir, 5, &error);
  ASSERT_NE(runner, nullptr) << error;
  auto time = [&] {
    return runner->world()
        .FindObject(std::string("Hud/") + HudPaths::kTimeLabel)
        ->GetComponent<engine::Text>()
        ->text();
  };
  auto card_up = [&] {
    engine::GameObject* card =
        runner->world().FindObject(std::string("Hud/") + HudPaths::kLevelTarget);
    return card != nullptr && card->activeInHierarchy();
  };
  for (int i = 0; i < 10 && !card_up(); ++i) runner->Frames(1);
  ASSERT_TRUE(card_up());
  const std::string start = std::to_string(Document::Instance()->TotalTime() - 1);
  runner->Frames(20);
  ASSERT_TRUE(card_up());
  EXPECT_EQ(time(), start);
  for (int i = 0; i < 90 && card_up(); ++i) runner->Frames(1);
  ASSERT_FALSE(card_up());
  runner->Frames(1);
  EXPECT_EQ(time(), start);
  EXPECT_LT(Document::Instance()->timer().Counter(), Document::Instance()->TotalTime())
      << "the clock runs";
  runner.reset();
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace game
