/*
 * Registers a builder that assembles the "Root" scene, creating the event controller, document,
 * sound manager and game manager before the ads, menus and claw shop are added.
 */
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
#include "game/scenes/claw_shop_layout.h"
#include "game/scenes/menu_layout.h"
#include "game/shell/game_manager.h"
#include "game/shell/sound_manager.h"

namespace game {

void RegisterRootScene(engine::World& world, std::shared_ptr<const Definitions> definitions) {
  // Capturing the pointer by value shares ownership, so the definitions live as long as the
  // registered builder; they must not be null when the scene is built.
  world.registry().Register("Root", [definitions](engine::Scene& scene) {
    scene.CreateObject("GameEventController")->AddComponent<GameEventController>();
    // The document too must precede the game manager, whose Awake looks it up once and keeps that
    // handle for saving.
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
    BuildMenus(scene);
    BuildClawShop(scene);  // its panel stands under the main menu
  });
}

}  // namespace game
