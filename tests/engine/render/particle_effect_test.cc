// Particle effects emit, move under gravity, fade away and freeze with the game clock.
#include "engine/render/particle_effect.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/world.h"
#include "tests/engine/render/headless_canvas.h"

namespace engine {
namespace {

class ParticleEffectTest : public ::testing::Test {
 protected:
  // Equal minimum and maximum values take the chance out of speed and lifetime. With zero speed
  // gravity alone moves the particles, so positions can be worked out by hand.
  ParticleEffectTest() {
    world_.LoadRootScene("Root");
    GameObject* object = world_.CreateObject("Sparkle");
    object->transform().SetPosition({1, 2, 0});
    effect_ = object->AddComponent<ParticleEffect>();
    ParticleEffect::Settings& s = effect_->settings();
    s.burst = 10;
    s.speed_min = s.speed_max = 0;
    s.gravity = {0, -10};
    s.lifetime_min = s.lifetime_max = 1;
  }
  // Runs whole frames of 1/60 s, rounded to the nearest count: 0.5 s is 30 frames and 1.1 s is 66.
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) world_.Frame(1.0f / 60);
  }

  World world_{{}};
  ParticleEffect* effect_ = nullptr;
};

TEST_F(ParticleEffectTest, BurstFallsUnderGravityAndDiesAfterItsLifetime) {
  effect_->Play();
  // Play emits the burst itself, before any frame has run.
  ASSERT_EQ(effect_->particleCount(), 10);
  EXPECT_EQ(effect_->particles().front().position, (Vec2{1, 2}));
  Run(0.5f);
  ASSERT_EQ(effect_->particleCount(), 10);
  // Half a second at 10 units/s^2 falls about 1.25 units.
  EXPECT_NEAR(effect_->particles().front().position.y, 2 - 1.25f, 0.1f);
  EXPECT_FLOAT_EQ(effect_->particles().front().position.x, 1);
  // Together with the first half second this makes 66 frames, or 1.1 s, past the one-second
  // lifetime.
  Run(0.6f);
  EXPECT_EQ(effect_->particleCount(), 0);
  EXPECT_FALSE(effect_->isPlaying());  // a one-second cycle without looping has ended
  EXPECT_FALSE(effect_->isAlive());
}

TEST_F(ParticleEffectTest, LoopingEmissionRunsUntilStopped) {
  effect_->settings().burst = 0;
  effect_->settings().rate = 60;
  effect_->settings().loop = true;
  effect_->Play();
  Run(0.5f);
  // 60 per second for half a second gives 30; the margin allows for a particle more or less at the
  // edges.
  EXPECT_NEAR(effect_->particleCount(), 30, 2);
  Run(2);
  EXPECT_TRUE(effect_->isPlaying());
  EXPECT_NEAR(effect_->particleCount(), 60, 2);  // one second of lifetime at 60 per second
  effect_->Stop();
  // A plain Stop ends emission but lets live particles finish, so the wait is longer than one
  // lifetime.
  Run(1.1f);
  EXPECT_EQ(effect_->particleCount(), 0);
}

TEST_F(ParticleEffectTest, StandsStillWhileTheGameIsPaused) {
  effect_->Play();
  Time::SetTimeScale(0);
  Run(2);
  EXPECT_EQ(effect_->particleCount(), 10);
  EXPECT_EQ(effect_->particles().front().position, (Vec2{1, 2}));
  // The time scale is static and would otherwise stay at zero for later tests.
  Time::SetTimeScale(1);
}

TEST_F(ParticleEffectTest, IsVisibleOnlyWithLiveParticlesInView) {
  // Visibility is judged against a camera's view, so one must exist.
  world_.CreateObject("Camera")->AddComponent<Camera>();
  EXPECT_FALSE(effect_->isVisible());
  effect_->Play();
  EXPECT_TRUE(effect_->isVisible());
  // Clearing removes the live particles at once, with no frame needed in between.
  effect_->Stop(/*clear=*/true);
  EXPECT_FALSE(effect_->isVisible());
}

TEST(ParticleDrawTest, DotsAreDrawnInTheirColour) {
  testing::HeadlessCanvas canvas;
  World world({});
  world.LoadRootScene("Root");
  world.AddSystem<RenderSystem>(world);
  Camera* camera = world.CreateObject("Camera")->AddComponent<Camera>();
  camera->SetBackgroundColor(Color::Black());
  auto* effect = world.CreateObject("Debris")->AddComponent<ParticleEffect>();
  effect->settings().speed_min = effect->settings().speed_max = 0;
  // 36 pixels for 0.5 units means 72 pixels per unit, so the 720-pixel height shows 10 units.
  effect->settings().start_size = effect->settings().end_size = 0.5f;  // 36 pixels
  effect->settings().start_color = effect->settings().end_color = Color::FromBytes(255, 200, 0);
  effect->Play();
  // No frame has run since Play, so the dots still sit at the origin, which the camera puts at the
  // centre, (640, 360).
  world.Render(canvas.renderer());
  EXPECT_TRUE(testing::ColorNear(canvas.Pixel(640, 360), SDL_Color{255, 200, 0, 255}, 6));
  // A dot reaches 18 pixels from its centre, so 30 pixels to the right only the background shows.
  EXPECT_TRUE(testing::ColorNear(canvas.Pixel(640 + 30, 360), SDL_Color{0, 0, 0, 255}));
}

}  // namespace
}  // namespace engine
