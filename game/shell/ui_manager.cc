/*
 * Turns game events into panel, music and scene changes. Events from the global channel and from
 * the startup panel's own channel meet in OnGameEventHandler, which picks by name between showing
 * the main menu, following a state change and starting a game. The panel setters recompute the
 * camera from all three panels, so callers need not handle it. The request for the gameplay scene
 * leaves through NotifyEvent on the global channel.
 */
#include "game/shell/ui_manager.h"

#include <memory>

#include "engine/log.h"
#include "game/ads/video_ad_manager.h"
#include "game/core/event_names.h"
#include "game/data/document.h"
#include "game/shell/game_manager.h"
#include "game/shell/game_state.h"
#include "game/shell/sound_manager.h"

namespace game {

// The panels must be wired before this runs, because the startup panel is subscribed to only here.
// The plain SetActive is used, so the camera keeps its scene state until one of the panel setters
// is called.
void UiManager::Start() {
  game_event_controller_ = Singleton<GameEventController>::Instance();
  if (GameEventController* controller = game_event_controller_.Get()) {
    on_global_ = controller->GameEvent.Subscribe(
        this, [this](const GameEventPtr& gameEvent) { OnGameEventHandler(gameEvent); });
  }
  SetActive(startup_.Get(), true);
  SetActive(main_menu_.Get(), false);
  SetActive(pause_menu_.Get(), false);
  if (Startup* startup = startup_.Get()) {
    on_startup_ = startup->GameEvent.Subscribe(
        this, [this](const GameEventPtr& gameEvent) { OnGameEventHandler(gameEvent); });
  }
}

// --- Properties -----------------------------------------------------------------------------

bool UiManager::ActiveSelf(const engine::Component* component) {
  // An unwired or destroyed panel counts as inactive, so it cannot hold the camera on.
  return component != nullptr && component->gameObject().activeSelf();
}

void UiManager::SetActive(engine::Component* component, bool v) {
  if (component != nullptr) component->gameObject().SetActive(v);
}

bool UiManager::active_camera_() const { return ActiveSelf(dummy_camera_.Get()); }
void UiManager::Setactive_camera_(bool v) { SetActive(dummy_camera_.Get(), v); }

bool UiManager::active_main_menu_() const { return ActiveSelf(main_menu_.Get()); }
void UiManager::Setactive_main_menu_(bool v) {
  SetActive(main_menu_.Get(), v);
  ActiveCamera();
}

bool UiManager::active_pause_menu_() const { return ActiveSelf(pause_menu_.Get()); }
void UiManager::Setactive_pause_menu_(bool v) {
  SetActive(pause_menu_.Get(), v);
  ActiveCamera();
}

bool UiManager::active_startup_() const { return ActiveSelf(startup_.Get()); }
void UiManager::Setactive_startup_(bool v) {
  SetActive(startup_.Get(), v);
  ActiveCamera();
}

void UiManager::ActiveCamera() {
  // Reads all three flags afresh, so hiding one panel leaves the camera on while another still
  // shows.
  Setactive_camera_(active_main_menu_() || active_pause_menu_() || active_startup_());
}

// --- Events ---------------------------------------------------------------------------------

void UiManager::NotifyEvent(const GameEventPtr& gameEvent) {
  if (gameEvent == nullptr) return;
  // The handle is filled in Start; an event passed in before that is dropped.
  if (GameEventController* controller = game_event_controller_.Get()) {
    controller->NotifyEvent(gameEvent);
  }
}

void UiManager::OnGameEventHandler(const GameEventPtr& gameEvent) {
  if (gameEvent == nullptr) return;
  const std::string& name = gameEvent->Name();
  if (name == EventNames::STARTUP_SUCCESS || name == EventNames::SHOW_MENU) {
    ShowMainMenu();
  } else if (name == EventNames::STATE_CHANGED) {
    // An event that has this name but not the expected type is ignored.
    if (const auto* changed = EventAs<StateChangedEventArgs>(*gameEvent)) {
      OnGameStateChanged(*changed);
    }
  } else if (name == EventNames::NEWGAME) {
    StartGame(true);
  } else if (name == EventNames::CONTINUE) {
    StartGame(false);
  }
}

void UiManager::OnGameStateChanged(const StateChangedEventArgs& args) {
  // The state travels as an integer, so the enum value is cast for the comparison.
  if (args.NextState() == static_cast<int>(GameState::PAUSED)) {
    Setactive_pause_menu_(true);
  } else {
    // Resuming over a level hides the menus. With no game scene loaded (the player left a
    // level for the main menu) there is nothing to resume into: hiding the main menu would
    // leave an empty screen, so it stays and only the pause menu goes.
    const GameManager* manager = Singleton<GameManager>::Instance();
    // Without a game manager the main menu is hidden as if a level were loaded. When a manager
    // reports no scenes, the main menu stays, and with it the camera.
    if (manager == nullptr || !manager->scenes_loaded().empty()) Setactive_main_menu_(false);
    Setactive_pause_menu_(false);
  }
}

void UiManager::ShowMainMenu() {
  // Coming from the startup panel, this call turns the camera off, as no panel is left, and the
  // next one turns it on again, so the method ends with it on.
  Setactive_startup_(false);
  Setactive_main_menu_(true);
  Setactive_pause_menu_(false);
  if (engine::GameObject* background = background_.Get()) background->SetActive(true);
  if (SoundManager* sound = Singleton<SoundManager>::Instance()) {
    // PlayBackground checks the music setting itself, so no check is needed here. This object
    // keeps its own reference to the clip, which is why the menu tune can return after
    // StopBackground has dropped it from the player.
    sound->PlayBackground(background_audio_clip_);
  }
  // The root scene stands a video-ad manager beside the menus; a run without one (a test's
  // root scene) shows the menu all the same instead of crashing.
  if (VideoAdManager* ads = VideoAdManager::Instance()) ads->GetReference();
}

void UiManager::StartGame(bool is_new) {
  Setactive_main_menu_(false);
  if (is_new) engine::Log::Info("check");
  if (engine::GameObject* background = background_.Get()) background->SetActive(false);
  // The document is set up before the scene request below, so the new or continued game is in
  // place when the gameplay scene is asked for.
  if (Document* document = Singleton<Document>::Instance()) {
    if (is_new) {
      document->NewGame();
    } else {
      document->Continue();
    }
  }
  if (SoundManager* sound = Singleton<SoundManager>::Instance()) sound->StopBackground();
  // Goes out last, once the menu, its background and its music are out of the way.
  NotifyEvent(std::make_shared<LoadSceneEventArgs>(SceneNames::MAIN, false));
}

void UiManager::DumpState(nlohmann::ordered_json& out) const {
  out["startup"] = active_startup_();
  out["main_menu"] = active_main_menu_();
  out["pause_menu"] = active_pause_menu_();
  // A missing background is reported as false, like a missing panel.
  out["background"] = background_.Get() != nullptr && background_.Get()->activeSelf();
  out["camera"] = active_camera_();
}

}  // namespace game
