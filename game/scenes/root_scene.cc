#include "game/scenes/root_scene.h"

#include "game/core/countdown_timer.h"
#include "game/core/event_names.h"
#include "game/core/game_event_controller.h"
#include "game/data/document.h"

namespace game {
namespace {

/// TEMPORARY: opens the gameplay scene at start while there is no main menu to do it.
class StandInSceneLoader : public engine::Behaviour {
 public:
  void Start() override { world().LoadSceneAsync(SceneNames::MAIN); }
};

}  // namespace

void RegisterRootScene(engine::World& world, std::shared_ptr<const Definitions> definitions) {
  world.registry().Register("Root", [definitions](engine::Scene& scene) {
    scene.CreateObject("GameEventController")->AddComponent<GameEventController>();
    engine::GameObject* document_object = scene.CreateObject("Document");
    document_object->AddComponent<CountdownTimer>();
    document_object->AddComponent<Document>()->PickupSos = definitions->items;
    scene.CreateObject("StandInSceneLoader")->AddComponent<StandInSceneLoader>();
  });
}

}  // namespace game
