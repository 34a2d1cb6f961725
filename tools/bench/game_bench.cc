// Whole-game benchmarks: the real game headless, as the autoplay tool runs it. Each states
// its figure against a reference measured in the same run (counters ending in "_ref") or
// against a goal, so scripts/bench.sh can print ratios; docs/performance.md reads them.

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/physics_system.h"
#include "engine/platform/headless_runner.h"
#include "engine/prefs/preference_store.h"
#include "engine/random.h"
#include "engine/render/camera.h"
#include "engine/render/sdl_ptr.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/app/app.h"
#include "game/data/pref_keys.h"
#include "game/gameplay/spawner.h"
#include "game/scenes/main_scene.h"
#include "game/scenes/menu_layout.h"

namespace {

constexpr double kRealFrameSeconds = 1.0 / 60;

// A fresh data folder holding a saved game at `level`, so Continue starts that level.
std::filesystem::path SavedGame(int level) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("prospector-bench-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  engine::PreferenceStore store(dir);
  store.SetString(game::PrefKeys::kOperationSettings,
                  R"({"Level":)" + std::to_string(level) +
                      R"(,"TotalScore":0,"TargetScore":0,"BombCount":0,"IsFirstTime":false})");
  store.Flush();
  return dir;
}

// The game headless at `level`, past the level's opening popup: the field filled, the clock
// running, the claw swinging.
std::unique_ptr<engine::HeadlessRunner> StartLevel(int level) {
  engine::World::Options options;
  options.seed = 1;
  options.data_dir = SavedGame(level);
  options.content_dir = game::FindContentDir();
  std::string error;
  auto runner = engine::HeadlessRunner::Create(game::ProspectorApp(), options, &error);
  if (!runner) return nullptr;
  engine::GameObject* button = runner->world().FindObject(game::MenuPaths::kContinueButton);
  for (int i = 0; i < 600 && button && !button->activeInHierarchy(); ++i) runner->Frames(1);
  if (!button || !button->activeInHierarchy()) return nullptr;
  button->GetComponent<engine::Button>()->Press();
  runner->Frames(180);
  return runner;
}

game::Spawner* SpawnerOf(engine::HeadlessRunner& runner) {
  engine::GameObject* level = runner.world().FindObject(game::MainScenePaths::kLevel);
  return level ? level->GetComponent<game::Spawner>() : nullptr;
}

// One frame of a running level, without drawing. Level 1 holds 16 goods, level 30 a full
// field. Reference: real time (a frame is 1/60 s).
void BM_LevelFrame(benchmark::State& state) {
  auto runner = StartLevel(static_cast<int>(state.range(0)));
  if (!runner) {
    state.SkipWithError("the game did not start");
    return;
  }
  const game::Spawner* spawner = SpawnerOf(*runner);
  state.counters["goods"] = spawner ? spawner->Count() : 0;
  for (auto _ : state) runner->Frames(1);
  state.counters["x_real_time"] = benchmark::Counter(
      kRealFrameSeconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
// A level lasts 3600 frames: a fixed count stays inside it.
BENCHMARK(BM_LevelFrame)->Arg(1)->Arg(30)->Iterations(3000)->Unit(benchmark::kMicrosecond);

// What the bare SDL program draws: the same pictures at the same places, each already at its
// size on the screen, so the software renderer only copies and blends.
struct BareScene {
  std::vector<engine::TexturePtr> textures;
  std::vector<SDL_Rect> places;
};

engine::TexturePtr ScaledTexture(SDL_Renderer* renderer, const engine::Sprite& sprite, int w,
                                 int h) {
  engine::SurfacePtr pixels(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
  const SDL_Rect from = sprite.rect();
  if (!pixels || SDL_SoftStretchLinear(sprite.surface(), &from, pixels.get(), nullptr) != 0) {
    return nullptr;
  }
  engine::TexturePtr texture(SDL_CreateTextureFromSurface(renderer, pixels.get()));
  if (texture) SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  return texture;
}

BareScene CollectBareScene(engine::World& world, SDL_Renderer* renderer) {
  BareScene bare;
  const engine::Camera* camera = nullptr;
  world.ForEachObject([&](engine::GameObject& object) {
    if (object.tag() == "MainCamera" && object.activeInHierarchy()) {
      camera = object.GetComponent<engine::Camera>();
    }
  });
  const auto add = [&](const engine::Sprite& sprite, SDL_FRect place) {
    const int w = static_cast<int>(place.w + 0.5f), h = static_cast<int>(place.h + 0.5f);
    if (w < 1 || h < 1) return;
    if (engine::TexturePtr texture = ScaledTexture(renderer, sprite, w, h)) {
      bare.textures.push_back(std::move(texture));
      bare.places.push_back({static_cast<int>(place.x), static_cast<int>(place.y), w, h});
    }
  };
  world.ForEachObject([&](engine::GameObject& object) {
    if (!object.activeInHierarchy()) return;
    if (auto* r = object.GetComponent<engine::SpriteRenderer>();
        r && camera && r->sprite() && r->IsActiveAndEnabled()) {
      const engine::Bounds b = r->bounds();
      const engine::Vec3 lo = camera->WorldToScreenPoint({b.min().x, b.max().y, 0});
      const engine::Vec3 hi = camera->WorldToScreenPoint({b.max().x, b.min().y, 0});
      add(*r->sprite(), {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y});
    }
    if (auto* image = object.GetComponent<engine::Image>();
        image && image->sprite() && image->IsActiveAndEnabled() && image->rectTransform()) {
      add(*image->sprite(), image->rectTransform()->ScreenRect());
    }
  });
  return bare;
}

// A drawn frame of a busy level (level 30, a full field) on the software renderer, as the
// window draws it. Reference: the bare SDL loop drawing the same pictures at screen size
// into a picture of the same size, measured in the same run.
void BM_DrawnFrame(benchmark::State& state) {
  auto runner = StartLevel(30);
  if (!runner) {
    state.SkipWithError("the game did not start");
    return;
  }
  runner->Draw();  // textures are made on first use: not part of a frame
  using Clock = std::chrono::steady_clock;

  engine::SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(
      0, engine::kLogicalWidth, engine::kLogicalHeight, 32, SDL_PIXELFORMAT_RGBA32));
  SDL_Renderer* bare_renderer = SDL_CreateSoftwareRenderer(target.get());
  BareScene bare = CollectBareScene(runner->world(), bare_renderer);
  double game_seconds = 0, bare_seconds = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    runner->Draw();
    const auto t1 = Clock::now();
    SDL_SetRenderDrawColor(bare_renderer, 0, 0, 0, 255);
    SDL_RenderClear(bare_renderer);
    for (size_t i = 0; i < bare.textures.size(); ++i) {
      SDL_RenderCopy(bare_renderer, bare.textures[i].get(), nullptr, &bare.places[i]);
    }
    SDL_RenderFlush(bare_renderer);
    const auto t2 = Clock::now();
    game_seconds += std::chrono::duration<double>(t1 - t0).count();
    bare_seconds += std::chrono::duration<double>(t2 - t1).count();
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
  }
  bare.textures.clear();
  SDL_DestroyRenderer(bare_renderer);
  const double n = static_cast<double>(state.iterations());
  state.counters["game_ms"] = game_seconds / n * 1e3;
  state.counters["bare_ms_ref"] = bare_seconds / n * 1e3;
  state.counters["pictures"] = static_cast<double>(bare.places.size());
}
BENCHMARK(BM_DrawnFrame)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);

// Filling a level-30 field from a budget (the spawner's placements), the field emptied before
// each fill. Goal: 1 ms, linear in goods placed (so the counter per goods is given too).
void BM_SpawnerFill(benchmark::State& state) {
  auto runner = StartLevel(30);
  game::Spawner* spawner = runner ? SpawnerOf(*runner) : nullptr;
  if (!spawner) {
    state.SkipWithError("no spawner");
    return;
  }
  const int budget = static_cast<int>(state.range(0));
  double placed = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // Emptied as catches empty it: each object destroyed and its death told to the spawner.
    const std::vector<engine::Handle<engine::GameObject>> placed_before = spawner->list_spawnable();
    for (const auto& goods : placed_before) {
      if (engine::GameObject* object = goods.Get()) {
        spawner->OnSpawnableDestroy(*object);
        runner->world().Destroy(object);
      }
    }
    runner->Frames(1);
    state.ResumeTiming();
    spawner->Spawn(30, budget);
    placed += spawner->Count();
  }
  state.counters["goods"] = placed / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SpawnerFill)->Arg(6500)->Arg(44000)->Iterations(20)->Unit(benchmark::kMillisecond);

// The end of a headless run: the world and SDL closed, the audio device among them. Goal: no
// waiting (the time left is the world's own teardown).
void BM_HeadlessShutdown(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    engine::World::Options options;
    options.data_dir = SavedGame(1);
    options.content_dir = game::FindContentDir();
    std::string error;
    auto runner = engine::HeadlessRunner::Create(game::ProspectorApp(), options, &error);
    if (runner) runner->Frames(30);
    state.ResumeTiming();
    runner.reset();
  }
}
BENCHMARK(BM_HeadlessShutdown)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
