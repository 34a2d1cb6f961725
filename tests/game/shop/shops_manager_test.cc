/*
 * Runs the claw shop, the rewarded video flow and the stored preferences together in a real world
 * stepped frame by frame. A shop call or the ad manager starts a video, the test ends it through
 * the ad service, and the result shows up as coins, a video count or an unlocked claw. The pending
 * reward requests are static state of ShopsManager, so a request can outlive the video that raised
 * it. A video has to be made ready before it is started and must be up before it can be ended.
 * Balances are written straight to the preferences, and a restart shows what a new shop reads
 * back.
 */
#include "game/shop/shops_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/ads/video_ad_service.h"
#include "engine/device.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "game/ads/custom_events.h"
#include "game/ads/video_ad_manager.h"
#include "game/app/app.h"
#include "game/data/pref_keys.h"

namespace game {
namespace {

using engine::VideoAdService;
using Result = VideoAdService::ShowResult;

/// A root scene with the claw shop wired as the scene wires it (labels, locks, select
/// buttons, messages), the video-ad manager on the local service, and the analytics reporter.
/// Each test owns a preference folder; `Restart()` builds a new run on the same folder.
class ClawShopTest : public ::testing::Test {
 protected:
  ClawShopTest() {
    // The test's name is part of the folder name, so tests of this fixture do not share
    // preferences. Clearing the folder first drops whatever an interrupted run left there.
    dir_ = std::filesystem::temp_directory_path() /
           ("prospector_shop_" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir_);
    // The override is set by a static call, not on the world, so it would outlast the fixture if
    // the destructor did not lift it.
    engine::Device::SetNetworkOverride(true);
    Start();
  }
  ~ClawShopTest() override {
    // The world goes before its data folder, so nothing still running in it can use the folder
    // while it is being deleted.
    world_.reset();
    engine::Device::SetNetworkOverride(std::nullopt);
    std::filesystem::remove_all(dir_);
  }

  void Start() {
    engine::World::Options options;
    options.data_dir = dir_;
    options.content_dir = FindContentDir();  // the videos play the shipped clip
    world_.emplace(options);
    engine::AdCreatives creatives;
    creatives.video_animation = "ad_video";
    service_ = world_->AddSystem<VideoAdService>(*world_, creatives);
    // The builder must be registered before the load below asks for "Root" by name. It runs again
    // for every world, which is how shop_ gets its new value after a restart.
    world_->registry().Register("Root", [this](engine::Scene& scene) { Build(scene); });
    world_->LoadRootScene("Root");
    Frames(1);
  }
  void Restart() {
    // service_ and shop_ point into the old world, so any copy of them taken before this call is
    // dangling afterwards.
    world_.reset();
    Start();
  }
  void SetCoins(int coins) { engine::Prefs::SetInt(PrefKeys::kCoins, coins); }

  void Build(engine::Scene& scene) {
    scene.CreateObject("CustomEvents")->AddComponent<CustomEvents>();
    scene.CreateObject("VideoAdManager")->AddComponent<VideoAdManager>();
    engine::GameObject* root = scene.CreateObject("ClawShop");
    root->SetActive(false);  // the scene activates it once wired, as the shop panel does
    auto label = [&](const std::string& name, const std::string& text) {
      return scene.CreateObject(name, root)->AddComponent<engine::Text>(text);
    };
    auto button = [&](const std::string& name) {
      engine::GameObject* object = scene.CreateObject(name, root);
      object->AddComponent<engine::Image>();
      return object->AddComponent<engine::Button>();
    };
    shop_ = root->AddComponent<ShopsManager>();
    shop_->coinstext = label("Coins", "");
    shop_->CountText = label("Count", "0");
    // Entry 0 belongs to claw 2, which is paid for in videos. The coin prices follow for claws 3
    // to 6, so claw n is at index n - 2.
    shop_->prices.push_back(label("Price2", "3 videos"));
    for (const char* price : {"3000", "6000", "10000", "15000"})
      shop_->prices.push_back(label("Price", price));
    for (int claw = 2; claw <= 6; ++claw)
      shop_->parentimage.push_back(button("Lock" + std::to_string(claw)));
    // Claw 1 has a select button but no lock, so these six are indexed by claw - 1 while the five
    // locks use claw - 2.
    for (int claw = 1; claw <= 6; ++claw)
      shop_->SelectButton.push_back(button("Select" + std::to_string(claw)));
    shop_->WatchAdCountbtn = &button("WatchCount")->gameObject();
    shop_->DialoguePanel = scene.CreateObject("Dialogue", root);
    shop_->NoInternetText = scene.CreateObject("NoInternet", shop_->DialoguePanel.Get());
    shop_->AdNotReadyText = scene.CreateObject("NotReady", shop_->DialoguePanel.Get());
    shop_->DialoguePanel->SetActive(false);
    root->SetActive(true);
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) world_->Frame(1.0f / 60);
  }
  /// Lets the rewarded placement fill.
  void VideoReady() { service_->SetFill(VideoAdService::PlacementKind::kRewarded, true, true); }
  /// Ends the video that is up as the player would.
  void EndVideo(Result result) {
    // A fatal assertion in a helper leaves only the helper: EndShow() is skipped, but the calling
    // test goes on.
    ASSERT_TRUE(service_->showing());
    service_->EndShow(result);
  }
  // The fallback of -1 tells a balance that was never stored from a stored 0.
  int Coins() const { return engine::Prefs::GetInt(PrefKeys::kCoins, -1); }
  bool LockShown(int claw) const { return shop_->parentimage[claw - 2]->gameObject().activeSelf(); }

  std::filesystem::path dir_;
  std::optional<engine::World> world_;
  VideoAdService* service_ = nullptr;
  ShopsManager* shop_ = nullptr;
};

// One finished video serves one request, and coins come before the count. The count request stays
// pending and the counter stays at 0.
TEST_F(ClawShopTest, AFinishedVideoWithBothRequestsPendingGivesTheCoinsOnly) {
  ShopsManager::RewardForCoins() = true;
  ShopsManager::RewardForCount() = true;
  VideoReady();
  engine::LogCapture log;
  VideoAdManager::Instance()->ShowRewardedVideoAd(nullptr);
  EndVideo(Result::kFinished);
  EXPECT_EQ(Coins(), 1000);
  EXPECT_EQ(shop_->coinstext->text(), "1000");
  EXPECT_FALSE(ShopsManager::RewardForCoins());
  EXPECT_TRUE(ShopsManager::RewardForCount());
  EXPECT_EQ(ShopsManager::CountForAd(), 0);
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_EQ(log.lines()[0].text, "Ads: Initialized? True");
  EXPECT_EQ(log.lines()[1].text, "Ads: Rewarded Video Completed");
}

// Skipping pays nothing but keeps the coins request. The claw 2 video that finishes next therefore
// pays 1000 coins, and its own count request is left waiting.
TEST_F(ClawShopTest, ASkippedCoinsVideoIsServedByTheNextFinishedVideoWhateverStartedIt) {
  VideoReady();
  engine::LogCapture log;
  shop_->OnClickWatchAdCoinsbtn();
  EndVideo(Result::kSkipped);
  EXPECT_EQ(Coins(), -1);
  VideoReady();
  shop_->Clawbuying("Lockedclaw2");
  EndVideo(Result::kFinished);
  EXPECT_EQ(Coins(), 1000);
  EXPECT_EQ(ShopsManager::CountForAd(), 0);
  EXPECT_EQ(shop_->CountText->text(), "0");
  EXPECT_TRUE(ShopsManager::RewardForCount());
  EXPECT_EQ(log.lines()[1].text, "Ads: Rewarded Video Skipped");
}

TEST_F(ClawShopTest, NoVideoReadyLogsTheInitialisationAndShowsTheMessage) {
  engine::LogCapture log;
  VideoAdManager::Instance()->ShowRewardedVideoAd(nullptr);
  EXPECT_FALSE(service_->showing());
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].text, "Ads: Initialized? True");
  shop_->OnClickWatchAdCoinsbtn();
  EXPECT_TRUE(shop_->DialoguePanel->activeSelf());
  EXPECT_TRUE(shop_->AdNotReadyText->activeSelf());
  // A click that could not start a video must not leave a request behind, or a later video would
  // pay for it.
  EXPECT_FALSE(ShopsManager::RewardForCoins());
  engine::Device::SetNetworkOverride(false);
  shop_->Clawbuying("Lockedclaw2");
  EXPECT_TRUE(shop_->NoInternetText->activeSelf());
  // 122 frames of 1/60 s are just over two seconds, enough for the message to close by itself.
  Frames(2 * 60 + 2);
  EXPECT_FALSE(shop_->DialoguePanel->activeSelf());
}

TEST_F(ClawShopTest, AClawIsBoughtOnlyWithMoreCoinsThanItsPrice) {
  struct Case {
    int coins;
    bool bought;
    int left;
  };
  // The refused case has to run first, because the purchase at 3001 leaves claw 3 unlocked for the
  // rest of the test. The comparison is strict: exactly 3000 buys nothing, and 3001 leaves 1.
  for (const Case c : {Case{3000, false, 3000}, Case{3001, true, 1}}) {
    SetCoins(c.coins);
    shop_->Clawbuying("Lockedclaw3");
    EXPECT_EQ(Coins(), c.left) << c.coins;
    EXPECT_EQ(LockShown(3), !c.bought) << c.coins;
    EXPECT_EQ(ShopsManager::IsUnlocked(3), c.bought) << c.coins;
  }
  EXPECT_EQ(shop_->coinstext->text(), "1");
}

TEST_F(ClawShopTest, ThreeVideosUnlockClaw2AndTheStateSurvivesARestart) {
  for (int video = 1; video <= 3; ++video) {
    VideoReady();
    shop_->Clawbuying("Lockedclaw2");
    EndVideo(Result::kFinished);
  }
  EXPECT_FALSE(LockShown(2));
  EXPECT_FALSE(shop_->WatchAdCountbtn->activeSelf());
  // The third video unlocks the claw without being added to the stored count, which stays at 2.
  EXPECT_EQ(engine::Prefs::GetInt(PrefKeys::kCountForAd), 2);
  Restart();
  EXPECT_EQ(shop_->CountText->text(), "2");
  EXPECT_FALSE(LockShown(2));
  EXPECT_TRUE(shop_->WatchAdCountbtn->activeSelf());
}

TEST_F(ClawShopTest, ADamagedCoinBalanceReadsAsZeroAndNeverNegative) {
  for (const int stored : {-500, 0}) {
    SetCoins(stored);
    Restart();
    EXPECT_EQ(shop_->coinstext->text(), "0") << stored;
  }
  // Text under the integer key counts as 0 when it is no number, so the purchase below is refused,
  // while "4000" is read as a balance.
  engine::Prefs::SetString(PrefKeys::kCoins, "lots");
  Restart();
  EXPECT_EQ(shop_->coinstext->text(), "0");
  shop_->Clawbuying("Lockedclaw3");
  EXPECT_TRUE(LockShown(3));
  engine::Prefs::SetString(PrefKeys::kCoins, "4000");
  Restart();
  EXPECT_EQ(shop_->coinstext->text(), "4000");
}

TEST_F(ClawShopTest, SelectingAClawSavesItAndMarksItsButton) {
  shop_->selectedsprite = std::make_shared<engine::Sprite>(
      "selected", nullptr, SDL_Rect{0, 0, 1, 1}, engine::Vec2{0.5f, 0.5f}, 100);
  shop_->CarSelection("claw4");
  for (int i = 0; i < 6; ++i) {
    const auto* image = shop_->SelectButton[i]->gameObject().GetComponent<engine::Image>();
    EXPECT_EQ(image->sprite() == shop_->selectedsprite, i == 3) << i;
  }
  // The stored index starts at 0 and carclaw() at 1, so "claw4" is stored as 3 and reported as 4.
  // A name beyond the six claws leaves the stored choice alone.
  EXPECT_EQ(engine::Prefs::GetInt(PrefKeys::kCurrentClaw), 3);
  EXPECT_EQ(ShopsManager::carclaw(), 4);
  shop_->CarSelection("claw9");
  EXPECT_EQ(engine::Prefs::GetInt(PrefKeys::kCurrentClaw), 3);
}

}  // namespace
}  // namespace game
