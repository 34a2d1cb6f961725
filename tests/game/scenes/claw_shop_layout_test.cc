#include "game/scenes/claw_shop_layout.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/ads/ad_sdk.h"
#include "engine/ads/video_ad_service.h"
#include "engine/device.h"
#include "engine/prefs.h"
#include "engine/ui/text.h"
#include "game/core/countdown_timer.h"
#include "game/data/document.h"
#include "game/data/pref_keys.h"
#include "game/scenes/hud_layout.h"
#include "game/scenes/main_scene.h"
#include "game/scenes/shop_scene.h"
#include "game/shop/coins.h"
#include "game/shop/shops_manager.h"
#include "tests/game/menus/menu_run.h"

namespace game {
namespace {

using engine::VideoAdService;
using P = ClawShopPaths;

/// The whole game headless with the claw shop opened from the main menu by its button.
class ClawShopRun : public testing::MenuRun {
 protected:
  ClawShopRun() { engine::Device::SetNetworkOverride(true); }
  ~ClawShopRun() override { engine::Device::SetNetworkOverride(std::nullopt); }

  void OpenShop() {
    UntilMenu();
    Press(P::kMenuButton);
    ASSERT_TRUE(Active(P::kPanel));
  }
  std::string Text(const std::string& path) {
    engine::GameObject* object = Find(path);
    auto* text = object == nullptr ? nullptr : object->GetComponent<engine::Text>();
    return text == nullptr ? "<none>" : text->text();
  }
  VideoAdService* Videos() { return world().GetSystem<VideoAdService>(); }
  /// Presses a video button with a video ready, and the player watches it to the end.
  void WatchVideo(const std::string& button) {
    Videos()->SetFill(VideoAdService::PlacementKind::kRewarded, true, true);
    Press(button);
    Frames(2);
    ASSERT_TRUE(Videos()->showing()) << button;
    Videos()->EndShow(VideoAdService::ShowResult::kFinished);
    Frames(1);
  }
  /// No level-end interstitial comes up, so the result cards can be pressed at once.
  void NoInterstitials() {
    world().GetSystem<engine::AdSdk>()->SetFill(engine::AdSdk::Kind::kInterstitial, false);
    Videos()->SetFill(VideoAdService::PlacementKind::kInterstitial, false);
  }
  /// Wins the level that is up as the level controller sees a win: the total at the target
  /// when the countdown ends. Returns once the win card shows.
  void WinLevel() {
    Frames(70);  // the target card's second is over and the countdown runs
    Document* document = Document::Instance();
    document->SetTotalScore(document->TagetScore());
    document->timer().SetCounter(0.01f);
    const std::string win = std::string("Hud/") + HudPaths::kWin;
    for (int i = 0; i < 600 && !Active(win); ++i) Frames(1);
    ASSERT_TRUE(Active(win)) << "the win card never showed";
    Frames(60);
  }
};

// A purchase needs more coins than the price: a balance equal to it buys nothing, one coin
// more buys the claw, leaves 1 and hides its lock; the shop shows the balance either way.
TEST_F(ClawShopRun, ALockBuysItsClawOnlyWithMoreCoinsThanItsPrice) {
  struct Case {
    int claw;
    int balance;
    bool bought;
  };
  OpenShop();
  for (const Case& c :
       {Case{3, 3000, false}, Case{3, 3001, true}, Case{6, 15000, false}, Case{6, 15001, true}}) {
    SCOPED_TRACE(::testing::Message() << "claw " << c.claw << " at " << c.balance);
    EXPECT_EQ(Text(P::Price(c.claw)), std::to_string(kClawPrices[c.claw - 3]));
    StoreCoins(c.balance);
    Press(P::Lock(c.claw));
    EXPECT_EQ(StoredCoins(), c.bought ? 1 : c.balance);
    EXPECT_EQ(Active(P::Lock(c.claw)), !c.bought);
    EXPECT_EQ(ShopsManager::IsUnlocked(c.claw), c.bought);
    if (c.bought) {
      EXPECT_EQ(Text(P::kCoins), "1");
    }
  }
}

// The select button of a locked claw explains the lock for two seconds and selects nothing;
// once bought, the same button selects the claw.
TEST_F(ClawShopRun, SelectingALockedClawExplainsItsPriceInsteadOfSelecting) {
  OpenShop();
  Press(P::Select(4));
  EXPECT_TRUE(Active(P::kLocked));
  EXPECT_NE(Text(P::kLocked).find("6000"), std::string::npos) << Text(P::kLocked);
  EXPECT_EQ(engine::Prefs::GetInt(PrefKeys::kCurrentClaw, -1), -1);
  EXPECT_EQ(Look(P::Select(1)), "button_selected");  // claw 1 is still the one in use
  Frames(130);
  EXPECT_FALSE(Active(P::kDialogue));

  StoreCoins(6001);
  Press(P::Lock(4));
  Press(P::Select(4));
  EXPECT_FALSE(Active(P::kDialogue));
  EXPECT_EQ(engine::Prefs::GetInt(PrefKeys::kCurrentClaw, -1), 3);
  EXPECT_EQ(Look(P::Select(4)), "button_selected");
  EXPECT_EQ(Look(P::Select(1)), "button_select");
}

// Without a network, or without a ready video, a video button shows the matching message.
TEST_F(ClawShopRun, AVideoButtonSaysWhyNoVideoCanBeShown) {
  OpenShop();
  Videos()->SetFill(VideoAdService::PlacementKind::kRewarded, false);
  struct Case {
    bool network;
    const char* message;
  };
  for (const Case& c : {Case{false, P::kNoInternet}, Case{true, P::kAdNotReady}}) {
    SCOPED_TRACE(c.message);
    engine::Device::SetNetworkOverride(c.network);
    Press(P::kWatchForCoins);
    EXPECT_TRUE(Active(c.message));
    EXPECT_FALSE(Videos()->showing());
    Frames(130);
    EXPECT_FALSE(Active(P::kDialogue));
  }
  EXPECT_EQ(StoredCoins(), 0);
}

// Three finished videos from the count button unlock claw 2 and hide the button; a video
// for coins gives 1000. After a restart the count shows "2", claw 2's lock stays hidden and
// the count button shows again.
TEST_F(ClawShopRun, ThreeVideosUnlockClaw2AndTheShopShowsItAfterARestart) {
  OpenShop();
  EXPECT_EQ(Text(P::kCount), "0");
  for (const char* shown : {"1", "2"}) {
    WatchVideo(P::kWatchCount);
    EXPECT_EQ(Text(P::kCount), shown);
    EXPECT_TRUE(Active(P::Lock(2)));
  }
  WatchVideo(P::kWatchCount);
  EXPECT_FALSE(Active(P::kWatchCount));
  EXPECT_FALSE(Active(P::Lock(2)));
  WatchVideo(P::kWatchForCoins);
  EXPECT_EQ(Text(P::kCoins), "1000");

  Restart();
  OpenShop();
  EXPECT_EQ(Text(P::kCount), "2");
  EXPECT_FALSE(Active(P::Lock(2)));
  EXPECT_TRUE(Active(P::kWatchCount));
  EXPECT_EQ(Text(P::kCoins), "1000");
  Press(P::Select(2));
  EXPECT_EQ(Look(P::Select(2)), "button_selected");
}

// The claw chosen in the shop is the claw the miner swings in the next level.
TEST_F(ClawShopRun, TheSelectedClawShowsOnTheClawInTheNextLevel) {
  OpenShop();
  StoreCoins(6001);
  Press(P::Lock(4));
  Press(P::Select(4));
  Press(P::kClose);
  EXPECT_FALSE(Active(P::kPanel));
  EXPECT_TRUE(Active(MenuPaths::kMainMenu));
  NewGame();
  Frames(5);
  const std::string claw = MainScenePaths::kClaw;
  EXPECT_TRUE(Active(claw + "/claw4_full"));
  for (int other : {1, 2, 3, 5, 6}) {
    EXPECT_FALSE(Active(claw + "/claw" + std::to_string(other) + "_full")) << other;
  }
}

// A whole game from launch: start-up, the menu, two won levels with the item shop between
// them, back to the menu, the claw shop with the coins of both levels, quit; a second launch
// continues at the saved level with the coins kept.
TEST_F(ClawShopRun, AWholeGameEarnsCoinsThatTheShopAndTheNextLaunchKeep) {
  EXPECT_TRUE(Active(MenuPaths::kStartup));
  EXPECT_FALSE(Active(P::kPanel));
  UntilMenu();
  EXPECT_TRUE(Active(P::kShop)) << "the shop stands whenever the menu shows";
  NoInterstitials();
  NewGame();
  EXPECT_FALSE(Active(MenuPaths::kMainMenu));

  int coins = 0;
  WinLevel();
  coins += Document::Instance()->TotalScore();
  Press(std::string("Hud/") + HudPaths::kWinNextButton);
  for (int i = 0; i < 60 && !Active(ShopScenePaths::kNextLevelButton); ++i) Frames(1);
  Press(ShopScenePaths::kNextLevelButton);
  Frames(5);
  EXPECT_EQ(Document::Instance()->Level(), 2);
  WinLevel();
  coins += Document::Instance()->TotalScore();
  EXPECT_EQ(StoredCoins(), coins);
  Press(std::string("Hud/") + HudPaths::kWinMenuButton);
  Frames(2);

  ASSERT_TRUE(Active(MenuPaths::kMainMenu));
  Press(P::kMenuButton);
  EXPECT_TRUE(CameraOn());
  EXPECT_EQ(Text(P::kCoins), std::to_string(coins));
  Press(P::kClose);
  EXPECT_TRUE(Active(MenuPaths::kMainMenu));
  EXPECT_TRUE(CameraOn());

  Restart();
  UntilMenu();
  Frames(1);
  Press(MenuPaths::kContinueButton);
  Frames(5);
  EXPECT_TRUE(MainLoaded());
  EXPECT_EQ(Document::Instance()->Level(), 3);
  EXPECT_EQ(StoredCoins(), coins);
}

}  // namespace
}  // namespace game
