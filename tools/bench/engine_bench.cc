// Frame-loop benchmarks: what one frame of the engine costs with a field-sized scene, and
// what the overlap query that the spawner runs for every placement costs.
//
//   build/tools/prospector-bench [--benchmark_filter=...]

#include <benchmark/benchmark.h>

#include "engine/physics/physics.h"
#include "engine/random.h"
#include "engine/world.h"

namespace {

// A behaviour with the per-frame work typical of the game's objects: a read of the clock and a
// transform write in the physics step.
class Wobble : public engine::Behaviour {
 public:
  void FixedUpdate() override {
    transform().SetLocalRotation(static_cast<float>(engine::Time::Now()) * 10.0f);
  }
  void Update() override { ticks_ += 1; }

 private:
  int ticks_ = 0;
};

// A field like a level's: `count` goods with trigger colliders and one moving claw.
void BuildField(engine::World& world, int count) {
  world.registry().Register("Field", [count](engine::Scene& scene) {
    engine::Random::Seed(1);
    for (int i = 0; i < count; ++i) {
      engine::GameObject* goods = scene.CreateObject("Goods");
      goods->set_layer(8);
      goods->transform().SetLocalPosition(
          {engine::Random::Range(-8.0f, 8.0f), engine::Random::Range(-4.5f, 2.0f), 0});
      goods->AddComponent<engine::CircleCollider2D>()->set_isTrigger(true);
      goods->AddComponent<Wobble>();
    }
    engine::GameObject* claw = scene.CreateObject("Claw");
    claw->AddComponent<engine::BoxCollider2D>()->set_isTrigger(true);
    claw->AddComponent<engine::Rigidbody2D>()->SetVelocity({0.5f, -3.0f});
  });
  world.LoadRootScene("Field");
}

void BM_Frame(benchmark::State& state) {
  engine::World world({});
  world.AddSystem<engine::PhysicsSystem>();
  BuildField(world, static_cast<int>(state.range(0)));
  for (auto _ : state) world.Frame(1.0f / 60);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Frame)->Arg(0)->Arg(30)->Arg(120)->Unit(benchmark::kMicrosecond);

void BM_OverlapCircle(benchmark::State& state) {
  engine::World world({});
  world.AddSystem<engine::PhysicsSystem>();
  BuildField(world, static_cast<int>(state.range(0)));
  world.Frame(1.0f / 60);
  engine::Random::Seed(2);
  for (auto _ : state) {
    const engine::Vec2 p{engine::Random::Range(-8.0f, 8.0f), engine::Random::Range(-4.5f, 2.0f)};
    benchmark::DoNotOptimize(engine::Physics2D::OverlapCircleAll(p, 1.0f, ~16));
  }
}
BENCHMARK(BM_OverlapCircle)->Arg(30)->Arg(120)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
