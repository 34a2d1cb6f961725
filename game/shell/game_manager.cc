#include "game/shell/game_manager.h"

#include <algorithm>
#include <utility>

#include "engine/device.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/time.h"
#include "engine/world.h"
#include "game/core/event_names.h"

namespace game {

void GameManager::Awake() {
  document_ = Singleton<Document>::Instance();
  sound_manager_ = Singleton<SoundManager>::Instance();
}

void GameManager::Start() {
  scenes_loaded_.clear();
  game_event_controller_ = Singleton<GameEventController>::Instance();
  if (GameEventController* controller = game_event_controller_.Get()) {
    on_game_event_ = controller->GameEvent.Subscribe(
        this, [this](const GameEventPtr& gameEvent) { OnGameEventHandler(gameEvent); });
  }
  UpdateState(GameState::PREGAME);
}

void GameManager::Update() {
  if (current_state_ != GameState::PREGAME && engine::Input::GetBackKeyUp()) {
    TogglePause();
  } else if (engine::Input::GetActionDown(engine::Action::kPause)) {
    // The pause key (P, a pad's Start) pauses only what a pause can hold: a level or the shop
    // that runs, not the menu or a level's result card (time already stands still there);
    // and it resumes what it paused.
    const bool running = current_state_ == GameState::RUNNING && !scenes_loaded_.empty() &&
                         engine::Time::TimeScale() > 0;
    if (running || current_state_ == GameState::PAUSED) TogglePause();
  }
}

void GameManager::OnApplicationPause(bool paused) {
  // A game going to the background (a phone's home button, a desktop window losing focus)
  // pauses a running level, as the back key would, so no time is lost while the player is
  // away; coming back leaves it paused with the pause menu up. Nothing pauses in the menu
  // (no game scene) or behind a level's result card (time already stands still).
  if (paused && current_state_ == GameState::RUNNING && !scenes_loaded_.empty() &&
      engine::Time::TimeScale() > 0) {
    TogglePause();
  }
  Save();  // going to the background and coming back both save
}

void GameManager::OnApplicationQuit() { Save(); }

void GameManager::Save() {
  Document* document = document_.Get();
  if (document == nullptr) return;
  document->SaveData();  // both records in one write of the store
}

// --- State ----------------------------------------------------------------------------------

void GameManager::UpdateState(GameState state) {
  const GameState previous = current_state_;
  current_state_ = state;
  if (state == GameState::PAUSED) {
    engine::Time::SetTimeScale(0);
  } else if (state == GameState::RUNNING) {
    engine::Time::SetTimeScale(1);
  }
  NotifyEvent(
      std::make_shared<StateChangedEventArgs>(static_cast<int>(previous), static_cast<int>(state)));
}

void GameManager::TogglePause() {
  UpdateState(current_state_ == GameState::RUNNING ? GameState::PAUSED : GameState::RUNNING);
}

void GameManager::NotifyEvent(const GameEventPtr& gameEvent) {
  if (gameEvent == nullptr) return;
  if (GameEventController* controller = game_event_controller_.Get()) {
    controller->NotifyEvent(gameEvent);
  }
}

// --- Events ---------------------------------------------------------------------------------

void GameManager::OnGameEventHandler(const GameEventPtr& gameEvent) {
  if (gameEvent == nullptr) return;
  if (gameEvent->IsButtonClick()) PlayClick();

  const std::string& name = gameEvent->Name();
  if (name == EventNames::LOAD_SCENE) {
    const auto* load = EventAs<LoadSceneEventArgs>(*gameEvent);
    if (load == nullptr) return;
    LoadScene(*load);
    UpdateState(GameState::RUNNING);
  } else if (name == EventNames::RESUME) {
    if (current_state_ == GameState::PAUSED) TogglePause();
  } else if (name == EventNames::SHOW_MENU) {
    engine::Time::SetTimeScale(1);
    if (SoundManager* sound = sound_manager_.Get()) {
      sound->StopAllRepeatClip();
      sound->StopClip();
    }
    // Cutting the effects also cut the click just played for this very button; play it again
    // so the menu button sounds like every other one.
    if (gameEvent->IsButtonClick()) PlayClick();
    UnloadAll();
  } else if (name == EventNames::QUIT) {
    QuitGame();
  }
}

void GameManager::PlayClick() {
  const Document* document = document_.Get();
  if (document == nullptr || !document->SoundEnable()) return;
  if (SoundManager* sound = Singleton<SoundManager>::Instance()) {
    sound->PlayClip(button_click_clip_, false);
  }
}

void GameManager::QuitGame() { engine::Device::Quit(); }

// --- Game scenes ----------------------------------------------------------------------------

void GameManager::LoadScene(const LoadSceneEventArgs& eventArgs) {
  const std::string& name = eventArgs.SceneName();
  if (std::find(scenes_loaded_.begin(), scenes_loaded_.end(), name) != scenes_loaded_.end()) {
    return;
  }
  if (!eventArgs.IsAdditive()) UnloadAll();
  StartRoutine(LoadLevel(name));
}

void GameManager::UnloadAll() {
  // A copy: each unload routine takes its name out of the list in its first step.
  const std::vector<std::string> names = scenes_loaded_;
  for (const std::string& name : names) StartRoutine(UnloadLevel(name));
}

void GameManager::Forget(const std::string& name) {
  const auto found = std::find(scenes_loaded_.begin(), scenes_loaded_.end(), name);
  if (found != scenes_loaded_.end()) scenes_loaded_.erase(found);
}

engine::Routine GameManager::LoadLevel(std::string name) {
  const std::shared_ptr<engine::AsyncOperation> operation = world().LoadSceneAsync(name);
  if (operation == nullptr) {
    engine::Log::Error("[GameManager] Unable to load level " + name);
    co_return;
  }
  scenes_loaded_.push_back(name);
  while (!operation->isDone()) co_await engine::NextFrame{};
}

engine::Routine GameManager::UnloadLevel(std::string name) {
  const std::shared_ptr<engine::AsyncOperation> operation = world().UnloadSceneAsync(name);
  if (operation == nullptr) {
    engine::Log::Error("[GameManager] Unable to unload level " + name);
    co_await engine::NextFrame{};
    Forget(name);
    co_return;
  }
  Forget(name);
  while (!operation->isDone()) co_await engine::NextFrame{};
}

// --- For tests and dumps -------------------------------------------------------------------------

void GameManager::DumpState(nlohmann::ordered_json& out) const {
  out["current_state"] = std::string(ToString(current_state_));
  out["scenes_loaded"] = scenes_loaded_;
}

}  // namespace game
