/*
 * Plays the real game headless and checks the main level from outside: what lies on the field,
 * what a tap sets off and how a catch is brought home. SetUp starts the game, waits out the
 * opening card and looks up the claw, rod, miner and spawner; the tests then feed touches, step
 * frames and poll those components. They live in the world inside runner_, so the plain pointers
 * hold only as long as the runner does. The last test skips the fixture and installs the game from
 * an empty data folder.
 */
#include "game/scenes/main_scene.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/log.h"
#include "engine/math.h"
#include "engine/platform/headless_runner.h"
#include "engine/render/line_renderer.h"
#include "engine/world.h"
#include "game/app/app.h"
#include "game/core/event_names.h"
#include "game/data/document.h"
#include "game/gameplay/goods_controller.h"
#include "game/gameplay/hook.h"
#include "game/gameplay/hook_state.h"
#include "game/gameplay/player.h"
#include "game/gameplay/player_state.h"
#include "game/gameplay/rod.h"
#include "game/gameplay/spawner.h"
#include "tests/game/gameplay/game_run.h"

namespace game {
namespace {

/// The whole game, headless, as the autoplay tool runs it: the root scene opens "Main".
class MainSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = testing::FreshDataDir("prospector_main");
    std::string error;
    runner_ = testing::StartGame(dir_, 11, &error);
    ASSERT_NE(runner_, nullptr) << error;
    // Past the level-target card, whose shade takes the touches for the level's first second.
    runner_->Frames(70);
    ASSERT_NE(world().FindScene(SceneNames::MAIN), nullptr);
    claw_ = Find(MainScenePaths::kClaw)->GetComponent<Hook>();
    rod_ = Find(MainScenePaths::kRod)->GetComponent<Rod>();
    player_ = Find(MainScenePaths::kMiner)->GetComponent<Player>();
    spawner_ = Find(MainScenePaths::kLevel)->GetComponent<Spawner>();
    // A fatal failure in SetUp keeps the test body from running, so the tests use these four
    // pointers without checking them again.
    ASSERT_TRUE(claw_ && rod_ && player_ && spawner_);
  }
  void TearDown() override {
    // The game goes first, so nothing is using the data folder when it is deleted.
    runner_.reset();
    std::filesystem::remove_all(dir_);
  }

  engine::World& world() { return runner_->world(); }
  engine::GameObject* Find(const char* path) {
    engine::GameObject* object = world().FindObject(path);
    EXPECT_NE(object, nullptr) << path;
    return object;
  }
  // One frame runs between press and release and none after it, so a caller that wants to see
  // later effects must run frames itself.
  void Tap(engine::Vec2 screen) {
    runner_->PointerDown(screen);
    runner_->Frames(1);
    runner_->PointerUp(screen);
  }
  // Tests the condition before each frame, so one that already holds costs no frames, and once
  // more at the end, so one met by the last allowed frame still counts. `done` is called
  // repeatedly and must not change anything.
  template <typename F>
  bool RunUntil(F done, int limit) {
    for (int i = 0; i < limit && !done(); ++i) runner_->Frames(1);
    return done();
  }
  /// Whether the rope points at some goods object now, within a degree.
  bool AimedAtGoods() {
    const engine::Vec2 rod = rod_->transform().Position().xy();
    const float angle = rod_->transform().Rotation();
    bool aimed = false;
    world().ForEachObject([&](engine::GameObject& object) {
      if (object.GetComponent<GoodsController>() == nullptr) return;
      const engine::Vec2 d = object.transform().Position().xy() - rod;
      // Taking x first and minus y second measures the angle from straight down, positive to the
      // right, as the rod's rotation does: an object at offset (1, -1) lies at 45 degrees.
      aimed = aimed || std::abs(std::atan2(d.x, -d.y) * engine::kRadToDeg - angle) < 1.0f;
    });
    return aimed;
  }

  std::filesystem::path dir_;
  std::unique_ptr<engine::HeadlessRunner> runner_;
  Hook* claw_ = nullptr;
  Rod* rod_ = nullptr;
  Player* player_ = nullptr;
  Spawner* spawner_ = nullptr;
};

TEST_F(MainSceneTest, FieldIsFilledBelowTheSwingingClaw) {
  EXPECT_GT(spawner_->Count(), 5);
  EXPECT_TRUE(claw_->IsIdle());
  EXPECT_EQ(player_->State(), PlayerState::IDLE);
  // The lowest point the idle claw's trigger reaches, whatever the swing.
  const float claw_low = rod_->transform().Position().y -
                         (rod_->transform().Position() - claw_->transform().Position()).Length() -
                         0.3f;
  world().ForEachObject([&](engine::GameObject& object) {
    if (object.GetComponent<GoodsController>() == nullptr) return;
    const engine::Vec3 p = object.transform().Position();
    EXPECT_LT(p.y, claw_low) << object.Path();
    EXPECT_GT(p.y, -3.6f) << object.Path();  // above the bottom strip
    EXPECT_LT(std::abs(p.x), 8.3f) << object.Path();
  });
  // Both rope ends must match exactly while the claw swings, which fails if the rope is updated
  // before the claw moves in a frame.
  runner_->Frames(5);
  auto* rope = Find(MainScenePaths::kRod)->GetComponent<engine::LineRenderer>();
  EXPECT_EQ(rope->GetPosition(0), rod_->transform().Position());
  EXPECT_EQ(rope->GetPosition(1), claw_->transform().Position());
}

TEST_F(MainSceneTest, ATapOnTheFieldDropsTheClawWhichBringsACatchHome) {
  // The tap point below is fixed, so the moment of the tap decides whether the claw meets
  // something. Count and score are read before it as the baseline for the end.
  ASSERT_TRUE(RunUntil([&] { return AimedAtGoods(); }, 600));
  const int on_field = spawner_->Count();
  const int total_before = Document::Instance()->TotalScore();
  Tap({640, 500});
  EXPECT_EQ(claw_->State(), HookState::DROP);
  EXPECT_EQ(player_->State(), PlayerState::DROP_HOOK);

  ASSERT_TRUE(RunUntil([&] { return claw_->Target() != nullptr; }, 600));
  // Read while the catch still hangs on the claw; once it is home it has left the field and the
  // target can no longer be asked.
  const int value = claw_->Target()->ScoreAmount();
  EXPECT_EQ(claw_->State(), HookState::PULL);
  // The goods that were hit vary in weight, so either way of pulling is accepted.
  EXPECT_TRUE(player_->State() == PlayerState::PULL || player_->State() == PlayerState::PULL_HEAVY);

  ASSERT_TRUE(RunUntil([&] { return claw_->IsIdle(); }, 3000));
  runner_->Frames(1);
  EXPECT_EQ(spawner_->Count(), on_field - 1);
  EXPECT_EQ(Document::Instance()->TotalScore(), total_before + value);
  EXPECT_TRUE(player_->State() == PlayerState::HAPPY || player_->State() == PlayerState::ANGRY);
  EXPECT_EQ(claw_->Speed(), Document::Instance()->HookSpeed());  // restored after a heavy one
  ASSERT_TRUE(RunUntil([&] { return player_->State() == PlayerState::IDLE; }, 60));
}

TEST_F(MainSceneTest, ATapAboveTheFieldDoesNothing) {
  Tap({200, 40});
  runner_->Frames(5);
  EXPECT_TRUE(claw_->IsIdle());
  EXPECT_EQ(player_->State(), PlayerState::IDLE);
}

TEST(InstallProspectorTest, UnreadableDefinitionsAreReportedAndNothingIsShown) {
  // SDL reads this hint when audio starts, so it is set before the world exists; the dummy driver
  // needs no sound device.
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  const std::filesystem::path empty =
      std::filesystem::temp_directory_path() / "prospector_no_definitions";
  std::filesystem::create_directories(empty);
  engine::LogCapture log;
  {
    engine::World world({});
    InstallProspector(world, empty);
    EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "goods.json"));
    EXPECT_FALSE(world.registry().Has("Root"));
    EXPECT_FALSE(world.registry().Has(SceneNames::MAIN));
    // Loading a scene that was never registered must not bring the world down, and a frame must
    // still run.
    world.LoadRootScene("Root");
    world.Frame(1.0f / 60);
    EXPECT_EQ(world.LoadedScenes().size(), 1u);
  }
  std::filesystem::remove_all(empty);
}

}  // namespace
}  // namespace game
