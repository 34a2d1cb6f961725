// Simulation benchmarks on the real game, headless and without drawing: what one frame of a
// level costs, with the field a level starts with, and what filling a level's field costs.
//
//   build/dev/tools/prospector-sim-bench [--benchmark_filter=...]

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/physics/physics_system.h"
#include "engine/platform/headless_runner.h"
#include "engine/prefs/preference_store.h"
#include "engine/ui/button.h"
#include "engine/world.h"
#include "game/app/app.h"
#include "game/gameplay/spawner.h"
#include "game/scenes/main_scene.h"
#include "game/scenes/menu_layout.h"

namespace {

// The game at the start of `level` (Continue pressed, the level-target card gone), in a
// fresh data folder that goes with it.
class Level {
 public:
  explicit Level(int level) {
    dir_ = std::filesystem::temp_directory_path() /
           ("prospector-sim-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    {
      engine::PreferenceStore store(dir_);
      store.SetString("OperationSettings", "{\"Level\":" + std::to_string(level) +
                                               ",\"TotalScore\":0,\"TargetScore\":0,"
                                               "\"BombCount\":0,\"IsFirstTime\":false}");
      store.Flush();
    }
    engine::World::Options options;
    options.seed = 7;
    options.data_dir = dir_;
    options.content_dir = game::FindContentDir();
    std::string error;
    runner_ = engine::HeadlessRunner::Create(game::ProspectorApp(), options, &error);
    if (!runner_) return;
    engine::GameObject* button = Find(game::MenuPaths::kContinueButton);
    for (int i = 0; i < 120 && button && !button->activeInHierarchy(); ++i) runner_->Frames(1);
    if (button) button->GetComponent<engine::Button>()->Press();
    runner_->Frames(70);
    if (engine::GameObject* level_object = Find(game::MainScenePaths::kLevel)) {
      spawner_ = level_object->GetComponent<game::Spawner>();
    }
  }
  ~Level() {
    runner_.reset();
    std::filesystem::remove_all(dir_);
  }

  engine::HeadlessRunner* runner() { return runner_.get(); }
  game::Spawner* spawner() { return spawner_; }

 private:
  engine::GameObject* Find(const char* path) {
    return runner_ ? runner_->world().FindObject(path) : nullptr;
  }

  std::filesystem::path dir_;
  std::unique_ptr<engine::HeadlessRunner> runner_;
  game::Spawner* spawner_ = nullptr;
};

// One frame of an untouched level: the claw swings, mice run, goods blink. 1800 frames are
// half a level, so the level never ends inside the measurement.
void BM_LevelFrame(benchmark::State& state) {
  Level level(static_cast<int>(state.range(0)));
  if (!level.runner() || !level.spawner()) return state.SkipWithError("the game did not start");
  state.counters["goods"] = level.spawner()->Count();
  for (auto _ : state) level.runner()->Frames(1);
  state.counters["x_real_time"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * engine::HeadlessRunner::kFrameTime,
      benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LevelFrame)->Arg(1)->Arg(30)->Iterations(1800)->Unit(benchmark::kMicrosecond);

// The spawner filling the level-30 field from a budget (the field emptied before each fill).
void BM_Fill(benchmark::State& state) {
  Level level(30);
  game::Spawner* spawner = level.spawner();
  if (!level.runner() || !spawner) return state.SkipWithError("the game did not start");
  engine::World& world = level.runner()->world();
  double placed = 0;
  for (auto _ : state) {
    state.PauseTiming();
    while (!spawner->list_spawnable().empty()) {
      engine::GameObject* object = spawner->list_spawnable().front().Get();
      spawner->OnSpawnableDestroy(*object);
      world.DestroyImmediate(object);
    }
    // An emptied field ends the level (game time stops), so the physics is stepped by hand
    // to forget the destroyed colliders, as it does between levels.
    world.GetSystem<engine::PhysicsSystem>()->FixedStep(engine::Time::kFixedDeltaTime);
    state.ResumeTiming();
    spawner->Spawn(30, static_cast<int>(state.range(0)));
    placed += spawner->Count();
  }
  state.counters["goods"] = placed / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Fill)->Arg(6500)->Arg(44000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
