// The ads of a real game headless: the level end's interstitial and a rewarded video during
// a level, as the player sees and dismisses them.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/ads/ad_overlay.h"
#include "engine/ads/ad_sdk.h"
#include "engine/ads/video_ad_service.h"
#include "engine/platform/headless_runner.h"
#include "engine/time.h"
#include "engine/ui/button.h"
#include "engine/world.h"
#include "game/ads/ad_network_manager.h"
#include "game/ads/video_ad_manager.h"
#include "game/data/document.h"
#include "game/scenes/hud_layout.h"
#include "game/scenes/level_overlay.h"
#include "tests/game/gameplay/game_run.h"

namespace game {
namespace {

using engine::AdOverlay;

/// The whole game headless in a fresh data folder, past the level start; every ad report is
/// kept.
class AdScreensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = testing::FreshDataDir("prospector_ads");
    std::string error;
    runner_ = testing::StartGame(dir_, 7, &error);
    ASSERT_NE(runner_, nullptr) << error;
    auto keep = [this](const engine::AdReport& r) {
      reports_.push_back(r.service + " " + r.kind + " " + r.result);
    };
    world().GetSystem<engine::AdSdk>()->SetObserver(keep);
    world().GetSystem<engine::VideoAdService>()->SetObserver(keep);
    runner_->Frames(70);  // the target card's second is over
    document_ = Document::Instance();
    ASSERT_NE(document_, nullptr);
  }
  void TearDown() override {
    runner_.reset();
    std::filesystem::remove_all(dir_);
  }

  engine::World& world() { return runner_->world(); }
  bool Shown(const std::string& path) {
    engine::GameObject* object = world().FindObject(path);
    return object != nullptr && object->activeInHierarchy();
  }
  void Press(const std::string& path) {
    ASSERT_TRUE(Shown(path)) << path;
    world().FindObject(path)->GetComponent<engine::Button>()->Press();
  }
  void Screenshot(const std::string& name) {
    EXPECT_TRUE(runner_->Screenshot(std::filesystem::path(PROSPECTOR_TEST_OUTPUT_DIR) / name));
  }
  /// Runs the countdown out; the level is lost and its card comes up.
  void EndLevel() {
    document_->timer().SetCounter(0.01f);
    runner_->Frames(3);
    ASSERT_TRUE(Shown(std::string("Hud/") + HudPaths::kLost));
  }
  /// The lost card's button leads to the main menu; New game starts the next level.
  void PlayAgain() {
    Press(std::string("Hud/") + HudPaths::kLostRetryButton);
    runner_->Frames(5);
    Press(MenuPaths::kNewGameButton);
    runner_->Frames(70);
    document_ = Document::Instance();
  }
  bool CardUp() { return Shown(AdOverlay::kCardPath); }

  std::filesystem::path dir_;
  std::unique_ptr<engine::HeadlessRunner> runner_;
  Document* document_ = nullptr;
  std::vector<std::string> reports_;
};

TEST_F(AdScreensTest, TheSdkCardShowsOnceThenTheVideoServiceCardThenNoAdAtAll) {
  EndLevel();
  ASSERT_TRUE(CardUp());
  EXPECT_EQ(reports_, std::vector<std::string>{"ad_sdk interstitial shown"});
  runner_->Frames(60);
  Screenshot("ad_interstitial.png");
  EXPECT_FALSE(Shown(AdOverlay::kCloseButtonPath));
  runner_->Frames(120);
  Press(AdOverlay::kCloseButtonPath);
  EXPECT_FALSE(CardUp());
  EXPECT_EQ(engine::Time::TimeScale(), 0);  // the level end's freeze outlives the ad
  EXPECT_TRUE(AdNetworkManager::Instance()->interstitial->used());

  // The next level end: the SDK has none, the video service's card comes.
  PlayAgain();
  reports_.clear();
  EndLevel();
  ASSERT_TRUE(CardUp());
  EXPECT_EQ(reports_, std::vector<std::string>{"video_ads interstitial shown"});
  runner_->Frames(180);
  Press(AdOverlay::kCloseButtonPath);
  EXPECT_EQ(reports_.back(), "video_ads interstitial closed");

  // Neither has one: no ad, the result card as usual.
  world().GetSystem<engine::VideoAdService>()->SetFill(
      engine::VideoAdService::PlacementKind::kInterstitial, false);
  PlayAgain();
  reports_.clear();
  EndLevel();
  EXPECT_FALSE(CardUp());
  EXPECT_TRUE(reports_.empty());
}

TEST_F(AdScreensTest, AVideoDuringTheLevelHoldsTheCountdownAndKeepsTouchesFromTheField) {
  const float counter = document_->timer().Counter();
  VideoAdManager::Instance()->ShowRewardedVideoAd(nullptr);
  ASSERT_TRUE(Shown(AdOverlay::kVideoPath));
  runner_->Frames(90);
  Screenshot("ad_video.png");
  // A touch on the field would drop the claw and take the first-game hint away.
  runner_->PointerDown({640, 500});
  runner_->Frames(1);
  runner_->PointerUp({640, 500});
  runner_->Frames(1);
  EXPECT_TRUE(Shown("Overlay/" + std::string(LevelOverlayPaths::kHint)));
  EXPECT_EQ(document_->timer().Counter(), counter);
  Press(AdOverlay::kSkipButtonPath);
  EXPECT_EQ(reports_.back(), "video_ads rewarded skipped");
  EXPECT_EQ(engine::Time::TimeScale(), 1);
  runner_->Frames(30);
  EXPECT_LT(document_->timer().Counter(), counter);
}

TEST_F(AdScreensTest, TheBannerShowsAtTheBottomWhenTheGameAsksForIt) {
  AdNetworkManager::Instance()->ShowBanner();
  runner_->Frames(1);
  ASSERT_TRUE(Shown(AdOverlay::kBannerPath));
  Screenshot("ad_banner.png");
  AdNetworkManager::Instance()->HideBanner();
  EXPECT_FALSE(Shown(AdOverlay::kBannerPath));
}

}  // namespace
}  // namespace game
