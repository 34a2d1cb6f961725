/*
 * Provides a small scene of a swinging weight and a button, drawn with plain SDL shapes. The two
 * behaviours hold the state, and StandInDrawing finds their objects by path on each Render and
 * paints from what it reads there. The object names in the scene factory must therefore match
 * those paths.
 */
#include "game/app/standin_scene.h"

#include <cmath>

#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/pressable.h"

namespace game {
namespace {

class Swing : public engine::Behaviour {
 public:
  void FixedUpdate() override {
    const double t = engine::Time::Now();
    // Computed from the clock instead of added up, so no error builds up over steps. The angle
    // stays within 70 degrees either side and repeats each time Now() grows by pi, about 3.14.
    transform().SetLocalRotation(static_cast<float>(70.0 * std::sin(t * 2.0)));
  }
  void DumpState(nlohmann::ordered_json& out) const override {
    out["angle"] = transform().LocalRotation();
  }
};

class StartButton : public engine::Behaviour, public engine::Pressable {
 public:
  // True for the first three presses. Press() does not test this itself, so the caller has to ask
  // first.
  bool interactable() const override { return presses_ < 3; }
  void Press() override {
    ++presses_;
    engine::Prefs::SetInt("standin_presses", presses_);
    engine::Log::Info("Start pressed " + std::to_string(presses_) + " time(s)");
  }
  int presses() const { return presses_; }
  void DumpState(nlohmann::ordered_json& out) const override {
    out["interactable"] = interactable();
    out["presses"] = presses_;
  }

 private:
  int presses_ = 0;
};

class StandInDrawing : public engine::System {
 public:
  explicit StandInDrawing(engine::World& world) : world_(world) {}
  void Render(SDL_Renderer* renderer) override {
    SDL_SetRenderDrawColor(renderer, 120, 190, 235, 255);
    SDL_Rect sky{0, 0, 1280, 200};
    SDL_RenderFillRect(renderer, &sky);
    SDL_SetRenderDrawColor(renderer, 150, 100, 55, 255);
    SDL_Rect ground{0, 200, 1280, 520};
    SDL_RenderFillRect(renderer, &ground);
    if (engine::GameObject* swing = world_.FindObject("StandIn/Swing")) {
      const float angle = swing->transform().LocalRotation() * engine::kDegToRad;
      // Angle 0 hangs straight down from the pivot at (640, 200), giving (640, 500). At 70 degrees
      // the offsets are 281 and 102, giving (921, 302).
      const int x = 640 + static_cast<int>(std::sin(angle) * 300);
      const int y = 200 + static_cast<int>(std::cos(angle) * 300);
      SDL_SetRenderDrawColor(renderer, 40, 30, 20, 255);
      SDL_RenderDrawLine(renderer, 640, 200, x, y);
      SDL_SetRenderDrawColor(renderer, 240, 200, 60, 255);
      SDL_Rect weight{x - 20, y - 20, 40, 40};
      SDL_RenderFillRect(renderer, &weight);
    }
    if (engine::GameObject* button = world_.FindObject("StandIn/StartButton")) {
      auto* start = button->GetComponent<StartButton>();
      SDL_SetRenderDrawColor(renderer, start->interactable() ? 60 : 120, 160, 60, 255);
      SDL_Rect rect{540, 600, 200, 70};
      SDL_RenderFillRect(renderer, &rect);
    }
  }

 private:
  engine::World& world_;
};

}  // namespace

void RegisterStandInScene(engine::World& world, SDL_Renderer* renderer) {
  (void)renderer;
  world.AddSystem<StandInDrawing>(world);
  // "Root" is also the root scene name that ProspectorApp sets.
  world.registry().Register("Root", [](engine::Scene& scene) {
    engine::GameObject* root = scene.CreateObject("StandIn");
    // Being children of "StandIn" gives the objects the paths Render looks up, and Render expects
    // the button object to carry a StartButton.
    scene.CreateObject("Swing", root)->AddComponent<Swing>();
    scene.CreateObject("StartButton", root)->AddComponent<StartButton>();
  });
}

}  // namespace game
