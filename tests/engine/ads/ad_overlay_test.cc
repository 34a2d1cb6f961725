// The local ad services put their ads on the screen: the player closes a card, watches or
// skips a video; meanwhile the game takes no touches and its time stands still.
#include "engine/ads/ad_overlay.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/ads/ad_sdk.h"
#include "engine/ads/video_ad_service.h"
#include "engine/log.h"
#include "engine/render/screenshot.h"
#include "engine/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "engine/world.h"
#include "tests/engine/render/headless_canvas.h"

namespace engine {
namespace {

using Result = VideoAdService::ShowResult;

// Counts the touches that reach it.
class TouchCounter : public Behaviour {
 public:
  void OnPointerDown(const PointerEvent&) override { ++downs; }
  int downs = 0;
};

/// A world with both ad services on a content folder holding two card pictures and a
/// two-frame clip, a placement of each kind, and a full-screen game button under the ads.
class AdOverlayTest : public ::testing::Test {
 protected:
  // This part only writes files and names creatives; the world waits for Start(), so a test can
  // still change creatives_ in between.
  AdOverlayTest() {
    std::filesystem::create_directories(dir_.path() / "pictures");
    for (const char* name : {"card_a", "card_b", "clip_0", "clip_1"}) {
      auto sprite = testing::SolidSprite(name, 16, 9, Color::FromBytes(200, 90, 40));
      EXPECT_TRUE(SaveSurfacePng(sprite->surface(),
                                 dir_.path() / "pictures" / (std::string(name) + ".png")));
    }
    // The temporary stream is destroyed at the end of this statement, so the index is flushed and
    // closed before a world reads the folder.
    std::ofstream(dir_.path() / "pictures.json") << R"({"pictures": {
        "card_a": {"file": "pictures/card_a.png", "width": 16, "height": 9},
        "card_b": {"file": "pictures/card_b.png", "width": 16, "height": 9},
        "clip_0": {"file": "pictures/clip_0.png", "width": 16, "height": 9},
        "clip_1": {"file": "pictures/clip_1.png", "width": 16, "height": 9}},
      "animations": {"clip": {"frames": ["clip_0", "clip_1"], "frames_per_second": 8}}})";
    creatives_.interstitial_pictures = {"card_a", "card_b"};
    creatives_.video_animation = "clip";
    // The countdown texts and the watch times in the video cases are worked out from this length
    // of 2 s.
    creatives_.video_seconds = 2;
  }

  // Kept out of the constructor because both services are handed creatives_ here. Placements are
  // defined before the video service is initialized, and the closing wait lets their load time
  // pass, so a test can show a video ad straight away.
  void Start() {
    world_.emplace(World::Options{.seed = 0, .data_dir = {}, .content_dir = dir_.path()});
    world_->AddSystem<UiSystem>(*world_);
    sdk_ = world_->AddSystem<AdSdk>(*world_, creatives_);
    videos_ = world_->AddSystem<VideoAdService>(*world_, creatives_);
    sdk_->Initialize("app");
    world_->LoadRootScene("Game");
    GameObject* canvas = world_->CreateObject("GameCanvas");
    canvas->AddComponent<Canvas>();
    GameObject* button = world_->CreateObject("PlayField", canvas);
    button->AddComponent<RectTransform>()->Stretch();
    button->AddComponent<Image>();
    touches_ = button->AddComponent<TouchCounter>();
    videos_->DefinePlacement("video", VideoAdService::PlacementKind::kInterstitial);
    videos_->DefinePlacement("rewarded", VideoAdService::PlacementKind::kRewarded);
    videos_->Initialize("game", true);
    Seconds(VideoAdService::kLoadSeconds);
  }
  // Runs whole frames of 1/60 s. Adding 0.5 rounds to the nearest frame, so a product such as 2.9
  // * 60 that lands just under 174 is not cut to 173.
  void Seconds(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) world_->Frame(1.0f / 60);
  }
  // Press and release go into separate frames, so one tap costs 2/60 s. Tests that count time must
  // include it.
  void Tap() {
    world_->input().pointer_events.push_back({PointerEvent::Kind::kDown, {640, 600}, 0});
    world_->Frame(1.0f / 60);
    world_->input().pointer_events.push_back({PointerEvent::Kind::kUp, {640, 600}, 0});
    world_->Frame(1.0f / 60);
  }
  // Returns null both for a missing object and for one that is inactive, itself or through a
  // parent.
  GameObject* Shown(const char* path) {
    GameObject* object = world_->FindObject(path);
    return object != nullptr && object->activeInHierarchy() ? object : nullptr;
  }
  // Calls the button directly rather than through a pointer event, so this does not test where
  // touches land. A failed assertion leaves this helper, not the calling test.
  void Press(const char* path) {
    GameObject* object = Shown(path);
    ASSERT_NE(object, nullptr) << path;
    object->GetComponent<Button>()->Press();
  }
  // The card object must already exist, because the lookup is dereferenced without a check. A card
  // without a sprite gives an empty string.
  std::string CardPicture() {
    const auto& sprite =
        world_->FindObject(AdOverlay::kCardPicturePath)->GetComponent<Image>()->sprite();
    return sprite ? sprite->name() : "";
  }

  // Declared before world_, and members are destroyed in reverse order, so the folder outlives the
  // world that uses it.
  testing::TempDir dir_;
  AdCreatives creatives_;
  // Empty until Start(). The raw pointers below are set there too and point at objects the world
  // created.
  std::optional<World> world_;
  AdSdk* sdk_ = nullptr;
  VideoAdService* videos_ = nullptr;
  TouchCounter* touches_ = nullptr;
};

TEST_F(AdOverlayTest, TheCardClosesOnlyAfterThreeRealSecondsAndTakesNoTouchesMeanwhile) {
  Start();
  std::vector<std::string> reports;
  sdk_->SetObserver([&](const AdReport& r) { reports.push_back(r.kind + " " + r.result); });
  auto interstitial = sdk_->CreateInterstitial("unit");
  interstitial->LoadAd();
  Seconds(AdSdk::kLoadSeconds);
  // Set before Show(), so the card has to count its three seconds by unscaled time and leave this
  // 0 in place afterwards.
  Time::SetTimeScale(0);  // as the level end leaves it
  interstitial->Show();
  ASSERT_TRUE(Shown(AdOverlay::kCardPath));
  EXPECT_EQ(CardPicture(), "card_a");
  Tap();
  EXPECT_EQ(touches_->downs, 0);
  // The tap took 2 frames and this takes 174, so 176 of the 180 frames have passed: the close
  // button is still hidden and the remaining fraction of a second is displayed as 1.
  Seconds(2.9);
  EXPECT_EQ(Shown(AdOverlay::kCloseButtonPath), nullptr);
  EXPECT_EQ(Shown(AdOverlay::kCloseTimerPath)->GetComponent<Text>()->text(), "1");
  // Six more frames make 182, just past the three seconds.
  Seconds(0.1);
  Press(AdOverlay::kCloseButtonPath);
  // The overlay object stays active after the card closes; busy() is what tells that no ad is up.
  EXPECT_EQ(Shown(AdOverlay::kPath)->GetComponent<AdOverlay>()->busy(), false);
  EXPECT_EQ(reports, (std::vector<std::string>{"interstitial shown", "interstitial closed"}));
  EXPECT_EQ(Time::TimeScale(), 0);  // the game's own 0 survives the ad
  EXPECT_FALSE(Time::TimeHeld());
  Time::SetTimeScale(1);
  // The first tap to get through. The count of 1 also proves that the earlier tap was not
  // delivered late.
  Tap();
  EXPECT_EQ(touches_->downs, 1);

  // Used once: never loaded again. The video service's card is the next picture in turn.
  interstitial->LoadAd();
  // A full load time passes, so a second load would have finished by now if it had been accepted.
  Seconds(AdSdk::kLoadSeconds);
  EXPECT_FALSE(interstitial->IsLoaded());
  ASSERT_TRUE(videos_->IsReady("video"));
  bool closed = false;
  videos_->Show("video", [&](Result r) { closed = r == Result::kFinished; });
  // The two services share one turn: the SDK's card used card_a, so the video service's card gets
  // card_b.
  EXPECT_EQ(CardPicture(), "card_b");
  Seconds(3);
  Press(AdOverlay::kCloseButtonPath);
  EXPECT_TRUE(closed);
}

// One way for a rewarded video to end. The watch time counts from Show() and is unused when the
// clip cannot be shown.
struct VideoCase {
  const char* clip;
  double watch_seconds;  // then the skip button, when the video is still up
  Result result;
};

class VideoTest : public AdOverlayTest, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(VideoTest, AVideoCountsDownAndEndsAsThePlayerLetsIt) {
  // Must come before Start(), which passes the creatives to the services.
  creatives_.video_animation = GetParam().clip;
  Start();
  const double clock_before = world_->clock().time;
  std::optional<Result> result;
  videos_->Show("rewarded", [&](Result r) { result = r; });
  // With an unknown clip there is no countdown, so the block is skipped and no frame runs: the
  // result must already have been reported from within Show().
  if (GameObject* countdown = Shown(AdOverlay::kCountdownPath)) {
    EXPECT_EQ(countdown->GetComponent<Text>()->text(), "2");
    Seconds(1.5);
    // Half a second is left, and it is rounded up to 1.
    EXPECT_EQ(countdown->GetComponent<Text>()->text(), "1");
    Tap();
    EXPECT_EQ(touches_->downs, 0);
    EXPECT_EQ(world_->clock().time, clock_before);  // game time stood still
    // Takes off the 1.5 s already watched and the tap's two frames. For 2.0 s that leaves 28
    // frames, 90 + 2 + 28 = 120 in all, so the video ends by itself. For 1.8 s it leaves 16, so
    // the video still has 0.2 s to run.
    Seconds(GetParam().watch_seconds - 1.5 - 2.0 / 60);
    // At 2.0 s the video is gone and nothing is pressed, giving kFinished; at 1.8 s the press
    // gives kSkipped.
    if (Shown(AdOverlay::kSkipButtonPath)) Press(AdOverlay::kSkipButtonPath);
  }
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(*result, GetParam().result);
  EXPECT_FALSE(videos_->showing());
  EXPECT_EQ(Shown(AdOverlay::kVideoPath), nullptr);
  EXPECT_EQ(Time::TimeScale(), 1);
  Seconds(0.5);
  EXPECT_GT(world_->clock().time, clock_before);  // and runs again
}

INSTANTIATE_TEST_SUITE_P(Cases, VideoTest,
                         ::testing::Values(VideoCase{"clip", 2.0, Result::kFinished},
                                           VideoCase{"clip", 1.8, Result::kSkipped},
                                           VideoCase{"no_such_clip", 0, Result::kFailed}));

TEST_F(AdOverlayTest, AVisibleBannerIsAStripThatHoldsNothing) {
  creatives_.banner_picture = "card_a";
  Start();
  auto banner = sdk_->CreateBanner("banner", BannerPosition::kBottom);
  banner->LoadAd();
  Seconds(AdSdk::kLoadSeconds);
  // No overlay exists yet at all, since this world has shown no ad.
  EXPECT_EQ(AdOverlay::Find(*world_), nullptr);  // loaded, but hidden until shown
  banner->Show();
  GameObject* strip = Shown(AdOverlay::kBannerPath);
  ASSERT_NE(strip, nullptr);
  const SDL_FRect rect = strip->GetComponent<RectTransform>()->ScreenRect();
  // Screen y grows downwards, so the strip's lower edge sits on the bottom of the 720-pixel-high
  // screen.
  EXPECT_FLOAT_EQ(rect.y + rect.h, 720);
  EXPECT_FALSE(Time::TimeHeld());
  banner->Hide();
  EXPECT_EQ(Shown(AdOverlay::kBannerPath), nullptr);
}

}  // namespace
}  // namespace engine
