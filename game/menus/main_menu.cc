/*
 * Turns presses on the menu's three buttons into global button events and opens the settings panel
 * over the menu. Opening the panel makes the buttons unpressable. They become pressable again when
 * the panel's close event comes back on its local channel, so the subscription made on waking is
 * what ends that state.
 */
#include "game/menus/main_menu.h"

#include <memory>

#include "game/core/event_names.h"
#include "game/data/document.h"
#include "game/menus/menu_event_names.h"

namespace game {

void MainMenu::Awake() {
  RegisterGameEventController();
  if (engine::Button* button = NewGameButton.Get()) {
    button->onClick().AddListener([this] { OnNewGame(); });
  }
  if (engine::Button* button = ContineButton.Get()) {
    button->onClick().AddListener([this] { OnContinue(); });
  }
  if (engine::Button* button = SettingsButton.Get()) {
    button->onClick().AddListener([this] { OnSettings(); });
  }
  // The panel must be set before the menu wakes, since this is where its events are subscribed to;
  // set_setting_panel alone does not subscribe.
  if (SettingPanel* panel = setting_panel_.Get()) {
    on_settings_ = panel->GameEvent.Subscribe(
        this, [this](const GameEventPtr& event) { OnSettingPanelEvent(event); });
  }
}

void MainMenu::Update() {
  engine::Button* button = ContineButton.Get();
  // Checked on each update, so Continue follows the document without needing an event. With no
  // document the button stays as it was.
  const Document* document = Document::Instance();
  if (button == nullptr || document == nullptr) return;
  button->gameObject().SetActive(!document->IsFirstTime());
}

void MainMenu::OnNewGame() {
  BroadcastEvent(std::make_shared<ButtonEventArgs>(EventNames::NEWGAME));
}

void MainMenu::OnContinue() {
  BroadcastEvent(std::make_shared<ButtonEventArgs>(EventNames::CONTINUE));
}

void MainMenu::OnSettings() {
  if (SettingPanel* panel = setting_panel_.Get()) panel->SetVisible(true);
  SetButtonsInteractable(false);
  BroadcastEvent(std::make_shared<ButtonEventArgs>(""));
}

void MainMenu::OnSettingPanelEvent(const GameEventPtr& event) {
  // Any other event on the panel's channel leaves the buttons and the panel alone.
  if (event->Name() != MenuEventNames::CLOSE_SETTING) return;
  SetButtonsInteractable(true);
  if (SettingPanel* panel = setting_panel_.Get()) panel->SetVisible(false);
}

void MainMenu::SetButtonsInteractable(bool interactable) {
  for (engine::Button* button : {NewGameButton.Get(), SettingsButton.Get(), ContineButton.Get()}) {
    if (button != nullptr) button->SetInteractable(interactable);
  }
}

void MainMenu::onclickcrossbtn() {
  // This handle is separate from setting_panel_: closing here neither slides that panel nor makes
  // the menu buttons pressable again.
  if (engine::GameObject* panel = settingPanel.Get()) panel->SetActive(false);
}

void MainMenu::DumpState(nlohmann::ordered_json& out) const {
  const SettingPanel* panel = setting_panel_.Get();
  // With no panel the key is still written, as false.
  out["setting_panel_visible"] = panel != nullptr && panel->Visible();
}

}  // namespace game
