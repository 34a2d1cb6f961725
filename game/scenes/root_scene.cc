#include "game/scenes/root_scene.h"

#include <memory>

#include "engine/audio/audio_system.h"
#include "game/ads/custom_events.h"
#include "game/core/countdown_timer.h"
#include "game/core/event_names.h"
#include "game/core/game_event_args.h"
#include "game/core/game_event_controller.h"
#include "game/data/document.h"
#include "game/scenes/ad_managers.h"
#include "game/shell/game_manager.h"
#include "game/shell/sound_manager.h"

namespace game {
namespace {

void RequestScene(const char* name) {
  if (GameEventController* controller = GameEventController::Instance()) {
    controller->NotifyEvent(std::make_shared<LoadSceneEventArgs>(name, false));
  }
}

/// TEMPORARY: plays the part of the start-up panel and the main menu until they exist. At
/// start it loads the saved data and starts a game (a new one on the first run, else the
/// saved level); when a level sends the player "to the menu" it continues at the saved level,
/// which is the next one after a win and the same one after a loss. Its Start runs after the
/// game manager's, which is then listening. Remove it with its object when the menus arrive.
class StandInSceneLoader : public engine::Behaviour {
 public:
  void Start() override {
    Document* document = Document::Instance();
    GameEventController* controller = GameEventController::Instance();
    if (document == nullptr || controller == nullptr) return;
    document->Init();
    if (document->IsFirstTime()) {
      document->NewGame();
    } else {
      document->Continue();
    }
    controller->GameEvent.AddListener(this, [](const GameEventPtr& event) {
      if (event->Name() != EventNames::SHOW_MENU) return;
      if (Document* doc = Document::Instance()) doc->Continue();
      RequestScene(SceneNames::MAIN);
    });
    RequestScene(SceneNames::MAIN);
  }
};

/// TEMPORARY: the item shop's place until it exists: prepares the next level and goes on.
class StandInShop : public engine::Behaviour {
 public:
  void Start() override {
    if (Document* document = Document::Instance()) document->GoNextLevel();
    RequestScene(SceneNames::MAIN);
  }
};

}  // namespace

void RegisterRootScene(engine::World& world, std::shared_ptr<const Definitions> definitions) {
  world.registry().Register("Root", [definitions](engine::Scene& scene) {
    scene.CreateObject("GameEventController")->AddComponent<GameEventController>();
    engine::GameObject* document_object = scene.CreateObject("Document");
    document_object->AddComponent<CountdownTimer>();
    document_object->AddComponent<Document>()->PickupSos = definitions->items;
    // The sound manager stands before the game manager, which fetches it when it wakes.
    scene.CreateObject("SoundManager")->AddComponent<SoundManager>();
    auto* game_manager = scene.CreateObject("GameManager")->AddComponent<GameManager>();
    if (auto* audio = scene.world().GetSystem<engine::AudioSystem>()) {
      game_manager->SetButtonClickClip(audio->library().Find("button_click"));
    }
    scene.CreateObject("CustomEvents")->AddComponent<CustomEvents>();
    AddAdManagers(scene, definitions->ads);
    scene.CreateObject("StandInSceneLoader")->AddComponent<StandInSceneLoader>();
  });
  // TEMPORARY: see StandInShop.
  world.registry().Register(SceneNames::SHOP, [](engine::Scene& scene) {
    scene.CreateObject("StandInShop")->AddComponent<StandInShop>();
  });
}

}  // namespace game
